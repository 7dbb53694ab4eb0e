#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Swings a camera round a target while the player drags across the screen. It stays where the scene puts
/// it until the first touch, which takes it to its distance from the target.
class CameraMovement : public Component {
 public:
  static void Describe(TypeInfo<CameraMovement>& type);

  /// The object that carries the camera, or the virtual camera that the real one follows.
  Ref<SceneObject> cam;
  Ref<SceneObject> target;
  float distanceToTarget = 10;

 private:
  void OnFrame() override;

  void Orbit(Vec2 from, Vec2 to);

  /// Across the screen, from 0 to 1.
  Vec2 previousPosition;
  bool m_Orbiting = false;
};

}  // namespace zelmar
