#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// What the player asks of the jet, whichever way it is asked.
class FighterBaseInputSystem : public Component {
 public:
  static void Describe(TypeInfo<FighterBaseInputSystem>& type);

  /// 1 throttles, -1 brakes.
  float SpeedControlInput = 0;
  float YawInput = 0;
  /// Positive is nose down.
  float PitchInput = 0;
  /// Positive is to the left.
  float RollInput = 0;

  // The on-screen buttons that are being held.
  bool fire = false;
  bool isThrottlePressed = false;
  bool isDeThrottlePressed = false;

  Action<bool> MachineGunEvent;
  Action<> LaunchMissileEvent;
  Action<> ChangeTargetEvent;
  Action<> ChangeMissileTypeEvent;
  Action<> ChangeCameraViewEvent;
  Action<> ChangeMapEvent;
  Action<> LaunchSuperMissileEvent;

 protected:
  /// The roll input of a stick that is pushed right over.
  static constexpr float kStickRollGain = 1.2f;

  FighterBaseInputSystem() = default;
};

}  // namespace zelmar
