/*
 * Moves the latest content through two stages, m_Publishing and m_Settling, each served by its own
 * thread that loops over Take and Finish. One mutex guards both stages, and one condition variable
 * wakes the threads and WaitUntilSaved alike. The threads let go of the lock while they call the
 * profile, so Submit does not wait for the disk.
 */
#include "platform/storage/BackgroundSaver.h"

#include "platform/storage/Profile.h"

namespace zelmar {

// The threads use the mutex and the stages at once, so they must stay the last members declared.
BackgroundSaver::BackgroundSaver(Profile& profile, std::string_view name)
    : m_Profile(profile),
      m_Name(name),
      m_Publisher(&BackgroundSaver::Publish, this),
      m_Settler(&BackgroundSaver::Settle, this) {}

BackgroundSaver::~BackgroundSaver() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_Closing = true;
  }
  m_Changed.notify_all();
  m_Publisher.join();
  m_Settler.join();
}

void BackgroundSaver::Submit(Json content) {
  const std::scoped_lock lock(m_Mutex);
  m_Publishing.waiting = std::move(content);
  m_Failed = false;
  m_Changed.notify_all();
}

void BackgroundSaver::WaitUntilSaved() {
  std::unique_lock lock(m_Mutex);
  m_Changed.wait(lock, [this] { return m_Publishing.IsIdle() && m_Settling.IsIdle(); });
}

void BackgroundSaver::Publish() {
  std::unique_lock lock(m_Mutex);
  while (std::optional<Json> content = Take(lock, m_Publishing)) {
    lock.unlock();
    const bool published = m_Profile.Publish(m_Name, *content);
    lock.lock();
    // Content that is not in place has nothing to settle.
    if (published) m_Settling.waiting = std::move(content);
    // Runs under the same lock as the hand-over above, so WaitUntilSaved cannot see both stages
    // idle in between.
    Finish(m_Publishing, published);
  }
}

void BackgroundSaver::Settle() {
  std::unique_lock lock(m_Mutex);
  // The settler stops only once the publisher has nothing more to hand it.
  while (std::optional<Json> content = Take(lock, m_Settling)) {
    lock.unlock();
    const bool settled = m_Profile.Settle(m_Name, *content);
    lock.lock();
    Finish(m_Settling, settled);
  }
}

std::optional<Json> BackgroundSaver::Take(std::unique_lock<std::mutex>& lock, Stage& stage) {
  const bool isLast = &stage == &m_Settling;
  m_Changed.wait(lock, [&] { return stage.waiting || (m_Closing && (!isLast || m_Publishing.IsIdle())); });
  if (!stage.waiting) return std::nullopt;
  stage.working = true;
  // Moving from an optional leaves it engaged, so exchange empties it; otherwise the same content
  // would be taken again.
  return std::exchange(stage.waiting, std::nullopt);
}

void BackgroundSaver::Finish(Stage& stage, bool saved) {
  stage.working = false;
  // Newer content on its way decides anew.
  const bool newer =
      m_Publishing.waiting || (&stage == &m_Settling && (m_Publishing.working || m_Settling.waiting));
  // If A fails while B waits, the flag stays false and B's own outcome decides. Only Submit clears
  // it.
  if (!saved && !newer) m_Failed = true;
  m_Changed.notify_all();
}

}  // namespace zelmar
