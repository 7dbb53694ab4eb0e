/*
 * Reduces a group's reflected volume and mute to one level.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void AudioMixerGroup::Describe(TypeInfo<AudioMixerGroup>& type) {
  type.Field("volume", &AudioMixerGroup::volume).Field("mute", &AudioMixerGroup::mute);
}

// Muting leaves `volume` untouched, so lifting it restores the old level.
float AudioMixerGroup::Level() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace zelmar
