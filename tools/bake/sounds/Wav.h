#pragma once

#include <string>
#include <string_view>

#include "bake/sounds/Signal.h"

namespace zelmar {

/// The content of a 16-bit WAV file.
struct Wav {
  Signal signal;
  int rate = 0;
};

std::string EncodeWav(const Wav& wav);
/// Reads files with the plain 44-byte header, as flite and EncodeWav write them. Throws on any other.
Wav DecodeWav(std::string_view bytes);

}  // namespace zelmar
