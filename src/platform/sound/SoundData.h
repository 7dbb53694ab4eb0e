#pragma once

#include <cstdint>
#include <vector>

namespace zelmar {

/// A recording in memory: 16-bit samples, left and right in turn when there are two channels.
struct SoundData {
  double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;
};

}  // namespace zelmar
