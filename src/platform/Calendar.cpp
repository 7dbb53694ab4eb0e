/*
 * Converts between a tick count and calendar fields by splitting off whole days and letting the
 * chrono calendar handle months and leap years.
 */
#include "platform/Calendar.h"

#include <chrono>

#include <fmt/core.h>

namespace zelmar {
namespace {

namespace chrono = std::chrono;
// Day zero of the count, so 0 ticks reads as 0001-01-01T00:00:00.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

}  // namespace

DateTime DateTime::FromTicks(Ticks ticks) {
  const chrono::year_month_day date(kFirstDay + chrono::days(ticks / kTicksPerDay));
  // Each remainder strips the larger units before dividing; what is left below a second is
  // dropped, so ToTicks can't restore it.
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(ticks % kTicksPerDay / kTicksPerHour),
          .minute = static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute),
          .second = static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond)};
}

std::string DateTime::Text() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

Ticks DateTime::ToTicks() const {
  // A day past the month's end rolls over: 30 February 2023 counts as 2 March.
  const chrono::sys_days date = chrono::year(year) / month / day;
  return (date - kFirstDay).count() * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
         second * kTicksPerSecond;
}

}  // namespace zelmar
