/*
 * Each update places the ears, gives every tracked source its position relative to them, and then
 * lets the mixer produce sound from the result. A source joins the list when it starts a sound and
 * leaves once it has none.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Audio::Update(double realSeconds, SoundOutput& output, bool suspended) {
  FollowListener();
  std::erase_if(m_Sources, [this](const Ref<AudioSource>& source) {
    if (!source) return true;
    // Turning the offset by the inverse of the ears' rotation expresses it in the listener's own
    // axes.
    source->UpdateSounds(m_WorldToEar * (source->Owner().Position() - m_EarPosition), m_Volume, m_Paused);
    source->m_Tracked = !source->m_Sounds.empty();
    return !source->m_Tracked;
  });
  m_Mixer.Mix(realSeconds, output, suspended);
}

std::shared_ptr<Playback> Audio::Start(AudioSource& source, const AudioClip& clip) {
  // The flag keeps a source from being listed twice when it starts several sounds.
  if (!std::exchange(source.m_Tracked, true)) m_Sources.emplace_back(source);
  return m_Mixer.Start(clip.Sound());
}

void Audio::FollowListener() {
  if (m_Listeners.empty()) return;
  const SceneObject& ears = m_Listeners.back()->Owner();
  m_EarPosition = ears.Position();
  m_WorldToEar = Inverse(ears.Rotation());
}

}  // namespace zelmar
