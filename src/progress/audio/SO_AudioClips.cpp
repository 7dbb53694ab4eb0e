/*
 * Registers two sets of clips with the engine's reflection and finds each by type as a singleton
 * asset. A set of variations also hands out one clip by chance, drawing from a generator shared by
 * the sets.
 */
#include "progress/audio/SO_AudioClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/RunWide.h"
#include "engine/data/Assets.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {
/// Not the game's generator: which line is spoken must not change what happens.
RunWide<RandomGenerator> g_Picks;
}  // namespace

void SO_AudioClips::Describe(TypeInfo<SO_AudioClips>& type) { type.Field("Audios", &SO_AudioClips::Audios); }

Ref<SO_AudioClips> SO_AudioClips::Instance() { return Assets::Singleton<SO_AudioClips>(); }

void SO_AudioManager::ClsAudios::Describe(TypeInfo<ClsAudios>& type) {
  type.Field("TargetLocked", &ClsAudios::TargetLocked);
}

void SO_AudioManager::Describe(TypeInfo<SO_AudioManager>& type) {
  type.Field("Audios", &SO_AudioManager::Audios);
}

Ref<SO_AudioManager> SO_AudioManager::Instance() { return Assets::Singleton<SO_AudioManager>(); }

// The last pick is not kept, so the same clip may come up twice running.
Ref<AudioClip> SO_AudioClips::PickAtRandom() const { return Audios[g_Picks->Range(0, Audios.Count())]; }

}  // namespace zelmar
