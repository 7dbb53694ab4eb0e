#include "platform/sound/OpenAlOutput.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/Log.h"
#include "platform/PlatformError.h"

namespace zelmar {
namespace {

constexpr int kVoiceLimit = 32;
// OpenAL refuses a pitch of zero.
constexpr float kMinPitch = 0.01f;

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

class OpenAlVoice final : public Voice {
 public:
  explicit OpenAlVoice(ALuint source) : m_Source(source) {}
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;
  ~OpenAlVoice() override { alDeleteSources(1, &m_Source); }

  void Apply(const VoiceSettings& settings) override {
    alSourcef(m_Source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(m_Source, AL_PITCH, std::max(settings.pitch, kMinPitch));
    alSourcei(m_Source, AL_LOOPING, settings.loop);
    Place(settings.direction);
  }

  bool IsSounding() const override {
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

 private:
  void Place(glm::vec3 direction) {
    const float focus = std::min(glm::length(direction), 1.0f);
    const bool placed = focus > 0.0f;
    alSourcei(m_Source, AL_SOURCE_SPATIALIZE_SOFT, placed);
    // A source that surrounds more of the listener is heard from more sides.
    alSourcef(m_Source, AL_SOURCE_RADIUS, placed ? 1.0f - focus : 0.0f);
    // OpenAL's listener looks down the negative z axis.
    alSource3f(m_Source, AL_POSITION, direction.x, direction.y, -direction.z);
  }

  ALuint m_Source;
};

class OpenAlOutput final : public SoundOutput {
 public:
  OpenAlOutput(DeviceHandle device, ContextHandle context)
      : m_Device(std::move(device)), m_Context(std::move(context)) {
    alcMakeContextCurrent(m_Context.get());
    alDistanceModel(AL_NONE);
  }

  ~OpenAlOutput() override {
    for (const auto& [sound, buffer] : m_Buffers) {
      if (buffer != 0) alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
  }

  int VoiceLimit() const override { return kVoiceLimit; }

  std::unique_ptr<Voice> Start(const std::shared_ptr<const Recording>& sound, double fromSeconds,
                               const VoiceSettings& settings) override {
    const ALuint buffer = BufferOf(sound);
    if (buffer == 0) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;

    auto voice = std::make_unique<OpenAlVoice>(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
  }

 private:
  /// Zero for a recording whose samples cannot be read, which is logged once.
  ALuint BufferOf(const std::shared_ptr<const Recording>& recording) {
    const auto [entry, isNew] = m_Buffers.try_emplace(recording, 0);
    if (!isNew) return entry->second;
    std::shared_ptr<const SoundData> sound;
    try {
      sound = recording->Samples();
    } catch (const PlatformError& error) {
      LogError("{}", error.what());
      return 0;
    }
    ALuint& buffer = entry->second;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    // The device has its own copy now.
    recording->Forget();
    return buffer;
  }

  DeviceHandle m_Device;
  ContextHandle m_Context;
  /// Uploaded on first use and kept for the run, as the clips themselves are.
  std::map<std::weak_ptr<const Recording>, ALuint, std::owner_less<>> m_Buffers;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenDefaultSoundOutput() {
  DeviceHandle device(alcOpenDevice(nullptr), alcCloseDevice);
  ContextHandle context(device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext);
  if (context) return std::make_unique<OpenAlOutput>(std::move(device), std::move(context));

  LogWarning("No sound device was found; the game will be silent.");
  return std::make_unique<SilentOutput>();
}

}  // namespace zelmar
