/*
 * Reads WAV files in two ways: ReadWavLayout walks the chunks itself and only counts frames, while
 * ReadWavFile has SDL load the samples and passes them through ToSixteenBits. Neither keeps state
 * between calls or needs the other to run first. Both end in Fail for a file they cannot use, and
 * both refuse more than two channels.
 */
#include "platform/sound/WavFile.h"

#include <fstream>
#include <memory>
#include <string>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace zelmar {
namespace {

// Being noreturn, it lets ReadWavLayout end in a call to it without a return value.
[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view cause) {
  throw PlatformError(fmt::format("the sound {} cannot be read: {}", path.string(), cause));
}

// Empty if the samples cannot be converted.
std::vector<std::int16_t> ToSixteenBits(const SDL_AudioSpec& layout, const Uint8* bytes, int byteCount) {
  if (layout.format == AUDIO_S16SYS) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // An odd last byte is dropped: 7 bytes give 3 samples.
    return {samples, samples + byteCount / sizeof *samples};
  }
  // Channels and rate are the same on both sides, so only the sample format changes.
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(layout.format, layout.channels, layout.freq, AUDIO_S16SYS, layout.channels,
                         layout.freq),
      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), bytes, byteCount) != 0) return {};
  // Without the flush the stream may hold back its last samples, and the count below would miss
  // them.
  SDL_AudioStreamFlush(stream.get());

  const int available = SDL_AudioStreamAvailable(stream.get());
  std::vector<std::int16_t> samples(available / sizeof(std::int16_t));
  SDL_AudioStreamGet(stream.get(), samples.data(), available);
  return samples;
}

constexpr std::uint16_t kIntegers = 1, kReals = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
// Where an extensible header gives the real format's number.
constexpr std::size_t kExtensibleFormatAt = 24;

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first, so the first ends up lowest: 44 AC 00 00 gives 0xAC44,
  // which is 44100.
  for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

/// Holds one sample of each channel in `blockAlign` bytes.
bool IsUncompressed(std::uint16_t format) {
  return format == kIntegers || format == kReals || format == kALaw || format == kMuLaw;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail(path, "there is no such file");
  const auto take = [&file](std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // A short read gives an empty string rather than a part, which is how the loop below notices
    // the end of the file.
    return file ? bytes : std::string();
  };
  const std::string riff = take(12);
  if (riff.size() != 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0)
    Fail(path, "it is not a WAV file");

  std::string format;
  for (std::string chunk = take(8); !chunk.empty(); chunk = take(8)) {
    const std::uint32_t size = LittleEndian(std::string_view(chunk).substr(4));
    if (chunk.compare(0, 4, "fmt ") == 0) {
      format = take(size);
      if (format.size() < 16) Fail(path, "its format is cut short");
      // Chunks are padded to an even length, which their size does not count: after 17 bytes one
      // more is skipped.
      if (size % 2 == 1) file.ignore(1);
      continue;
    }
    if (chunk.compare(0, 4, "data") != 0) {
      file.ignore(size + size % 2);
      continue;
    }
    if (format.empty()) Fail(path, "its samples come before their format");
    const std::string_view fields(format);
    std::uint16_t tag = LittleEndian(fields.substr(0, 2));
    // The real tag takes bytes 24 and 25, so a header shorter than 26 bytes keeps the extensible
    // tag and counts as compressed.
    if (tag == kExtensible && fields.size() >= kExtensibleFormatAt + 2)
      tag = LittleEndian(fields.substr(kExtensibleFormatAt, 2));
    const WavLayout layout{.sampleRate = static_cast<int>(LittleEndian(fields.substr(4, 4))),
                           .channels = static_cast<int>(LittleEndian(fields.substr(2, 2))),
                           .frames = 0};
    const std::uint32_t blockAlign = LittleEndian(fields.substr(12, 2));
    if (layout.channels > 2) Fail(path, "it has more than two channels");
    // A rate beyond the range of int turns negative in the cast and is caught here too. Seconds()
    // and the divisions below need a rate and a blockAlign other than zero.
    if (layout.channels < 1 || layout.sampleRate < 1 || blockAlign == 0) Fail(path, "its format is damaged");

    const std::streamoff start = file.tellg();
    file.seekg(0, std::ios::end);
    // This comes before the test for compression, so a compressed file that is cut short throws
    // instead of giving an empty result.
    if (file.tellg() - start < static_cast<std::streamoff>(size)) Fail(path, "its samples are cut short");
    if (!IsUncompressed(tag)) return std::nullopt;
    if (size / blockAlign == 0) Fail(path, "it holds no usable samples");
    // A partial last frame is dropped: 4410 bytes at 4 bytes a frame give 1102 frames.
    return WavLayout{layout.sampleRate, layout.channels, size / blockAlign};
  }
  Fail(path, "it holds no samples");
}

SoundData ReadWavFile(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) Fail(path, "there is no such file");

  // Must be set before the load, so that SDL refuses samples that are cut short, as ReadWavLayout
  // does.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec layout;
  Uint8* bytes = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(path.c_str(), &layout, &bytes, &byteCount)) Fail(path, SDL_GetError());
  // Frees the buffer on every way out from here, including the Fail calls below.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
  if (layout.channels > 2) Fail(path, "it has more than two channels");

  SoundData sound{.sampleRate = layout.freq,
                  .channels = layout.channels,
                  .samples = ToSixteenBits(layout, bytes, static_cast<int>(byteCount))};
  // Covers a failed conversion as well as a file without a single sample.
  if (sound.samples.empty()) Fail(path, "it holds no usable samples");
  return sound;
}

}  // namespace zelmar
