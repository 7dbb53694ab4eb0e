/*
 * Turns its owner about the target's current position in each frame, so the orbit's centre moves
 * along with the target.
 */
#include "ai/ambient/RotateAroundTarget.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace zelmar {

void RotateAroundTarget::Describe(TypeInfo<RotateAroundTarget>& type) {
  using Self = RotateAroundTarget;
  type.Field("_target", &Self::_target)
      .Field("_rotationAngle", &Self::_rotationAngle)
      .Field("_rotationSpeed", &Self::_rotationSpeed)
      .Field("_isIgnoreTimeScale", &Self::_isIgnoreTimeScale);
}

void RotateAroundTarget::OnFrame() {
  if (!_target) return LogWarning("Target is not assigned.");
  // Real time keeps the orbit going while the game's time is slowed or stopped. At 50 degrees a
  // second, a frame of 0.02 seconds turns the object by 1 degree.
  const float seconds = _isIgnoreTimeScale ? Time::RealDelta() : Time::Delta();
  Owner().RotateAround(_target->Position(), _rotationAngle, _rotationSpeed * seconds);
}

}  // namespace zelmar
