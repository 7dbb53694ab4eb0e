#pragma once

#include <cstdint>
#include <string>

namespace zelmar {

/// A moment, as a count of 100 ns since the start of 1 January of year 1.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
inline constexpr Ticks kUnixEpochTicks = 719'162 * kTicksPerDay;

/// A moment as a calendar and a wall clock show it.
struct DateTime {
  static DateTime FromTicks(Ticks ticks);
  Ticks ToTicks() const;
  /// As in "2025-03-09T14:05:00".
  std::string Text() const;
  bool operator==(const DateTime&) const = default;

  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// The date and time of day.
class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual Ticks UtcTicks() const = 0;
  /// How far local time is ahead of UTC.
  virtual Ticks UtcOffset() const = 0;

  Ticks LocalTicks() const { return UtcTicks() + UtcOffset(); }
  DateTime LocalTime() const { return DateTime::FromTicks(LocalTicks()); }
};

}  // namespace zelmar
