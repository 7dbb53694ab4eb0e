/*
 * Converts between a Signal and the bytes of a 16-bit WAV file. Both directions go through Header,
 * whose layout in memory is the layout in the file, so Append and Take copy raw bytes. Samples are
 * interleaved: one for each channel, then the next frame.
 */
#include "bake/sounds/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zelmar {
namespace {

constexpr float kFullScale = 32767;

struct Header {
  char riff[4] = {'R', 'I', 'F', 'F'};
  uint32_t riffSize = 0;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t formatSize = 16;
  uint16_t encoding = 1;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bits = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  uint32_t dataSize = 0;
};
// The format is little-endian and has no gaps, so padding or another byte order would break the
// raw copies.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

template <typename T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Take(std::string_view& bytes) {
  if (bytes.size() < sizeof(T)) throw std::runtime_error("the WAV data is cut short");
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

}  // namespace

std::string EncodeWav(const Wav& wav) {
  Header header;
  header.channels = wav.signal.channels.size();
  header.rate = wav.rate;
  header.bytesPerFrame = header.channels * sizeof(int16_t);
  header.bytesPerSecond = header.rate * header.bytesPerFrame;
  header.dataSize = wav.signal.Frames() * header.bytesPerFrame;
  // Counts all that follows the riffSize field, which is the data plus 36 bytes. 100 stereo frames
  // give a dataSize of 400 and a riffSize of 436.
  header.riffSize = header.dataSize + sizeof header - offsetof(Header, waveFormat);

  std::string bytes;
  Append(bytes, header);
  for (int frame = 0; frame < wav.signal.Frames(); ++frame) {
    for (const Samples& channel : wav.signal.channels) {
      // Without the clamp, a sample beyond 1 would not fit into 16 bits.
      Append(bytes, static_cast<int16_t>(std::lrint(std::clamp(channel[frame], -1.0f, 1.0f) * kFullScale)));
    }
  }
  return bytes;
}

Wav DecodeWav(std::string_view bytes) {
  const auto header = Take<Header>(bytes);
  // Zero channels must be refused, as the loop below would then consume nothing and never end.
  if (std::string_view(header.data, 4) != "data" || header.bits != 16 || header.channels == 0 ||
      header.rate == 0) {
    throw std::runtime_error("not plain 16-bit WAV data");
  }
  Wav wav{.signal = {std::vector<Samples>(header.channels)}, .rate = static_cast<int>(header.rate)};
  // Reads to the end of the bytes, not to dataSize. A frame that is cut off makes Take throw.
  while (!bytes.empty()) {
    for (Samples& channel : wav.signal.channels) channel.push_back(Take<int16_t>(bytes) / kFullScale);
  }
  return wav;
}

}  // namespace zelmar
