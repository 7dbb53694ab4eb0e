/*
 * Reads the system clock and time zone afresh on every call, so changes during a run show.
 */
#include "platform/sdl/SystemCalendar.h"

#include <chrono>
#include <ctime>

namespace zelmar {

Ticks SystemCalendar::UtcTicks() const {
  using TickDuration = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
  const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceUnixEpoch).count();
}

// Seconds east of UTC, daylight saving included: two hours ahead is 7200 times kTicksPerSecond.
Ticks SystemCalendar::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace zelmar
