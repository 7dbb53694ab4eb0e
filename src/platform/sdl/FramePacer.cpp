#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace zelmar {

double FramePacer::WaitForFrame(int framesPerSecond) {
  // Counting from when the last frame was due keeps oversleeping from adding up; a late frame starts afresh.
  const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  m_Due = std::max(m_Due + period, Clock::now());
  std::this_thread::sleep_until(m_Due);

  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(m_Previous, now)).count();
}

}  // namespace zelmar
