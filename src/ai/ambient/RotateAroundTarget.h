#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Orbits a target.
class RotateAroundTarget : public Component {
 public:
  static void Describe(TypeInfo<RotateAroundTarget>& type);

  Ref<SceneObject> _target;
  /// The axis.
  Vec3 _rotationAngle = kUp;
  /// Degrees a second.
  float _rotationSpeed = 50;
  bool _isIgnoreTimeScale = true;

 private:
  void OnFrame() override;
};

}  // namespace zelmar
