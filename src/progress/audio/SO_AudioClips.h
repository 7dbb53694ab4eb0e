#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

class AudioClip;

/// Variations of one sound.
class SO_AudioClips : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_AudioClips>& type);
  /// The set named "SO_AudioClips", when there is one.
  static Ref<SO_AudioClips> Instance();

  /// Throws when the set is empty.
  Ref<AudioClip> PickAtRandom() const;

  List<Ref<AudioClip>> Audios;
};

/// Clips kept for designers; no code plays them.
class SO_AudioManager : public DataAsset {
 public:
  struct ClsAudios {
    static void Describe(TypeInfo<ClsAudios>& type);

    List<Ref<AudioClip>> TargetLocked;
  };

  static void Describe(TypeInfo<SO_AudioManager>& type);
  static Ref<SO_AudioManager> Instance();

  ClsAudios Audios;
};

}  // namespace zelmar
