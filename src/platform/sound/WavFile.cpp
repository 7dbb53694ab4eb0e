#include "platform/sound/WavFile.h"

#include <memory>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace zelmar {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view cause) {
  throw PlatformError(fmt::format("the sound {} cannot be read: {}", path.string(), cause));
}

// Empty if the samples cannot be converted.
std::vector<std::int16_t> ToSixteenBits(const SDL_AudioSpec& layout, const Uint8* bytes, int byteCount) {
  if (layout.format == AUDIO_S16SYS) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {samples, samples + byteCount / sizeof *samples};
  }
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(layout.format, layout.channels, layout.freq, AUDIO_S16SYS, layout.channels,
                         layout.freq),
      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), bytes, byteCount) != 0) return {};
  SDL_AudioStreamFlush(stream.get());

  const int available = SDL_AudioStreamAvailable(stream.get());
  std::vector<std::int16_t> samples(available / sizeof(std::int16_t));
  SDL_AudioStreamGet(stream.get(), samples.data(), available);
  return samples;
}

}  // namespace

SoundData ReadWavFile(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) Fail(path, "there is no such file");

  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec layout;
  Uint8* bytes = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(path.c_str(), &layout, &bytes, &byteCount)) Fail(path, SDL_GetError());
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
  if (layout.channels > 2) Fail(path, "it has more than two channels");

  SoundData sound{.sampleRate = layout.freq,
                  .channels = layout.channels,
                  .samples = ToSixteenBits(layout, bytes, static_cast<int>(byteCount))};
  if (sound.samples.empty()) Fail(path, "it holds no usable samples");
  return sound;
}

}  // namespace zelmar
