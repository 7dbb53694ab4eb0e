/*
 * Translates between keys and their names through one table, in which a key's number is the index
 * of its name. KeyName indexes the table directly, while KeyNamed searches it from the start.
 */
#include "platform/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zelmar {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    // clang-format off
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Comma", "Period", "Slash", "Semicolon", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash",
    "MouseRight", "MouseMiddle",
    "PadA", "PadB", "PadX", "PadY", "PadBack", "PadStart", "PadLeftStick", "PadRightStick",
    "PadLeftShoulder", "PadRightShoulder", "PadLeftTrigger", "PadRightTrigger",
    "PadUp", "PadDown", "PadLeft", "PadRight",
    // clang-format on
});
// Checks only the count; the order must be kept equal to that of the enumerators by hand.
static_assert(kNames.size() == kKeyCount);

// Unsigned, because std::tolower is undefined for negative values other than EOF.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

// at() throws std::out_of_range for a number outside the enumeration.
std::string_view KeyName(Key key) { return kNames.at(static_cast<std::size_t>(key)); }

std::span<const std::string_view> KeyNames() { return kNames; }

// "digit0" matches index 27, after None and 26 letters, and gives Key::Digit0. "none" gives
// Key::None, which differs from the empty result for an unknown name.
std::optional<Key> KeyNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (std::ranges::equal(kNames[i], name, SameLetter)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace zelmar
