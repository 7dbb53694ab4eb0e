/*
 * Reads a colour from hex text, giving nothing when the length, the leading hash or a digit is
 * wrong.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace zelmar {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t digits = 0;
  const char* last = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so falling short of the end
  // means bad text.
  if (std::from_chars(text.data() + 1, last, digits, 16).ptr != last) return std::nullopt;
  return hasAlpha ? FromHex(digits >> 8, (digits & 255) / 255.0f) : FromHex(digits);
}

}  // namespace zelmar
