/*
 * Builds, reads and blends rotations held as unit quaternions. In a product the right-hand factor
 * acts first. Inputs without a direction fall back to no rotation instead of producing NaN, and
 * results of blending are normalised again so that rounding does not build up over repeated use.
 */
#include "engine/math/Rotation.h"

namespace zelmar {
namespace {

float ToFullCircle(double radians) {
  // Rounding noise just below zero would otherwise read as nearly 360.
  constexpr float kNoiseDegrees = 1e-4f;
  // So -90 becomes 270, while -0.00001 becomes 0.
  const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
  return degrees < -kNoiseDegrees ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegreesToRadians;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  // The columns are the turned x, y and z axes. Pitch is read from how far forward dips, so it
  // lies within 90 degrees of level before wrapping: a pitch of -10 is returned as 350.
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = ToFullCircle(std::atan2(-forward.y, level));
  // Straight up or down, yaw and roll are one turn: call it yaw.
  if (level < 1e-5) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
  return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  // There is no right axis when forward is zero or runs along up. The fallback still points z
  // along forward, with whatever roll the shortest turn brings.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vec3(0) || to == Vec3(0)) return {};
  const Vec3 halfway = Normalized(from + to);
  // Opposite directions have no midpoint, and any axis at right angles gives a half turn.
  if (halfway == Vec3(0)) return AngleAxis(180, AnyPerpendicular(from));
  // The angle to the midpoint is half the turn, so dot and cross are the cosine and sine a
  // quaternion needs. For a 90 degree turn, w is cos 45, about 0.707.
  return glm::normalize(Quat(Dot(from, halfway), Cross(from, halfway)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; dropping the sign of w measures the
  // shorter way, 0 to 180. The arctangent stays accurate for tiny angles, where an arccosine would
  // not.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // Flips the target when it lies in the opposite half, so the blend takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, this blends by a third. The zero test prevents a
  // division by zero when the limit is negative.
  return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace zelmar
