#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioSource;
class SO_AudioClips;

/// Plays one clip of a set each time that it is enabled.
class PlayRandomAudio : public Component {
 public:
  static void Describe(TypeInfo<PlayRandomAudio>& type);

  /// The audio manager's when unset.
  Ref<AudioSource> _audioSource;
  Ref<SO_AudioClips> _soAudioclips;

 private:
  void OnEnable() override;
};

}  // namespace zelmar
