#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

class AudioClip;

/// Variations of one sound.
class SO_AudioClips : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_AudioClips>& type);

  /// Throws when the set is empty.
  Ref<AudioClip> PickAtRandom() const;

  List<Ref<AudioClip>> Audios;
};

}  // namespace zelmar
