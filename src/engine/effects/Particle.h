#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace zelmar {

/// A particle as it was born. Its later states follow from its age, so nothing is stepped from frame to
/// frame.
struct Particle {
  struct Motion {
    Vec3 position;
    Vec3 velocity;
  };

  float Age(double now) const { return static_cast<float>(now - born); }
  bool IsAlive(double now) const { return Age(now) < lifetime; }

  Motion MotionAt(float age, Vec3 gravity, float drag) const {
    if (drag < 0.01f) return {origin + (velocity + gravity * (age / 2)) * age, velocity + gravity * age};
    const float kept = std::exp(-drag * age);
    const float coasted = (1 - kept) / drag;
    return {origin + velocity * coasted + gravity * ((age - coasted) / drag),
            velocity * kept + gravity * coasted};
  }

  double born = 0;
  float lifetime = 0;
  Vec3 origin;
  Vec3 velocity;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  Color color;
  /// Counts the births since its system began to play.
  std::uint16_t number = 0;
  std::uint16_t variant = 0;
};

}  // namespace zelmar
