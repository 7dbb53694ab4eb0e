#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class AudioSource;
class SO_AudioClips;

/// Plays combat alerts and spoken lines over one another. It lasts across scenes.
class AudioManager : public Component {
 public:
  static void Describe(TypeInfo<AudioManager>& type);
  /// Made from the template "AudioManager" when no scene has brought one.
  static Ref<AudioManager> Instance();

  /// Plays one clip of the set, if it has any.
  void PlaySfx(Ref<SO_AudioClips> clips);

  Ref<AudioSource> AudioSourceSfx() const { return _audioSourceSfx; }
  Ref<AudioSource> AudioSourceMusic() const { return _audioSourceMusic; }

  Ref<AudioSource> _audioSourceSfx;
  Ref<AudioSource> _audioSourceMusic;

 private:
  void OnCreate() override;

  static inline Ref<AudioManager> s_Instance;
};

}  // namespace zelmar
