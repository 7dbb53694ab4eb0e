#include "progress/rewards/SO_RewardsManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "progress/audio/SoundManager.h"
#include "progress/missiles/Missiles_Data.h"

namespace zelmar {

void SO_RewardsManager::Describe(TypeInfo<SO_RewardsManager>& type) {
  type.Field("_sRMissiles_Datas", &SO_RewardsManager::_sRMissiles_Datas)
      .Field("_lRMissiles_Datas", &SO_RewardsManager::_lRMissiles_Datas)
      .Operation("AddSRMissiles", &SO_RewardsManager::AddSRMissiles)
      .Operation("AddLRMissiles", &SO_RewardsManager::AddLRMissiles);
}

Ref<SO_RewardsManager> SO_RewardsManager::Instance() { return Assets::Singleton<SO_RewardsManager>(); }

void SO_RewardsManager::AddSRMissiles(int count) {
  AddMissiles(*_sRMissiles_Datas[Prefs::GetInt(PrefKeys::SRmissileSelected)], count, "short");
}

void SO_RewardsManager::AddLRMissiles(int count) {
  AddMissiles(*_lRMissiles_Datas[Prefs::GetInt(PrefKeys::LRmissileSelected)], count, "long");
}

void SO_RewardsManager::AddMissiles(Missiles_Data& missiles, int count, std::string_view range) {
  ExtensionMethods::DebugLog(
      *this, fmt::format("Adding {} {} range missiles to the player's inventory.", count, range),
      Colors::Grey);
  missiles.leftMissiles += count;
  missiles.saveMissileValue();
  PlayRewardReceivedSfx();
}

void SO_RewardsManager::PlayRewardReceivedSfx() {
  if (SoundManager::instance) SoundManager::instance->Play(SoundManager::instance->cashButtonSfx);
}

}  // namespace zelmar
