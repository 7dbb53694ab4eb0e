/*
 * Converts what recipes state into what the sound code works with: seconds into frames, decibels
 * into factors, and numbers or functions into one value a frame.
 */
#include "bake/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace zelmar {
namespace {
/// Functions are asked once in so many frames, and joined by straight lines.
constexpr int kCurveStep = 32;
}  // namespace

void Signal::Scale(float gain) {
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

int Timeline::FramesIn(float seconds) const { return static_cast<int>(std::lround(double{seconds} * rate)); }

Samples Timeline::Curve(const Recipe& value) const {
  if (!value.IsFunction()) return Samples(frames, value.Number());
  const auto valueAt = [&](int frame) {
    float result = 0;
    if (value.Call({static_cast<double>(frame) / rate}, {&result, 1}) == 0) value.Fail("returned no number");
    return result;
  };

  Samples curve(frames);
  float from = valueAt(0);
  for (int start = 0; start < frames; start += kCurveStep) {
    const int count = std::min(kCurveStep, frames - start);
    // With 40 frames the function is asked at 0, 32 and 40; the last is one past the end, so that
    // the final piece has a target too.
    const float to = valueAt(start + count);
    for (int offset = 0; offset < count; ++offset)
      curve[start + offset] = from + (to - from) * offset / count;
    from = to;
  }
  return curve;
}

// -6 dB is about 0.5, and 20 dB is 10.
float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace zelmar
