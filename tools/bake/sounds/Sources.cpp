/*
 * Makes the raw samples of a layer. `Generate` picks a wave: the oscillators add up a pitch curve
 * into a phase and evaluate a shape there, while the other noises reshape `White`. `Speak` lets
 * the flite program talk and fits the recording to the wanted rate; its length follows the words,
 * not a timeline.
 */
#include "bake/sounds/Sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/core/Noise.h"
#include "bake/core/Program.h"
#include "bake/sounds/Wav.h"

namespace zelmar {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kNoiseMemorySeconds = 0.2f;

struct Request {
  const Recipe& layer;
  const Timeline& timeline;
  int seed;
};

/// Rounds off a jump at phase 0, whose harmonics would otherwise fold back as whistles.
float SmoothJump(float phase, float step) {
  // `step` is the phase covered in one frame, so just the frames beside the jump change. With step
  // 0.1, phase 0.05 gives -0.25 and 0.95 gives 0.25, which takes a saw from -0.9 to -0.65 and from
  // 0.9 to 0.65.
  const float after = 1 - phase / step;
  const float before = 1 - (1 - phase) / step;
  if (after > 0) return -after * after;
  return before > 0 ? before * before : 0;
}

float Sine(float phase, float) { return std::sin(kTurn * phase); }
// Shifted by 0.75 so that it starts at 0 and rises, as the sine does.
float Triangle(float phase, float) { return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1; }
float Saw(float phase, float step) { return 2 * phase - 1 - SmoothJump(phase, step); }
// Two saws half a turn apart: their slopes cancel and their jumps remain. At phase 0.25 that is
// 0.5 + 0.5 = 1.
float Square(float phase, float step) { return Saw(glm::fract(phase + 0.5f), step) - Saw(phase, step); }

template <float (*Shape)(float phase, float step)>
Samples Oscillator(const Request& request) {
  const auto& [layer, timeline, seed] = request;
  // Holds hertz until the loop below replaces them with sound, frame by frame.
  Samples samples = timeline.Curve(layer["pitch"]);
  const double cycles = std::accumulate(samples.begin(), samples.end(), 0.0) / timeline.rate;
  if (cycles <= 0) layer["pitch"].Fail("must be above zero");
  // A loop must hold whole cycles or it clicks: 100.3 cycles are slowed to 100.
  const double cyclesPerHertz = (timeline.loops ? std::round(cycles) / cycles : 1) / timeline.rate;

  const Recipe fm = layer["fm"];
  fm.AllowOnly({"ratio", "depth"});
  const Samples depth = fm.Exists() ? timeline.Curve(fm["depth"]) : Samples();
  const double ratio = fm["ratio"].Number(1);

  double phase = layer["phase"].Number(0);
  for (int frame = 0; frame < timeline.frames; ++frame) {
    const double step = samples[frame] * cyclesPerHertz;
    const double bend = depth.empty() ? 0 : depth[frame] / kTurn * Sine(glm::fract(phase * ratio), 0);
    samples[frame] = Shape(glm::fract(phase + bend), step);
    phase += step;
  }
  return samples;
}

Samples White(const Request& request) {
  Samples samples(request.timeline.frames);
  for (int frame = 0; float& sample : samples) sample = 2 * WhiteNoise({frame++, 0}, request.seed) - 1;
  return samples;
}

/// Equal power in every octave, from leaky sums whose corners are spread over the audible range.
Samples Pink(const Request& request) {
  const glm::vec4 leaks = glm::vec4(30, 150, 750, 3750) * kTurn / static_cast<float>(request.timeline.rate);
  const glm::vec4 keep = glm::exp(-leaks);
  // A sum that leaks slowly grows larger; the root of its leak brings the four to about equal
  // power.
  const glm::vec4 weights = 0.3f * glm::sqrt(1.0f - keep);
  Samples samples = White(request);
  request.timeline.Run(samples, kNoiseMemorySeconds, [&, sums = glm::vec4()](float white, int) mutable {
    sums = sums * keep + white;
    return glm::dot(sums, weights) + 0.1f * white;
  });
  return samples;
}

Samples Brown(const Request& request) {
  const float leak = 45 * kTurn / request.timeline.rate;
  // Keeps the level about the same at any rate, since a slower leak lets the sum grow.
  const float gain = std::sqrt(leak);
  Samples samples = White(request);
  request.timeline.Run(samples, kNoiseMemorySeconds, [=, sum = 0.0f](float white, int) mutable {
    sum = sum * (1 - leak) + white;
    return sum * gain;
  });
  return samples;
}

/// Clicks at random, `density` of them a second: mostly faint, a few loud.
Samples Crackle(const Request& request) {
  const Samples density = request.timeline.Curve(request.layer["density"]);
  Samples samples = White(request);
  for (int frame = 0; float& sample : samples) {
    // The second coordinate, 1, keeps the timing apart from the loudness, which `White` drew with
    // 0. A density of 20 at 44100 needs a value below 0.00045.
    const bool clicks = WhiteNoise({frame, 1}, request.seed) * request.timeline.rate < density[frame];
    // Squares the size but keeps the sign: 0.1 becomes 0.01, 0.9 becomes 0.81.
    sample = clicks ? sample * std::abs(sample) : 0;
    ++frame;
  }
  return samples;
}

Samples Resample(const Samples& samples, int fromRate, int toRate) {
  Samples result;
  const double step = static_cast<double>(fromRate) / toRate;
  // Goes on while there is a next sample to blend with; an input of one sample or none gives an
  // empty result.
  for (double position = 0; position + 1 < samples.size(); position += step) {
    const auto index = static_cast<size_t>(position);
    result.push_back(glm::mix(samples[index], samples[index + 1], position - index));
  }
  return result;
}

Samples TrimSilence(const Samples& samples) {
  const auto audible = [](float sample) { return std::abs(sample) > 0.004f; };
  const auto first = std::find_if(samples.begin(), samples.end(), audible);
  // In pure silence `first` is the end and the backward search gives the beginning; `max` turns
  // that into an empty range.
  return {first, std::max(first, std::find_if(samples.rbegin(), samples.rend(), audible).base())};
}

}  // namespace

Samples Generate(const Recipe& layer, const Timeline& timeline, int seed) {
  const auto generator = layer["wave"].Choose<Samples (*)(const Request&)>({
      {"sine", Oscillator<Sine>},
      {"triangle", Oscillator<Triangle>},
      {"saw", Oscillator<Saw>},
      {"square", Oscillator<Square>},
      {"white", White},
      {"pink", Pink},
      {"brown", Brown},
      {"crackle", Crackle},
  });
  return generator({layer, timeline, seed});
}

Samples Speak(const Recipe& layer, int rate) {
  // Only built-in voices: flite takes any other name for a path or an address to load.
  const std::string voice =
      layer["voice"].Choose<std::string>({{"pilot", "rms"}, {"wingman", "awb"}, {"cockpit", "slt"}});
  const std::string text = layer["say"].Text();
  // A pace of 2 stretches by 0.5: faster speech, shorter sound.
  const std::string stretch = fmt::format("duration_stretch={}", 1 / layer["pace"].Number(1));
  try {
    const Wav speech =
        DecodeWav(RunProgram({"flite", "-voice", voice, "--setf", stretch, "-t", text, "-o", "/dev/stdout"}));
    return Resample(TrimSilence(speech.signal.channels.front()), speech.rate, rate);
  } catch (const std::runtime_error& error) {
    layer["say"].Fail(error.what());
  }
}

}  // namespace zelmar
