#include "engine/audio/AudioClip.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "platform/PlatformError.h"
#include "platform/sound/WavFile.h"

namespace zelmar {

void AudioClip::Describe(TypeInfo<AudioClip>& type) { type.ReadOnly("length", &AudioClip::Length); }

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& name) {
  try {
    return std::make_unique<AudioClip>(name, ReadWavFile(Assets::BakedFolder() / "sounds" / (name + ".wav")));
  } catch (const PlatformError& error) {
    throw DataError(error.what());
  }
}

AudioClip::AudioClip(std::string name, SoundData sound)
    : m_Name(std::move(name)), m_Sound(std::make_shared<const SoundData>(std::move(sound))) {}

float AudioClip::Length() const { return static_cast<float>(m_Sound->Seconds()); }

}  // namespace zelmar
