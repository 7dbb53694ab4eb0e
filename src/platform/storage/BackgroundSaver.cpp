#include "platform/storage/BackgroundSaver.h"

#include "platform/storage/Profile.h"

namespace zelmar {

BackgroundSaver::BackgroundSaver(Profile& profile, std::string_view name)
    : m_Profile(profile), m_Name(name), m_Thread(&BackgroundSaver::Run, this) {}

BackgroundSaver::~BackgroundSaver() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_Closing = true;
  }
  m_Changed.notify_all();
  m_Thread.join();
}

void BackgroundSaver::Submit(Json content) {
  const std::scoped_lock lock(m_Mutex);
  m_Waiting = std::move(content);
  m_Failed = false;
  m_Changed.notify_all();
}

void BackgroundSaver::WaitUntilSaved() {
  std::unique_lock lock(m_Mutex);
  m_Changed.wait(lock, [this] { return !m_Waiting && !m_Saving; });
}

void BackgroundSaver::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Changed.wait(lock, [this] { return m_Waiting || m_Closing; });
    if (!m_Waiting) return;
    const Json content = std::move(*m_Waiting);
    m_Waiting.reset();
    m_Saving = true;

    lock.unlock();
    const bool saved = m_Profile.Save(m_Name, content);
    lock.lock();

    m_Saving = false;
    m_Failed = !saved && !m_Waiting;
    m_Changed.notify_all();
  }
}

}  // namespace zelmar
