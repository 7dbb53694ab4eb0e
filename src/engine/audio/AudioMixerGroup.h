#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

/// A named output that sources play through, such as the weapons or the engines, so that a whole kind of
/// sound can be made quieter or silenced at once.
class AudioMixerGroup : public DataAsset {
 public:
  static void Describe(TypeInfo<AudioMixerGroup>& type);

  /// From 0 to 1; it multiplies the volume of every source that plays through the group.
  float volume = 1.0f;
  bool mute = false;

  float Level() const;
};

}  // namespace zelmar
