#pragma once

#include <cmath>

#include "platform/Calendar.h"

namespace zelmar {

/// A calendar that moves only when told to. Every run starts at the same moment.
class SimulatedCalendar final : public Calendar {
 public:
  Ticks UtcTicks() const override { return m_Utc; }
  Ticks UtcOffset() const override { return m_Offset; }

  void SetUtcTicks(Ticks utc) { m_Utc = utc; }
  void SetUtcOffset(Ticks offset) { m_Offset = offset; }
  void SetLocalTime(const DateTime& time) { m_Utc = time.ToTicks() - m_Offset; }
  void Advance(double seconds) { m_Utc += std::llround(seconds * kTicksPerSecond); }

 private:
  Ticks m_Utc = DateTime{.year = 2026, .month = 1, .day = 5, .hour = 12}.ToTicks();
  Ticks m_Offset = 0;
};

}  // namespace zelmar
