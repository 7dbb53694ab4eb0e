/*
 * Builds a 16-bit sound in memory from a hand-written header and a sine, so no asset on disk is
 * needed.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace zelmar {

/// The contents of a mono WAV file that holds a steady tone.
inline std::string WavBytesOfTone(double seconds) {
  constexpr int kRate = 22050;
  const int count = static_cast<int>(seconds * kRate);
  // Copies the low bytes as they lie in memory, which is the file's order on a little-endian
  // machine.
  const auto little = [](int value, int size) { return std::string(reinterpret_cast<char*>(&value), size); };

  // The first size leaves out the 8 bytes before it ends: 36 is 4 for WAVE, 24 for the format
  // chunk and 8 for the data chunk's head.
  std::string bytes = "RIFF" + little(36 + 2 * count, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) +
                      little(1, 2) + little(kRate, 4) + little(2 * kRate, 4) + little(2, 2) + little(16, 2) +
                      "data" + little(2 * count, 4);
  for (int i = 0; i < count; ++i) bytes += little(static_cast<int>(16000 * std::sin(i * 0.125)), 2);
  return bytes;
}

}  // namespace zelmar
