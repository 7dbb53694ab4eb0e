#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/storage/File.h"

namespace zelmar {

/// While it lives, every sync waits, as it can for seconds on a disk that others keep busy.
class StalledDisk {
 public:
  StalledDisk() {
    File::SetSyncGate([state = m_State] {
      std::unique_lock lock(state->mutex);
      state->released.wait(lock, [&] { return state->free; });
    });
  }
  ~StalledDisk() {
    File::SetSyncGate({});
    {
      const std::scoped_lock lock(m_State->mutex);
      m_State->free = true;
    }
    m_State->released.notify_all();
  }
  StalledDisk(const StalledDisk&) = delete;
  StalledDisk& operator=(const StalledDisk&) = delete;

 private:
  // Shared with syncs that are still held when this ends.
  struct State {
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
  };
  std::shared_ptr<State> m_State = std::make_shared<State>();
};

}  // namespace zelmar
