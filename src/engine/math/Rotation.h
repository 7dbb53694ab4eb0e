#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace zelmar {

/// Starts as no rotation. All angles here are in degrees.
using Quat = glm::quat;

/// Rolls about z, then pitches about x (positive is nose down), then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward` with +y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn between two directions. No rotation when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace zelmar
