/*
 * Gives plain numbers the vector spring by running it along x alone, so both share one behaviour.
 */
#include "engine/math/Scalar.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/Vector.h"

namespace zelmar {

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed) {
  Vec3 along(velocity, 0, 0);
  const Vec3 result =
      SmoothDamp(Vec3(from, 0, 0), Vec3(to, 0, 0), along, smoothSeconds, deltaSeconds, maxSpeed);
  velocity = along.x;
  return result.x;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                      float maxSpeed) {
  // Aims at the nearest equivalent of the target: from 350 to 10 it heads for 370, so results can
  // leave 0 to 360.
  return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothSeconds, deltaSeconds, maxSpeed);
}

// Maps noise of roughly -1 to 1 onto 0 to 1; the clamp catches any excess.
float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace zelmar
