#include "engine/animation/Ease.h"

#include <array>

#include "engine/math/Scalar.h"

namespace zelmar {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InExpo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float InBack(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float InElastic(float t) {
  constexpr float kSwings = 3.25f;
  return InExpo(t) * std::sin(2 * kPi * kSwings * t);
}

// Arcs that halve in length and quarter in height; the last, cut in two, is the fall itself.
float InBounce(float t) {
  constexpr float kFall = 4 / 11.0f;
  float start = 0;
  float halfLength = kFall / 8;
  for (; halfLength < kFall && t > start + 2 * halfLength; halfLength *= 2) start += 2 * halfLength;
  const float fromPeak = t - start - halfLength;
  return (halfLength * halfLength - fromPeak * fromPeak) / (kFall * kFall);
}

/// In the order of `Ease`, which has three forms of each.
constexpr std::array kShapes{InSine, InQuad, InCubic, InExpo, InBack, InElastic, InBounce};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - 1;
  const auto shape = kShapes.at(index / 3);
  switch (index % 3) {
    case 0: return shape(t);
    case 1: return 1 - shape(1 - t);
    default: return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
  }
}

}  // namespace zelmar
