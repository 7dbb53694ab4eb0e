/*
 * Turns a share of the greatest angle into an eased rotation of the pieces, with one shared angle
 * that keeps them in step.
 */
#include "flight/animation/MovingPart.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void MovingPart::Describe(TypeInfo<MovingPart>& type) {
  type.Field("pieces", &MovingPart::pieces)
      .Field("maxAngle", &MovingPart::maxAngle)
      .Field("axis", &MovingPart::axis)
      .Field("invert", &MovingPart::invert);
}

void MovingPart::Swing(float share, float damping) {
  // With `maxAngle` 15, share 1, damping 5 and a 0.02 s frame, 0 goes to 1.5, then to 2.85.
  currentAngle = Lerp(currentAngle, share * maxAngle, Time::Delta() * damping);
  for (const Ref<SceneObject>& piece : pieces) {
    Vec3 angles = piece->LocalEulerAngles();
    // Only the chosen axis is overwritten, so the piece keeps its other two angles.
    angles[static_cast<int>(axis)] = invert ? -currentAngle : currentAngle;
    piece->SetLocalEulerAngles(angles);
  }
}

}  // namespace zelmar
