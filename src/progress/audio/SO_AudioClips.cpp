#include "progress/audio/SO_AudioClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/RunWide.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {
/// Not the game's generator: which line is spoken must not change what happens.
RunWide<RandomGenerator> g_Picks;
}  // namespace

void SO_AudioClips::Describe(TypeInfo<SO_AudioClips>& type) { type.Field("Audios", &SO_AudioClips::Audios); }

Ref<AudioClip> SO_AudioClips::PickAtRandom() const { return Audios[g_Picks->Range(0, Audios.Count())]; }

}  // namespace zelmar
