#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Shakes the device, or on a desktop the gamepad.
class AndroidVibrator : public Component {
 public:
  static void Describe(TypeInfo<AndroidVibrator>& type);

  void VibrateForGivenDuration(int milliseconds);
  void StopVibrate() { VibrateForGivenDuration(0); }
  /// Only if the player has left vibration on.
  void VibrateIfAllowed(int milliseconds);
};

}  // namespace zelmar
