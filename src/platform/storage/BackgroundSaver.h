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

/// Saves one file of the profile on threads of its own, so that a slow disk never costs a frame.
///
/// One thread puts each content in place as soon as it comes, which is all that a killed game needs; the
/// other then waits for the disk and writes the spare copy, which is what a power cut needs. A sync that
/// takes seconds on a busy disk so holds back only the spare copy, never the newer content behind it.
class BackgroundSaver {
 public:
  BackgroundSaver(Profile& profile, std::string_view name);
  /// Finishes what was submitted.
  ~BackgroundSaver();

  /// Takes the place of any content that is still waiting for its turn.
  void Submit(Json content);
  /// Returns once the latest content would survive a power cut, or has failed to be saved.
  void WaitUntilSaved();
  /// Whether the latest content submitted is known not to have reached the disk.
  bool HasFailed() const { return m_Failed; }

 private:
  /// Content on its way through one of the two threads.
  struct Stage {
    std::optional<Json> waiting;
    bool working = false;

    bool IsIdle() const { return !waiting && !working; }
  };

  void Publish();
  void Settle();
  /// Waits for content, or returns nothing once closing with none left.
  std::optional<Json> Take(std::unique_lock<std::mutex>& lock, Stage& stage);
  void Finish(Stage& stage, bool saved);

  Profile& m_Profile;
  std::string m_Name;

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  Stage m_Publishing;
  Stage m_Settling;
  bool m_Closing = false;
  std::atomic<bool> m_Failed = false;
  std::thread m_Publisher;
  std::thread m_Settler;
};

}  // namespace zelmar
