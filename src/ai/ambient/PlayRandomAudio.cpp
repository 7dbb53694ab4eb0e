/*
 * Plays a random clip from _soAudioclips whenever the component is enabled, so switching the
 * object on is the trigger.
 */
#include "ai/ambient/PlayRandomAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"

namespace zelmar {

void PlayRandomAudio::Describe(TypeInfo<PlayRandomAudio>& type) {
  type.Field("_audioSource", &PlayRandomAudio::_audioSource)
      .Field("_soAudioclips", &PlayRandomAudio::_soAudioclips);
}

void PlayRandomAudio::OnEnable() {
  // The manager's source is stored, so later enables use it without asking again.
  if (!_audioSource) _audioSource = AudioManager::Instance()->_audioSourceSfx;
  _audioSource->PlayOneShot(_soAudioclips->PickAtRandom());
}

}  // namespace zelmar
