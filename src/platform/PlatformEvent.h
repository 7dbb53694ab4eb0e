#pragma once

#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "platform/Key.h"

namespace zelmar {

struct QuitEvent {};

struct FocusEvent {
  bool focused = true;
};

struct BackgroundEvent {
  bool inBackground = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The finger that the mouse's left button stands in for. Real fingers count up from 1.
inline constexpr int kMouseFinger = 0;

/// Positions in every event are pixels from the bottom left corner of the screen.
struct TouchEvent {
  int finger = kMouseFinger;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position;
};

/// The mouse moved, pressed or not.
struct HoverEvent {
  glm::vec2 position;
};

/// Notches turned; positive y is away from the player.
struct WheelEvent {
  glm::vec2 notches;
};

/// A key or a gamepad button changed.
struct KeyEvent {
  Key key = Key::None;
  bool down = true;
  /// The system repeats a key that is still held.
  bool repeat = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
  std::string text;
};

/// Sticks run from -1 to 1 with y up, triggers from 0 to 1. The dead zone is already removed.
struct AxisEvent {
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0.0f;
};

/// The pull of gravity in g, along the screen's axes: (0, 0, -1) lying face up, (0, -1, 0) held upright.
struct TiltEvent {
  glm::vec3 acceleration;
};

using PlatformEvent = std::variant<QuitEvent, FocusEvent, BackgroundEvent, TouchEvent, HoverEvent, WheelEvent,
                                   KeyEvent, TextEvent, AxisEvent, TiltEvent>;

}  // namespace zelmar
