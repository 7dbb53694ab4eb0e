#pragma once

#include <vector>

#include "bake/core/Recipe.h"

namespace zelmar {

using Samples = std::vector<float>;

/// One channel, or left and right of equal length.
struct Signal {
  int Frames() const { return static_cast<int>(channels.front().size()); }
  void Scale(float gain);
  void MakeStereo() { channels.resize(2, Samples(channels.front())); }

  std::vector<Samples> channels;
};

/// The stretch of time that a layer fills.
struct Timeline {
  int FramesIn(float seconds) const;
  /// A number, or a function of the time in seconds, as one value for every frame.
  Samples Curve(const Recipe& value) const;
  /// The frames that a process with a memory has to hear before frame 0. A loop is preceded by itself.
  int LeadIn(float seconds) const { return loops ? FramesIn(seconds) : 0; }

  /// Replaces each sample with `process(sample, frame)`, after a lead-in whose results are dropped.
  template <typename Process>
  void Run(Samples& samples, float memorySeconds, Process process) const {
    for (int early = LeadIn(memorySeconds); early > 0; --early) {
      const int frame = (frames - early % frames) % frames;
      process(samples[frame], frame);
    }
    for (int frame = 0; frame < frames; ++frame) samples[frame] = process(samples[frame], frame);
  }

  int rate = 0;
  int frames = 0;
  /// Whether the end joins the start.
  bool loops = false;
};

float DecibelsToGain(float decibels);

}  // namespace zelmar
