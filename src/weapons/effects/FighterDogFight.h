#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class FighterCameraSystem;
class FighterCenterControlSystem;
class FighterHardwareInputSystem;
class FighterMachineGunSystem;
class FighterMissileSystem;

/// Pushes the chase camera in, trembling, while the gun fires.
class FighterDogFight : public Component {
 public:
  static void Describe(TypeInfo<FighterDogFight>& type);

  /// Turns the jet not quite half of the way to the selected target, if there is one.
  void StartRotating() { LookRoutine = StartRoutine(LookAt()); }

  Ref<FighterHardwareInputSystem> hardwareInputSystem;
  /// Not read, nor is `FighterMachineGunSystem` or `turnSpeed`.
  Ref<zelmar::FighterCenterControlSystem> FighterCenterControlSystem;
  Ref<zelmar::FighterCameraSystem> FighterCameraSystem;
  Ref<FighterMissileSystem> targetInfo;
  Ref<zelmar::FighterMachineGunSystem> FighterMachineGunSystem;
  Ref<SceneObject> Fighter;
  /// How far forward the camera heads, how quickly, and how far it may get.
  float zoomValue = 0, timeMulitplyer = 0, clampOffset = 0;
  float turnSpeed = 0;
  /// Of the turn.
  float Speed = 1;
  /// The turn that runs now, if any.
  RoutineHandle LookRoutine;

 private:
  void OnPhysicsStep() override { CameraZoomIn(); }

  void CameraZoomIn();
  Routine LookAt();
};

}  // namespace zelmar
