#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Calendar.h"

namespace zelmar::SignUpTime {

/// The device's local time.
Ticks Now();
/// As the device's calendar writes a local date and time: "01/05/2026 12:00:00".
std::string Format(Ticks local);
/// Nothing for text that is not a whole, real moment in that form.
std::optional<Ticks> Parse(std::string_view text);

/// The stored sign-up moment. An absent or empty one is stored as now; one that cannot be read counts as
/// now and is left alone.
Ticks Read();
void Write(Ticks local);

}  // namespace zelmar::SignUpTime
