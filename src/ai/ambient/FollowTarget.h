#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Keeps an object at another's position or rotation.
class FollowTarget : public Component {
 public:
  static void Describe(TypeInfo<FollowTarget>& type);

  Ref<SceneObject> _myTransform, _target;
  bool _followPosition = true, _followRotation = false;
  /// Along the world's axes.
  Vec3 _positionOffset;
  Vec3 _rotationOffset;

 private:
  void OnPhysicsStep() override;
};

}  // namespace zelmar
