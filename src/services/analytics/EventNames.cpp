#include "services/analytics/EventNames.h"

#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kLongestName = 40;

/// The UTF-16 units of the character that this UTF-8 byte begins.
int UnitsBegunBy(unsigned char byte) {
  if ((byte & 0xC0) == 0x80) return 0;
  return byte >= 0xF0 ? 2 : 1;
}

}  // namespace

std::string FitEventName(std::string_view name) {
  std::string fitted;
  int units = 0;
  for (const char byte : name) {
    units += UnitsBegunBy(byte);
    if (units <= kLongestName) fitted += byte;
  }
  if (units > kLongestName)
    LogError("Log event length is greater than 40 characters. Length:  {}, {}", units, name);
  return fitted;
}

}  // namespace zelmar
