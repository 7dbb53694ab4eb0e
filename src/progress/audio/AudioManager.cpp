/*
 * Keeps one shared AudioManager in s_Instance, which is set either by Instance when it is first
 * asked for or by OnCreate when a component appears. PlaySfx plays on the effects source of
 * whichever object it is called on.
 */
#include "progress/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "progress/audio/SO_AudioClips.h"

namespace zelmar {
namespace {
constexpr const char* kTemplate = "AudioManager";
}

void AudioManager::Describe(TypeInfo<AudioManager>& type) {
  type.Field("_audioSourceSfx", &AudioManager::_audioSourceSfx)
      .Field("_audioSourceMusic", &AudioManager::_audioSourceMusic)
      .ReadOnly("AudioSourceSfx", &AudioManager::AudioSourceSfx)
      .ReadOnly("AudioSourceMusic", &AudioManager::AudioSourceMusic)
      .Operation("PlaySfx", &AudioManager::PlaySfx);
}

Ref<AudioManager> AudioManager::Instance() {
  if (!s_Instance) s_Instance = FindComponent<AudioManager>();
  // The new object is picked up through s_Instance, which its OnCreate sets. Without a template
  // the result stays empty, so callers must be ready for that.
  if (!s_Instance && Assets::Get().FindTemplateDescription(kTemplate))
    Instantiate(Assets::Template(kTemplate));
  return s_Instance;
}

void AudioManager::OnCreate() {
  // A second manager removes itself and never reaches KeepAcrossScenes. One that Instance has
  // already found equals s_Instance and carries on.
  if (s_Instance && s_Instance != this) return Destroy(this);
  s_Instance = this;
  Owner().KeepAcrossScenes();
}

void AudioManager::PlaySfx(Ref<SO_AudioClips> clips) {
  // A missing source, a missing set or an empty set plays nothing, and PickAtRandom is not asked
  // to choose from an empty set.
  if (_audioSourceSfx && clips && !clips->Audios.empty()) _audioSourceSfx->PlayOneShot(clips->PickAtRandom());
}

}  // namespace zelmar
