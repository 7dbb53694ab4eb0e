#pragma once

#include <glm/glm.hpp>

#include "platform/PlatformEvent.h"

namespace zelmar {

/// What one finger did during this frame, all its motion merged. Pixels, from the bottom left corner.
struct Pointer {
  /// Fingers made up by the game, such as those that keys put on controls, have negative numbers.
  bool IsVirtual() const { return finger < 0; }
  bool HasMoved() const { return delta != glm::vec2(0.0f); }

  int finger = kMouseFinger;
  glm::vec2 position;
  glm::vec2 pressPosition;
  /// Since the previous frame, or since the press if that came later.
  glm::vec2 delta;

  /// A quick tap is both pressed and released in one frame.
  bool pressed = false;
  bool released = false;
  /// Released by the system rather than by the player: it must not count as a click.
  bool cancelled = false;
};

}  // namespace zelmar
