#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class FighterCameraSystem;
class FighterHardwareInputSystem;
class FighterMissileSystem;

/// Pushes the chase camera in, trembling, while the gun fires.
class FighterDogFight : public Component {
 public:
  static void Describe(TypeInfo<FighterDogFight>& type);

  /// Turns the jet not quite half of the way to the selected target, if there is one.
  void StartRotating() { StartRoutine(LookAt()); }

  Ref<FighterHardwareInputSystem> hardwareInputSystem;
  Ref<zelmar::FighterCameraSystem> FighterCameraSystem;
  Ref<FighterMissileSystem> targetInfo;
  Ref<SceneObject> Fighter;
  /// How far forward the camera heads, how quickly, and how far it may get.
  float zoomValue = 0, timeMulitplyer = 0, clampOffset = 0;
  /// Of the turn.
  float Speed = 1;

 private:
  void OnPhysicsStep() override { CameraZoomIn(); }

  void CameraZoomIn();
  Routine LookAt();
};

}  // namespace zelmar
