/*
 * Measures and tames the level of a signal. `Peak` and `Loudness` only read; `Limit` and `FadeEnd`
 * change the samples in place. `Limit` works out one curve of reductions for the channels
 * together, spreads it over time with `Linger`, then applies it.
 */
#include "bake/sounds/Dynamics.h"

#include <algorithm>
#include <cmath>

namespace zelmar {
namespace {

constexpr float kLoudnessSeconds = 0.1f;
constexpr float kLookAheadSeconds = 0.002f;
constexpr float kRecoverySeconds = 0.06f;
constexpr float kFadeSeconds = 0.004f;

/// Lets each reduction linger into the frames that follow it.
void Linger(Samples& reductions, const Timeline& timeline, float seconds) {
  const float keep = std::exp(-1 / (seconds * timeline.rate));
  timeline.Run(reductions, 10 * seconds, [keep, held = 0.0f](float reduction, int) mutable {
    // The result is never below the new reduction, so the ceiling still holds afterwards. Tiny
    // values snap to 0 to stay out of the slow denormal range.
    held = std::max(reduction, held < 1e-6f ? 0 : held * keep);
    return held;
  });
}

}  // namespace

float Peak(const Signal& signal) {
  float peak = 0;
  for (const Samples& channel : signal.channels) {
    for (float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

float Loudness(const Signal& signal, int rate) {
  const int window = std::min(signal.Frames(), static_cast<int>(kLoudnessSeconds * rate));
  double energy = 0;
  double most = 0;
  for (int frame = 0; frame < signal.Frames(); ++frame) {
    for (const Samples& channel : signal.channels) {
      energy += channel[frame] * channel[frame];
      if (frame >= window) energy -= channel[frame - window] * channel[frame - window];
    }
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / (window * signal.channels.size())));
}

void Limit(Signal& signal, const Timeline& timeline, float ceiling) {
  Samples reductions(timeline.frames);
  for (const Samples& channel : signal.channels) {
    for (int frame = 0; frame < timeline.frames; ++frame) {
      // With a ceiling of 0.8, a sample of 1 gives 0.2 and one of 0.5 gives 0. The larger of the
      // channels counts for both, so the stereo balance stays.
      reductions[frame] =
          std::max(reductions[frame], 1 - ceiling / std::max(ceiling, std::abs(channel[frame])));
    }
  }
  Linger(reductions, timeline, kRecoverySeconds);
  // Run backwards, lingering makes the reduction build up before a peak instead of striking at it.
  std::reverse(reductions.begin(), reductions.end());
  Linger(reductions, timeline, kLookAheadSeconds);
  std::reverse(reductions.begin(), reductions.end());

  for (Samples& channel : signal.channels) {
    for (int frame = 0; frame < timeline.frames; ++frame) channel[frame] *= 1 - reductions[frame];
  }
}

void FadeEnd(Signal& signal, const Timeline& timeline) {
  const int count = std::min(timeline.frames, timeline.FramesIn(kFadeSeconds));
  for (Samples& channel : signal.channels) {
    // `left` counts from the end: the last sample becomes 0.
    for (int left = 0; left < count; ++left) channel.rbegin()[left] *= static_cast<float>(left) / count;
  }
}

}  // namespace zelmar
