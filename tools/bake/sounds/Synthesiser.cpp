/*
 * Renders a tree of layers depth first. Render picks the timeline, Gather sums the layer's source
 * and its finished child layers into one signal, and Shape works on that sum. Gather takes the
 * timeline by reference, because a layer of open length learns its length only from its content
 * and Shape needs the settled value. The cache and the seed counter live as long as the
 * Synthesiser.
 */
#include "bake/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>

#include "bake/sounds/Dynamics.h"
#include "bake/sounds/Effects.h"
#include "bake/sounds/Sources.h"

namespace zelmar {
namespace {

constexpr float kMaxSeconds = 600;

int ReadFrames(const Recipe& seconds, const Timeline& timeline) {
  const float value = seconds.Number(0);
  if (value < 0 || value > kMaxSeconds) seconds.Fail("out of range");
  return timeline.FramesIn(value);
}

/// A layer fills its parent, unless it has a length or a start of its own.
Timeline TimelineOf(const Recipe& layer, const Timeline& parent) {
  // Sharing the parent's timeline means sharing its looping too. A layer with `at` but no `length`
  // gets 0 frames below, which marks its length as open until Gather has mixed its content.
  if (!layer["length"].Exists() && !layer["at"].Exists()) return parent;
  return {
      .rate = parent.rate, .frames = ReadFrames(layer["length"], parent), .loops = layer["loop"].Flag(false)};
}

/// What passes the end of a loop comes round to its start. A timeline without frames grows to fit.
void MixInto(Signal& mix, const Signal& part, int start, const Timeline& timeline) {
  if (part.channels.size() > mix.channels.size()) mix.MakeStereo();
  // With an open length, a mix of 100 frames and a part of 80 that starts at 50 grow to 130, so
  // nothing is cut or wrapped.
  const int frames = timeline.frames > 0 ? timeline.frames : std::max(mix.Frames(), start + part.Frames());
  for (size_t side = 0; side < mix.channels.size(); ++side) {
    Samples& channel = mix.channels[side];
    channel.resize(frames);
    int frame = start;
    // The modulo lets a mono part feed both sides of a stereo mix.
    for (float sample : part.channels[side % part.channels.size()]) {
      if (frame >= frames) {
        if (!timeline.loops) break;
        // In a loop of 100 frames, a part of 20 that starts at 90 fills 90 to 99 and then 0 to 9.
        frame %= frames;
      }
      channel[frame++] += sample;
    }
  }
}

void ApplyEnvelope(Signal& signal, const Samples& envelope) {
  for (Samples& channel : signal.channels) {
    // The envelope must be at least as long as each channel, since transform doesn't check its
    // end.
    std::transform(channel.begin(), channel.end(), envelope.begin(), channel.begin(), std::multiplies());
  }
}

/// From -1, left, to 1, right, at constant power.
void Pan(Signal& signal, float pan) {
  signal.MakeStereo();
  pan = std::clamp(pan, -1.0f, 1.0f);
  // The squares of the two gains add up to 2. Centre leaves both sides at 1, and hard right gives
  // 0 and about 1.41.
  for (float& sample : signal.channels[0]) sample *= std::sqrt(1 - pan);
  for (float& sample : signal.channels[1]) sample *= std::sqrt(1 + pan);
}

void SetLevel(Signal& signal, const Recipe& level, int rate) {
  const float loudness = Loudness(signal, rate);
  // Guards the division below against a loudness at or near zero.
  if (loudness < 1e-9f) level.Fail("the layer is silent");
  signal.Scale(DecibelsToGain(level.Number()) / loudness);
}

// The order matters: the level is measured on what envelope, pan, effects and fade leave, and the
// gain then shifts the result away from that level. A loop gets no fade, as its end runs on into
// its start.
void Shape(Signal& signal, const Recipe& layer, const Timeline& timeline) {
  if (layer["envelope"].Exists()) ApplyEnvelope(signal, timeline.Curve(layer["envelope"]));
  if (layer["pan"].Exists()) Pan(signal, layer["pan"].Number());
  for (const Recipe& effect : layer["effects"].Items()) ApplyEffect(effect, timeline, signal);
  if (!timeline.loops) FadeEnd(signal, timeline);
  if (layer["level"].Exists()) SetLevel(signal, layer["level"], timeline.rate);
  if (layer["gain"].Exists()) signal.Scale(layer["gain"].Number());
}

}  // namespace

Signal Synthesiser::Render(const Recipe& layer, const Timeline& parent) {
  // A layer found here draws no new seed, so its noise repeats exactly.
  if (const auto found = m_Rendered.find(layer.Identity()); found != m_Rendered.end()) return found->second;

  layer.AllowOnly({"at", "length", "tail", "loop", "rate", "wave", "pitch", "phase", "fm", "density", "say",
                   "voice", "pace", "envelope", "pan", "effects", "level", "gain"});
  Timeline timeline = TimelineOf(layer, parent);
  Signal signal = Gather(layer, timeline);
  Shape(signal, layer, timeline);
  // Without a length of its own, the same table may fill another stretch of time elsewhere.
  if (layer["length"].Exists()) m_Rendered[layer.Identity()] = signal;
  return signal;
}

/// Mixes the layer's source with its own layers, and settles the length if that was open.
Signal Synthesiser::Gather(const Recipe& layer, Timeline& timeline) {
  Signal mix{{Samples(timeline.frames)}};
  if (layer["wave"].Exists()) {
    if (timeline.frames == 0) layer.Fail("a wave needs a length, its own or its parent's");
    // This replaces the first channel instead of adding to it, so it has to come before the speech
    // and the child layers.
    mix.channels.front() = Generate(layer, timeline, m_NextSeed++);
  }
  if (layer["say"].Exists()) MixInto(mix, {{Speak(layer, timeline.rate)}}, 0, timeline);
  for (const Recipe& part : layer.Items()) {
    MixInto(mix, Render(part, timeline), ReadFrames(part["at"], timeline), timeline);
  }

  if (timeline.frames == 0) {
    // `tail` counts only for an open length: 1,000 frames of content and a tail of 200 make 1,200,
    // the last 200 silent until Shape runs.
    timeline.frames = mix.Frames() + ReadFrames(layer["tail"], timeline);
    for (Samples& channel : mix.channels) channel.resize(timeline.frames);
  }
  if (timeline.frames == 0) layer.Fail("the layer is empty");
  return mix;
}

}  // namespace zelmar
