/*
 * Changes a signal in place with one named effect. `ApplyEffect` looks the function up; that
 * function checks its fields and works through the channels one by one. Effects with a memory
 * start it afresh for each channel and go through `Timeline::Run`, whose lead-in must last until
 * the earlier past hardly matters, or a loop would click where it joins.
 */
#include "bake/sounds/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bake/sounds/Dynamics.h"

namespace zelmar {
namespace {

constexpr float kFilterMemorySeconds = 0.5f;
/// Keeps dying feedback out of the denormal range, where arithmetic is very slow.
constexpr float kFloor = 1e-15f;

/// Remembers a fixed number of samples.
class DelayLine {
 public:
  explicit DelayLine(int frames) : m_Samples(std::max(frames, 1)) {}

  // `m_Next` is both the oldest sample and the slot to be overwritten, so this has to be read
  // before `Push`.
  float Oldest() const { return m_Samples[m_Next]; }

  /// The sample pushed so many frames before the newest.
  float Ago(float frames) const {
    const size_t size = m_Samples.size();
    // Adding the size first keeps the unsigned sum from going below zero. With 5 slots, `m_Next` 2
    // and 1.25 frames, `later` is 5: slot 0, blended with a quarter of slot 4. The whole part of
    // `frames` must stay at least two below the size.
    const size_t later = m_Next + size - 1 - static_cast<size_t>(frames);
    return glm::mix(m_Samples[later % size], m_Samples[(later + size - 1) % size], glm::fract(frames));
  }

  void Push(float sample) {
    m_Samples[m_Next] = sample + kFloor;
    if (++m_Next == m_Samples.size()) m_Next = 0;
  }

 private:
  Samples m_Samples;
  size_t m_Next = 0;
};

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
template <Pass kPass>
void Filter(const Recipe& effect, const Timeline& timeline, Signal& signal) {
  effect.AllowOnly({"cutoff", "q"});
  const float q = effect["q"].Number(0.707f);
  if (q <= 0) effect["q"].Fail("must be above zero");
  const float damping = 1 / q;
  Samples steps = timeline.Curve(effect["cutoff"]);
  for (float& step : steps) {
    // The tangent shoots up at half the rate, so the clamp stops short of it: at 44100 the cutoff
    // stays between 4.4 and 21168 Hz.
    step = std::tan(std::numbers::pi_v<float> * std::clamp(step / timeline.rate, 1e-4f, 0.48f));
  }

  for (Samples& channel : signal.channels) {
    float bandState = 0;
    float lowState = 0;
    timeline.Run(channel, kFilterMemorySeconds, [&](float input, int frame) {
      const float step = steps[frame];
      // `high` depends on the very outputs it is about to cause, so the equation is solved for it
      // instead of using those of the last frame.
      const float high =
          (input + kFloor - (damping + step) * bandState - lowState) / (1 + step * (damping + step));
      const float band = bandState + step * high;
      const float low = lowState + step * band;
      bandState = band + step * high + kFloor;
      lowState = low + step * band;
      // The band is scaled by the damping so that it passes the cutoff at gain 1 for any q.
      return kPass == Pass::Low ? low : kPass == Pass::Band ? band * damping : high;
    });
  }
}

/// Saturates. The amount is relative to the signal's own peak, so it means the same at any level.
void Drive(const Recipe& effect, const Timeline&, Signal& signal) {
  effect.AllowOnly({"amount"});
  // An amount of 1 takes the peak to tanh(1) = 0.76, and 3 takes it to 0.995. `kFloor` lets
  // silence through without dividing by zero.
  const float gain = effect["amount"].Number() / std::max(Peak(signal), kFloor);
  for (Samples& channel : signal.channels) {
    for (float& sample : channel) sample = std::tanh(sample * gain);
  }
}

/// Adds a copy whose delay may move: the hollow sweep of something passing over the ground.
void Comb(const Recipe& effect, const Timeline& timeline, Signal& signal) {
  effect.AllowOnly({"delay", "mix"});
  const Samples delay = timeline.Curve(effect["delay"]);
  const auto [shortest, longest] = std::minmax_element(delay.begin(), delay.end());
  if (*shortest < 0) effect["delay"].Fail("must not be negative");
  const float mix = effect["mix"].Number(0.7f);
  for (Samples& channel : signal.channels) {
    // Room for the newest sample, the older neighbour that `Ago` blends in, and rounding.
    DelayLine line(timeline.FramesIn(*longest) + 3);
    timeline.Run(channel, 2 * *longest, [&](float input, int frame) {
      line.Push(input);
      return input + mix * line.Ago(delay[frame] * timeline.rate);
    });
  }
}

/// Repeats that grow duller as they fade.
void Echo(const Recipe& effect, const Timeline& timeline, Signal& signal) {
  effect.AllowOnly({"delay", "feedback", "mix"});
  const float delay = effect["delay"].Number();
  const float feedback = std::clamp(effect["feedback"].Number(0.35f), 0.0f, 0.9f);
  const float mix = effect["mix"].Number(0.3f);
  for (Samples& channel : signal.channels) {
    DelayLine line(timeline.FramesIn(delay));
    float dulled = 0;
    timeline.Run(channel, 16 * delay, [&](float input, int) {
      // The smoothing sits inside the feedback loop, so a repeat is dulled again on each pass.
      dulled += 0.4f * (line.Oldest() - dulled);
      line.Push(input + feedback * dulled);
      return input + mix * dulled;
    });
  }
}

/// Delay lines that all feed each other, behind diffusers that smear the first echoes.
class Room {
 public:
  Room(const Timeline& timeline, float decaySeconds, float size) {
    for (float seconds : {0.0047f, 0.0083f, 0.0131f})
      m_Diffusers.emplace_back(timeline.FramesIn(seconds * size));
    for (float seconds : {0.0297f, 0.0371f, 0.0411f, 0.0497f, 0.0593f, 0.0677f, 0.0797f, 0.0893f}) {
      // A pass through the line loses its share of 60 dB: 0.0297 s of a 1.5 s decay costs 1.19 dB.
      // Long and short lines thus fade at the same pace.
      m_Paths.push_back({DelayLine(timeline.FramesIn(seconds * size)),
                         DecibelsToGain(-60 * seconds * size / decaySeconds)});
    }
  }

