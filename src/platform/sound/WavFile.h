#pragma once

#include <filesystem>
#include <optional>

#include "platform/sound/SoundData.h"

namespace zelmar {

/// What a WAV file's header says of the samples that follow it.
struct WavLayout {
  double Seconds() const { return static_cast<double>(frames) / sampleRate; }

  int sampleRate = 0;
  int channels = 0;
  std::size_t frames = 0;
};

/// Reads the header of a mono or stereo WAV file and checks that the file holds all the samples that it
/// announces, without reading them. Empty for compressed samples, which only decoding can count. Throws
/// PlatformError naming file and cause.
std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& path);

/// Reads a mono or stereo WAV file of any common sample format. Throws PlatformError naming file and cause.
SoundData ReadWavFile(const std::filesystem::path& path);

}  // namespace zelmar
