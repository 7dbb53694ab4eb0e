/*
 * Draws numbers, points and rotations from one 64-bit state that Next advances. Results depend on
 * the seed and on how many draws came before, so adding or reordering a draw changes all that
 * follow.
 */
#include "engine/math/Random.h"

namespace zelmar {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomGenerator::Fraction() {
  // A float holds 24 bits exactly; dividing by the largest such number makes 1 reachable.
  constexpr float kLargest24Bits = (1 << 24) - 1;
  return static_cast<float>(Next() >> 40) / kLargest24Bits;
}

int RandomGenerator::Range(int low, int high) {
  // Widened because the difference of two ints can overflow an int. A reversed range counts down:
  // from 5 to 2 gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{high} - low;
  if (span == 0) return low;
  return static_cast<int>(low + static_cast<std::int64_t>(Next() >> 1) % span * (span > 0 ? 1 : -1));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Fraction());
}

Vec3 RandomGenerator::OnUnitSphere() {
  // Slices of equal height cover equal areas of a sphere, so an even height gives an even spread.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Fraction());
}

Quat RandomGenerator::Rotation() {
  const Quat facing = LookRotation(OnUnitSphere());
  return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomGenerator& Random() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace zelmar
