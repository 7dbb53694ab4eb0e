#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zelmar {

/// A key by its place on a US keyboard, a mouse button other than the left, or a gamepad button.
enum class Key {
  // clang-format off
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Return, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Comma, Period, Slash, Semicolon, Minus, Equals, LeftBracket, RightBracket, Backslash,
  MouseRight, MouseMiddle,
  PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftStick, PadRightStick,
  PadLeftShoulder, PadRightShoulder, PadLeftTrigger, PadRightTrigger, PadUp, PadDown, PadLeft, PadRight,
  // clang-format on
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::PadRight) + 1;

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr std::size_t kGamepadAxisCount = static_cast<std::size_t>(GamepadAxis::RightTrigger) + 1;

/// A key is named as its enumerator is spelled.
std::string_view KeyName(Key key);
/// Every key's name, by its number.
std::span<const std::string_view> KeyNames();
/// Ignores case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace zelmar
