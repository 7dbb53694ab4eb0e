#pragma once

#include <chrono>

namespace zelmar {

/// Holds frames to a rate, and measures them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the previous one.
  double WaitForFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point m_Previous = Clock::now();
  Clock::time_point m_Due = m_Previous;
};

}  // namespace zelmar
