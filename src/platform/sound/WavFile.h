#pragma once

#include <filesystem>

#include "platform/sound/SoundData.h"

namespace zelmar {

/// Reads a mono or stereo WAV file of any common sample format. Throws PlatformError naming file and cause.
SoundData ReadWavFile(const std::filesystem::path& path);

}  // namespace zelmar