  float Respond(float input) {
    for (DelayLine& diffuser : m_Diffusers) {
      // Feeding back and forward by the same amount smears the sound in time but keeps all pitches
      // equally loud.
      const float fed = input + kDiffusion * diffuser.Oldest();
      input = diffuser.Oldest() - kDiffusion * fed;
      diffuser.Push(fed);
    }
    float sum = 0;
    float output = 0;
    for (Path& path : m_Paths) {
      path.dulled += kBrightness * (path.line.Oldest() * path.keep - path.dulled);
      sum += path.dulled;
      output = path.dulled - output;
    }
    // Subtracting twice the mean mixes the eight lines without adding or losing energy; `keep` and
    // the dulling alone make the sound fade. The sum must be complete before any line is pushed.
    const float reflection = 2 * sum / m_Paths.size();
    for (Path& path : m_Paths) path.line.Push(input + path.dulled - reflection);
    return output / 3;
  }

 private:
  static constexpr float kDiffusion = 0.6f;
  static constexpr float kBrightness = 0.6f;

  struct Path {
    DelayLine line;
    float keep;
    float dulled = 0;
  };

  std::vector<DelayLine> m_Diffusers;
  std::vector<Path> m_Paths;
};

void Reverb(const Recipe& effect, const Timeline& timeline, Signal& signal) {
  effect.AllowOnly({"decay", "mix"});
  const float decay = effect["decay"].Number();
  if (decay <= 0) effect["decay"].Fail("must be above zero");
  const float mix = effect["mix"].Number(0.25f);
  float size = 1;
  for (Samples& channel : signal.channels) {
    Room room(timeline, decay, size);
    // After 1.5 times the decay the tail is 90 dB down.
    timeline.Run(channel, 1.5f * decay, [&](float input, int) { return input + mix * room.Respond(input); });
    // Each ear hears a slightly different room, which is what makes it wide.
    size *= 1.09f;
  }
}

}  // namespace

void ApplyEffect(const Recipe& effect, const Timeline& timeline, Signal& signal) {
  // A new effect needs a row here and this same signature, which is why `Drive` takes a timeline
  // it ignores.
  const auto apply = effect.At(0).Choose<void (*)(const Recipe&, const Timeline&, Signal&)>({
      {"lowpass", Filter<Pass::Low>},
      {"bandpass", Filter<Pass::Band>},
      {"highpass", Filter<Pass::High>},
      {"drive", Drive},
      {"comb", Comb},
      {"echo", Echo},
      {"reverb", Reverb},
  });
  apply(effect, timeline, signal);
}

}  // namespace zelmar
