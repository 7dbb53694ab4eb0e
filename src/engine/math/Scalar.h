#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace zelmar {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, tolerates a range that is the wrong way round: the low bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Lands exactly on the target.
inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// Towards zero; saturates, and gives 0 for NaN.
inline int ToInt(float value) {
  constexpr float kLimit = 2147483520.0f;
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, -kLimit, kLimit));
}
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// Wraps into [0, length].
inline float Repeat(float value, float length) {
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shortest turn between two angles, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline float MoveTowardsAngle(float from, float to, float maxStep) {
  return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

/// A critically damped spring that arrives in about `smoothSeconds` and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                      float maxSpeed = kInfinity);

/// Smooth gradient noise in [0, 1]; 0.5 on whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace zelmar
