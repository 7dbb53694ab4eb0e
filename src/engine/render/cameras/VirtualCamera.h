#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A pose and a field of view for the real camera to take.
struct Shot {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
};

/// A place for the camera to be. A `CameraDirector` follows the running one of the highest priority, and
/// among equals the one enabled last, so views are switched by activating objects.
class VirtualCamera : public Component {
 public:
  static void Describe(TypeInfo<VirtualCamera>& type);
  /// Unset when none is running.
  static Ref<VirtualCamera> Live();

  Shot GetShot() const;

  int priority = 10;
  float fieldOfView = 60;
  /// On a screen narrower than this width-to-height ratio the view grows taller instead of losing its sides;
  /// 0 keeps the field of view as it is.
  float keepSidesBelowAspect = 0;
  /// Game seconds for the camera to arrive here; 0 cuts.
  float blendSeconds = 0.6f;
  /// When set, the shot is taken from `followOffset` in this object's axes instead of from the camera's own
  /// object.
  Ref<SceneObject> follow;
  Vec3 followOffset;
  /// When set, the shot turns to keep this object in the middle.
  Ref<SceneObject> lookAt;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zelmar
