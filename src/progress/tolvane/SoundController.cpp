#include "progress/tolvane/SoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

// Clips are named by their path, "rewards/spin_tuk"; the windows ask for "spin_tuk".
std::string ShortName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void SoundController::Describe(TypeInfo<SoundController>& type) {
  type.Field("AudioListenerObject", &SoundController::AudioListenerObject)
      .Field("sounds", &SoundController::sounds)
      .Operation("PlaySoundEffect", &SoundController::PlaySoundEffect)
      .Operation("PlaySound", &SoundController::PlaySound)
      .Operation("GetSoundByName", &SoundController::GetSoundByName)
      .Operation("StopSound", &SoundController::StopSound)
      .Operation("StopAllSounds", &SoundController::StopAllSounds)
      .Operation("GetAudioSource", &SoundController::GetAudioSource);
}

void SoundController::OnCreate() {
  instance = this;
  for (const Ref<AudioClip>& clip : sounds) {
    if (clip && !clip->Name().empty()) _soundsMap[ShortName(clip->Name())] = clip;
  }
  const Ref<SceneObject> carrier = Carrier();
  for (int n = 0; n < kSlotCount; ++n) {
    const Ref<AudioSource> slot = carrier->AddComponent<AudioSource>();
    slot->playOnEnable = false;
    audioSourceSlots.push_back(slot);
  }
  audioSlotIndex = -1;
}

Ref<AudioSource> SoundController::PlaySoundEffect(const std::string& name, float volume, bool loop) {
  if (name.empty()) return nullptr;
  return PlaySound(GetSoundByName(name), volume, loop);
}

Ref<AudioSource> SoundController::PlaySound(Ref<AudioClip> clip, float volume, bool loop) {
  if (!clip) return nullptr;
  audioSlotIndex = (audioSlotIndex + 1) % kSlotCount;
  const Ref<AudioSource> slot = audioSourceSlots[audioSlotIndex];
  slot->Stop();
  slot->clip = clip;
  slot->loop = loop;
  slot->volume = volume;
  slot->Play();
  return slot;
}

Ref<AudioClip> SoundController::GetSoundByName(const std::string& name) const {
  const auto found = _soundsMap.find(name);
  return found == _soundsMap.end() ? nullptr : found->second;
}

void SoundController::StopSound(Ref<AudioSource> source) {
  if (source) source->Stop();
}

Ref<SceneObject> SoundController::Carrier() const {
  return AudioListenerObject ? AudioListenerObject : Ref<SceneObject>(&Owner());
}

// Every source on the carrier counts, not only the three slots.
void SoundController::StopAllSounds() {
  for (const Ref<AudioSource>& source : Carrier()->GetComponents<AudioSource>()) {
    if (source->clip && source->IsPlaying()) source->Stop();
  }
}

Ref<AudioSource> SoundController::GetAudioSource(const std::string& name) const {
  const Ref<AudioClip> clip = GetSoundByName(name);
  for (const Ref<AudioSource>& source : Carrier()->GetComponents<AudioSource>()) {
    if (source->clip == clip) return source;
  }
  return nullptr;
}

}  // namespace zelmar
