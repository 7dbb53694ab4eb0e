#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "flight/input/FighterBaseInputSystem.h"
#include "platform/Key.h"

namespace zelmar {

class JetTouchPad;
class VirtualJoyStick;

/// Steers by the stick, the touch pad or the device's tilt, and relays the on-screen buttons.
class FighterHardwareInputSystem : public FighterBaseInputSystem {
 public:
  /// Two keys that push one axis either way, and whether each is held.
  struct HardwareAxis {
    static void Describe(TypeInfo<HardwareAxis>& type);

    HardwareAxis() = default;
    HardwareAxis(Key positive, Key negative) : positiveButton(positive), negativeButton(negative) {}

    Key positiveButton = Key::None;
    Key negativeButton = Key::None;
    bool positiveButtonIsDown = false;
    bool negativeButtonIsDown = false;
  };

  static void Describe(TypeInfo<FighterHardwareInputSystem>& type);

  /// Takes the way the device is held now as level.
  void Calibrate();
  void ActiveHardwareInput(bool active) { m_ActiveHardwareFlag = active; }
  /// Lets go of every control.
  void ResetFnc();

  void FireBullets() { MachineGunEvent.Invoke(fire); }
  void FireGeneralMissile();
  void FireSuperMissile();
  void SwtichTarget();
  void ChangeCamera() { ChangeCameraViewEvent.Invoke(); }
  void ChangeMap() { ChangeMapEvent.Invoke(); }
  /// Publishes the roll and the pitch of the present scheme.
  void InvertedCheck();

  // Key handlers for a keyboard build of the game. The on-screen controls serve the keys instead, so
  // nothing calls these, and the last four do nothing.
  void HandleThrottleKeysInput() { m_EngineInputValue = UpdateAxisInput(engineAxis, 0); }
  void HandlePitchKeysInput() { m_PitchInputValue = UpdateAxisInput(pitchAxis, 0); }
  void HandleYawKeysInput() { m_YawInputValue = UpdateAxisInput(yawAxis, 0); }
  void HandleRollKeysInput() { m_RollInputValue = UpdateAxisInput(rollAxis, 0); }
  void HandleSingleMissileKeyInput();
  void HandleMultiMissileKeyInput();
  void HandleSuperMissileKeyInput();
  void HandleKeysInput() {}
  void HandleBulletsShootingKeyInput() {}
  void zStart() {}
  void zUpdate() {}

  Ref<VirtualJoyStick> dynamicStick;
  Ref<JetTouchPad> jetTouchPad;
  /// Throttle and brake. The other three axes only record which of their keys are held.
  HardwareAxis engineAxis{Key::W, Key::S};
  HardwareAxis yawAxis{Key::D, Key::A};
  HardwareAxis rollAxis{Key::L, Key::J};
  HardwareAxis pitchAxis{Key::I, Key::K};
  /// Switches between the radar and the map.
  Key ChangeMapButton = Key::R;
  // Read only by the key handlers, or not at all.
  Key MachineGunButton = Key::LeftControl;
  Key MissileButton = Key::Space;
  Key MultiMissileButton = Key::F;
  Key SuperMissileButton = Key::G;
  Key ChangeTargetButton = Key::E;
  Key ChangeMissileTypeButton = Key::Q;
  Key ChangeViewButton = Key::V;

  bool m_ActiveHardwareFlag = false;
  /// Of the pitch.
  bool isInverted = false;
  /// `fire`, as of this frame.
  bool isFiring = false;
  /// This frame's scheme: one of `Enums::Controls`.
  int selectedControls = 0;

 private:
  void OnStart() override { Calibrate(); }
  void OnFrame() override;
  void OnPhysicsStep() override;

  int UpdateSelectedControlsIndex();
  void ReadScheme();
  void ReadJoystick();
  void ReadTouchPad();
  void ReadTilt();
  void RecordHeldKeys();
  /// -1, 0 or 1. The value passed in plays no part.
  float UpdateAxisInput(HardwareAxis& axis, float axisValue);
  std::string_view SuperMissileHandlerName() const;

  /// To the right, and nose down unless inverted.
  float m_RollInputValue = 0;
  float m_PitchInputValue = 0;
  /// The latest sideways steering of the pad or the tilt, and the velocity with which the tilt is smoothed.
  float mouseX = 0, mouseY = 0;
  float sensitivity = 0;
  /// The throttle axis of the last physics step, before rounding.
  float m_EngineInputValue = 0;
  float m_YawInputValue = 0;
  /// Turns the calibrated attitude into that of a device lying flat.
  Quat baseMatrix;
  bool _hasRotationInputReceived = false;
};

}  // namespace zelmar
