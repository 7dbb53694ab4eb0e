#pragma once

#include <cstdint>

#include "engine/math/Rotation.h"

namespace zelmar {

/// A small, fast generator whose sequence is the same on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : m_State(seed) {}

  void Seed(std::uint64_t seed) { m_State = seed; }

  /// 0 to 1, both included.
  float Fraction();
  /// Both ends included.
  float Range(float low, float high) { return LerpUnclamped(low, high, Fraction()); }
  /// `high` is excluded; an empty range gives `low`.
  int Range(int low, int high);

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  std::uint64_t Next();

  std::uint64_t m_State;
};

/// The game's generator, seeded by the platform. Whatever runs only when drawn or heard keeps a
/// generator of its own, so that a run is the same with and without a screen. C++ does not order the
/// evaluation of arguments: draw several numbers in statements or braces, not inside one call.
RandomGenerator& Random();

}  // namespace zelmar
