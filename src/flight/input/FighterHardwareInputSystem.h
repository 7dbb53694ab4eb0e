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
  struct HardwareAxis {
    Key positiveButton = Key::None;
    Key negativeButton = Key::None;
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

  Ref<VirtualJoyStick> dynamicStick;
  Ref<JetTouchPad> jetTouchPad;
  HardwareAxis engineAxis{Key::W, Key::S};
  Key ChangeMapButton = Key::R;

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
  float UpdateAxisInput(const HardwareAxis& axis) const;
  std::string_view SuperMissileHandlerName() const;

  /// To the right, and nose down unless inverted.
  float m_RollInputValue = 0;
  float m_PitchInputValue = 0;
  /// The latest sideways steering of the pad or the tilt, and the velocity with which the tilt is smoothed.
  float mouseX = 0;
  float sensitivity = 0;
  /// Turns the calibrated attitude into that of a device lying flat.
  Quat baseMatrix;
  bool _hasRotationInputReceived = false;
};

}  // namespace zelmar
