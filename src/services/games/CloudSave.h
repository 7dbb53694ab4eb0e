#pragma once

#include <deque>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "platform/services/Reply.h"

namespace zelmar {

/// Carries the player's progress to and from their one saved game, a request at a time and in order.
class CloudSave : public Object {
 public:
  explicit CloudSave(bool restoresInDebugBuilds) : m_RestoresInDebugBuilds(restoresInDebugBuilds) {}

  const std::string& Name() const override;

  void Request(bool saving);
  /// For a change of player: forgets the requests under way, and that the saved game has been read.
  void Reset();

  /// Raised once a whole saved game has been put into the preferences, for the menus to show it.
  static inline RunWide<Action<>> onRestored;

 private:
  void StartNext();
  bool MaySave() const;
  void OnRead(ServiceError error, const std::string& payload);
  /// Restores the hangar from the saved game's text.
  void ApplyRead(const std::string& payload);
  void OnWritten(ServiceError error);
  void TraceFirstRunFlag() const;
  /// Runs `finish` and starts the next request, unless the player has changed since request `generation`.
  void EndRequest(int generation, const std::function<void()>& finish);

  bool m_RestoresInDebugBuilds;
  /// Whether each waiting request saves; the first is under way.
  std::deque<bool> m_Requests;
  int m_Generation = 0;
  bool m_HasRead = false;
};

}  // namespace zelmar
