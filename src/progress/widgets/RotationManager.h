#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Camera;

/// Whether touches turn the hangar's view, for designers to switch.
class RotationManager : public Component {
 public:
  static void Describe(TypeInfo<RotationManager>& type);

  void RotateByTouch() { isToggleRotate = !isToggleRotate; }
  bool IsToggleRotateBool() const { return isToggleRotate; }
  void SetIsToggleRotateBool(bool on) { isToggleRotate = on; }

  bool isToggleRotate = false;
};

/// Swings its object round the target as the pointer moves sideways.
class rotate_around : public Component {
 public:
  static void Describe(TypeInfo<rotate_around>& type);

  Ref<SceneObject> target;
  float speedMod = 10;
  /// Degrees a second.
  float mouseSensitivity = 0;
  Ref<Camera> _cam;
  /// Designers' angles; the swing goes by the pointer alone.
  float xRot = 0, yRot = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Ref<RotationManager> _RTM;
  /// Where the target stood at the start.
  Vec3 point{0};
};

/// Orbits the camera round its target while the pointer is held, a drag across the screen being half a turn.
class CameraMovementcustom : public Component {
 public:
  static void Describe(TypeInfo<CameraMovementcustom>& type);

  Ref<Camera> cam;
  Ref<SceneObject> target;
  float distanceToTarget = 10;

 private:
  void OnFrame() override;

  /// The pointer in viewport coordinates when last seen.
  Vec3 previousPosition{0};
};

}  // namespace zelmar
