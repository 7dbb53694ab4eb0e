#pragma once

#include "platform/Calendar.h"

namespace zelmar {

/// The machine's own clock and time zone.
class SystemCalendar final : public Calendar {
 public:
  Ticks UtcTicks() const override;
  Ticks UtcOffset() const override;
};

}  // namespace zelmar
