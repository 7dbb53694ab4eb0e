#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace zelmar {

// Space is left-handed: x right, y up, z forward. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight(1, 0, 0);
inline constexpr Vec3 kUp(0, 1, 0);
inline constexpr Vec3 kForward(0, 0, 1);

/// Anything shorter has no direction.
inline constexpr float kTinyLength = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float SquaredLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }

/// Zero for a vector without direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
  return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
glm::vec<N, float> LerpUnclamped(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
  return from + (to - from) * t;
}

template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Lands exactly on the target.
template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Project(Vec3 v, Vec3 onto);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
inline Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2 * Dot(v, normal) * normal; }
/// Some unit vector at right angles to `v`.
Vec3 AnyPerpendicular(Vec3 v);

/// In degrees, 0 to 180; 0 when either vector has no direction.
float Angle(Vec3 a, Vec3 b);
inline float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }
/// Positive when the turn from `a` to `b` is a positive rotation about `axis`.
inline float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return Angle(a, b) * Sign(Dot(axis, Cross(a, b))); }
inline float SignedAngle(Vec2 a, Vec2 b) { return SignedAngle(Vec3(a, 0), Vec3(b, 0), kForward); }

/// Turns by at most `maxDegrees` and keeps the length of `from`.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);
/// Blends direction along the arc and length along a line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed = kInfinity);

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace zelmar
