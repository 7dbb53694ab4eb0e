#pragma once

#include <map>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioClip;
class AudioSource;

/// The reward windows' own sound effects, played by name on three sources in turn.
class SoundController : public Component {
 public:
  static void Describe(TypeInfo<SoundController>& type);

  /// Nothing for an empty or unknown name.
  Ref<AudioSource> PlaySoundEffect(const std::string& name, float volume, bool loop);
  Ref<AudioSource> PlaySound(Ref<AudioClip> clip, float volume, bool loop);
  Ref<AudioClip> GetSoundByName(const std::string& name) const;
  static void StopSound(Ref<AudioSource> source);
  void StopAllSounds();
  Ref<AudioSource> GetAudioSource(const std::string& name) const;

  static inline Ref<SoundController> instance;

  /// Carries the sources.
  Ref<SceneObject> AudioListenerObject;
  List<Ref<AudioClip>> sounds;

 private:
  static constexpr int kSlotCount = 3;

  void OnCreate() override;
  Ref<SceneObject> Carrier() const;

  List<Ref<AudioSource>> audioSourceSlots;
  std::map<std::string, Ref<AudioClip>> _soundsMap;
  int audioSlotIndex = -1;
};

}  // namespace zelmar
