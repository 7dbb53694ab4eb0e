/*
 * Gives static access to the volume and pause that the Audio system holds, and keeps its list of
 * enabled listeners.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void AudioListener::Describe(TypeInfo<AudioListener>& type) {
  type.Order(kEngineOrder)
      .Operation("SetVolume", &AudioListener::SetVolume)
      .Operation("SetPaused", &AudioListener::SetPaused);
}

float AudioListener::Volume() { return Audio::Get().m_Volume; }

// Out-of-range values are clamped, so 1.5 is stored as 1.
void AudioListener::SetVolume(float volume) { Audio::Get().m_Volume = std::clamp(volume, 0.0f, 1.0f); }

bool AudioListener::IsPaused() { return Audio::Get().m_Paused; }

void AudioListener::SetPaused(bool paused) { Audio::Get().m_Paused = paused; }

// Added at the back, where Audio looks for the ears. Disabling that listener hands hearing back to
// the one enabled before it.
void AudioListener::OnEnable() { Audio::Get().m_Listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(Audio::Get().m_Listeners, this); }

}  // namespace zelmar
