/*
 * Bakes one recipe, or a set under `sounds`, to WAV files. `Master` renders a sound, then levels
 * it in an order that matters: removing drift moves the peaks, so the limiter comes after it, and
 * the fade can come last because it only makes samples quieter.
 */
#include "bake/sounds/SoundBaker.h"

#include <numbers>

#include "bake/sounds/Dynamics.h"
#include "bake/sounds/Synthesiser.h"
#include "bake/sounds/Wav.h"

namespace zelmar {
namespace {

constexpr int kDefaultRate = 44100;
/// Leaves room for the overshoot of resampling when a sound is played at another pitch.
constexpr float kCeilingDecibels = -1.5f;
constexpr float kLowestHertz = 20;

/// Removes drift too slow to hear, which would only use up headroom.
void RemoveDrift(Signal& signal, const Timeline& timeline) {
  // At 44100 this is 0.0028, so `drift` follows within about 8 ms; half a second of lead-in is
  // ample for a loop.
  const float follow = 2 * std::numbers::pi_v<float> * kLowestHertz / timeline.rate;
  for (Samples& channel : signal.channels) {
    timeline.Run(channel, 0.5f, [follow, drift = 0.0f](float sample, int) mutable {
      drift += follow * (sample - drift);
      return sample - drift;
    });
  }
}

std::string Master(const Recipe& sound) {
  const int rate = sound["rate"].Integer(kDefaultRate);
  if (rate < 8000 || rate > 96000) sound["rate"].Fail("out of range");
  const bool loops = sound["loop"].Flag(false);
  if (loops && sound["length"].Number(0) <= 0) sound["length"].Fail("a loop needs a length");

  Signal signal = Synthesiser().Render(sound, {.rate = rate});
  const Timeline timeline{.rate = rate, .frames = signal.Frames(), .loops = loops};
  RemoveDrift(signal, timeline);
  Limit(signal, timeline, DecibelsToGain(kCeilingDecibels));
  // In a loop the end runs on into the start, and a fade would leave a dip there.
  if (!loops) FadeEnd(signal, timeline);
  return EncodeWav({std::move(signal), rate});
}

}  // namespace

void BakeSound(Job& job) {
  const Recipe recipe = Recipe::Load(job);
  if (!recipe["sounds"].Exists()) return WriteWholeFile(job.OutputPath(".wav"), Master(recipe));
  recipe.AllowOnly({"sounds"});
  for (const auto& [name, sound] : recipe["sounds"].Fields()) {
    WriteWholeFile(job.MemberPath(name, ".wav"), Master(sound));
  }
}

}  // namespace zelmar
