/*
 * Wraps a constant Recording as a named object, loaded from a baked .wav file or built from
 * samples in memory. Sound hands out the shared pointer, so whoever copies it can keep the
 * recording beyond the life of the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "platform/Platform.h"
#include "platform/PlatformError.h"
#include "platform/sound/SoundOutput.h"

namespace zelmar {

void AudioClip::Describe(TypeInfo<AudioClip>& type) { type.ReadOnly("length", &AudioClip::Length); }

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& name) {
  // Without loudspeakers the samples are never read; with them, they are read on another thread.
  const bool heard = Engine::Get().GetPlatform().GetSound().VoiceLimit() > 0;
  try {
    return std::make_unique<AudioClip>(
        name, std::make_shared<const Recording>(Assets::BakedFolder() / "sounds" / (name + ".wav"), heard));
  } catch (const PlatformError& error) {
    // Callers get the engine's own kind of error. This covers what is thrown while the Recording
    // is constructed; an exception on another thread would not arrive here.
    throw DataError(error.what());
  }
}

AudioClip::AudioClip(std::string name, SoundData sound)
    : AudioClip(std::move(name), std::make_shared<const Recording>(std::move(sound))) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const Recording> sound)
    : m_Name(std::move(name)), m_Sound(std::move(sound)) {}

float AudioClip::Length() const { return static_cast<float>(m_Sound->Seconds()); }

}  // namespace zelmar
