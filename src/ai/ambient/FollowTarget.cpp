/*
 * Copies a target's position, rotation or both, plus an offset, onto _myTransform at each physics
 * step.
 */
#include "ai/ambient/FollowTarget.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void FollowTarget::Describe(TypeInfo<FollowTarget>& type) {
  type.Field("_myTransform", &FollowTarget::_myTransform)
      .Field("_target", &FollowTarget::_target)
      .Field("_followPosition", &FollowTarget::_followPosition)
      .Field("_followRotation", &FollowTarget::_followRotation)
      .Field("_positionOffset", &FollowTarget::_positionOffset)
      .Field("_rotationOffset", &FollowTarget::_rotationOffset);
}

void FollowTarget::OnPhysicsStep() {
  if (!_target) return;
  // The offset does not turn with the target: a target at (10, 0, 0) with an offset of (0, 2, 0)
  // gives (10, 2, 0) whichever way it faces.
  if (_followPosition) _myTransform->SetPosition(_target->Position() + _positionOffset);
  if (_followRotation) _myTransform->SetEulerAngles(_target->EulerAngles() + _rotationOffset);
}

}  // namespace zelmar
