/*
 * Direction and spring functions for vectors. Turning goes through quaternions from the origin's
 * identity rotation, then applies the partial turn to the starting vector.
 */
#include "engine/math/Vector.h"

#include "engine/math/Rotation.h"

namespace zelmar {

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  return direction * Dot(v, direction);
}

Vec3 AnyPerpendicular(Vec3 v) {
  const Vec3 direction = Normalized(v);
  // Picks an axis well away from the input; a nearly parallel one would leave almost nothing after
  // the subtraction.
  const Vec3 other = std::abs(direction.y) < 0.9f ? kUp : kRight;
  return Normalized(other - direction * Dot(other, direction));
}

float Angle(Vec3 a, Vec3 b) {
  if (SquaredLength(a) * SquaredLength(b) < 1e-30f) return 0;
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadiansToDegrees;
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
  return RotateTowards(Quat(), FromToRotation(from, to), maxDegrees) * from;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  // Without a direction at either end there is no arc, so the blend is straight.
  if (Length(from) <= kTinyLength || Length(to) <= kTinyLength) return Lerp(from, to, t);
  return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
  if (deltaSeconds <= 0) return from;
  smoothSeconds = std::max(smoothSeconds, 1e-4f);
  const float frequency = 2 / smoothSeconds;
  const float decay = std::exp(-frequency * deltaSeconds);

  // Caps the pull by aiming at a nearer point, from - offset, when the target is far away.
  const Vec3 offset = ClampLength(from - to, maxSpeed * smoothSeconds);
  const Vec3 drift = (velocity + frequency * offset) * deltaSeconds;
  // The exact solution of a critically damped spring, so long steps stay stable. It needs the
  // velocity from before the step.
  velocity = (velocity - frequency * drift) * decay;
  const Vec3 result = from - offset + (offset + drift) * decay;

  // Positive when the result lies beyond the target as seen from the start; it then stops there.
  const bool overshot = Dot(to - from, result - to) > 0;
  if (overshot) velocity = Vec3(0);
  return overshot ? to : result;
}

}  // namespace zelmar
