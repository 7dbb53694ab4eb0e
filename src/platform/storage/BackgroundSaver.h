#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Json.h"

namespace zelmar {

class Profile;

/// Saves one file of the profile on a thread of its own, so that a slow disk never costs a frame.
class BackgroundSaver {
 public:
  BackgroundSaver(Profile& profile, std::string_view name);
  /// Finishes what was submitted.
  ~BackgroundSaver();

  /// Takes the place of any content that is still waiting for its turn.
  void Submit(Json content);
  void WaitUntilSaved();
  /// Whether the latest content submitted is known not to have reached the disk.
  bool HasFailed() const { return m_Failed; }

 private:
  void Run();

  Profile& m_Profile;
  std::string m_Name;

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::optional<Json> m_Waiting;
  bool m_Saving = false;
  bool m_Closing = false;
  std::atomic<bool> m_Failed = false;
  std::thread m_Thread;
};

}  // namespace zelmar
