#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Shakes the device, or on a desktop the gamepad.
class AndroidVibrator : public Component {
 public:
  static void Describe(TypeInfo<AndroidVibrator>& type);

  void VibrateForGivenDuration(int milliseconds);
  void StopVibrate() { VibrateForGivenDuration(0); }
  /// A pattern of milliseconds, alternately of vibration and of rest, starting with vibration.
  void CustomVibrate(List<int> arguments);
  /// Only if the player has left vibration on.
  void VibrateIfAllowed(int milliseconds);

 private:
  void OnDisable() override { StopAllRoutines(); }
  Routine PlayPattern(List<int> pattern);
};

}  // namespace zelmar
