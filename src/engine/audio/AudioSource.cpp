/*
 * Keeps a list of sounds for one source: at most one main sound, which follows the `clip` field,
 * and any number of one-shots laid over it. Both kinds enter through Start, which fetches a
 * playback from Audio. UpdateSounds drops the sounds that are over, then hands the present fields
 * on to the remaining playbacks.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

// The last part of a source's range, over which it dies away.
constexpr float kFadeFraction = 0.25f;
// A sound this close is spread out, so that passing through it does not flip it from ear to ear.
constexpr float kSpreadDistance = 1.0f;

}  // namespace

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
  // PlayOneShot is registered once per overload, with the argument types spelled out because its
  // bare address would be ambiguous.
  type.Order(kEngineOrder)
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Transient("time", &AudioSource::PlaybackTime, &AudioSource::SetPlaybackTime)
      .ReadOnly("isPlaying", &AudioSource::IsPlaying)
      .Operation("Play", &AudioSource::Play)
      .Operation<void, AudioSource, Ref<AudioClip>>("PlayOneShot", &AudioSource::PlayOneShot)
      .Operation<void, AudioSource, Ref<AudioClip>, float>("PlayOneShot", &AudioSource::PlayOneShot)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
}

Ref<AudioSource> AudioSource::PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volume) {
  if (!clip) return {};
  const Ref<SceneObject> object = Spawn(clip->Name());
  object->SetPosition(position);

  const Ref<AudioSource> source = object->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->spatialBlend = 1.0f;
  // Lets UpdateSounds destroy the object once no sound is left, which includes the case where Play
  // could start none.
  source->m_DestroyWhenOver = true;
  source->Play();
  return source;
}

void AudioSource::Play() {
  // MainSound is null once `clip` has been replaced, so a paused source given a new clip starts
  // that one instead of resuming the old.
  if (const Sound* main = MainSound(); main && main->paused) return UnPause();
  std::erase_if(m_Sounds, [](const Sound& sound) { return !sound.isOneShot; });
  Start({.clip = clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
  Start({.clip = shot, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() { m_Sounds.clear(); }

bool AudioSource::IsPlaying() const {
  // A finished sound stays in the list until the next UpdateSounds, so being over is checked here
  // too.
  return std::ranges::any_of(m_Sounds,
                             [this](const Sound& sound) { return !sound.paused && !IsOver(sound); });
}

float AudioSource::PlaybackTime() const {
  const Sound* main = MainSound();
  return main ? static_cast<float>(main->playback->Seconds()) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {
  if (const Sound* main = MainSound()) main->playback->Seek(seconds);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Start(Sound sound) {
  if (!sound.clip || !IsRunning()) return;
  sound.playback = Audio::Get().Start(*this, *sound.clip);
  // The new sound is not paused, even when the others in the list are.
  m_Sounds.push_back(std::move(sound));
}

void AudioSource::SetPaused(bool paused) {
  for (Sound& sound : m_Sounds) sound.paused = paused;
}

bool AudioSource::IsOver(const Sound& sound) const {
  return sound.playback->HasFinished() || (!sound.isOneShot && sound.clip != clip);
}

const AudioSource::Sound* AudioSource::MainSound() const {
  const auto main = std::ranges::find(m_Sounds, false, &Sound::isOneShot);
  return main == m_Sounds.end() || IsOver(*main) ? nullptr : &*main;
}

// With distances 10 and 50, the gain at 20 is 10 / 20 = 0.5; at 45 the fade of (50 - 45) / (40 *
// 0.25) = 0.5 halves 10 / 45 to about 0.11. Past the two returns minDistance is below maxDistance,
// so the divisor is positive.
float AudioSource::GainAt(float distance) const {
  if (distance <= minDistance) return 1.0f;
  if (distance >= maxDistance) return 0.0f;
  const float fade = (maxDistance - distance) / ((maxDistance - minDistance) * kFadeFraction);
  return minDistance / distance * std::min(fade, 1.0f);
}

void AudioSource::UpdateSounds(Vec3 offset, float listenerVolume, bool listenerPaused) {
  std::erase_if(m_Sounds, [this](const Sound& sound) { return IsOver(sound); });
  if (m_Sounds.empty() && m_DestroyWhenOver) Destroy(Owner());

  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  const float distance = glm::length(offset);
  const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Level() : 1.0f;
  // Muting only zeroes the gain, so the sound's time runs on and unmuting rejoins it further
  // along.
  const float level = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * group * listenerVolume;
  const float gain = level * std::lerp(1.0f, GainAt(distance), blend);

  for (const Sound& sound : m_Sounds) {
    sound.playback->paused = sound.paused || (listenerPaused && !ignoreListenerPause);
    // A looping one-shot would never be over. At blend 1 an offset of length 4 gives a direction
    // of length 1, and one of 0.5 gives 0.5. At blend 0 the direction is zero, which the mixer
    // ranks first.
    sound.playback->settings = {.gain = gain * sound.volumeScale,
                                .pitch = pitch,
                                .loop = loop && !sound.isOneShot,
                                .direction = offset * (blend / std::max(distance, kSpreadDistance))};
  }
}

}  // namespace zelmar
