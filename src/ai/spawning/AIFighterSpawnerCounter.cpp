/*
 * Polls the spawners of one side and raises an event the first time that all of them have ended.
 * The list is gathered once, at the start, so spawners that appear later are not waited for.
 */
#include "ai/spawning/AIFighterSpawnerCounter.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "missions/managers/GameManager.h"
#include "platform/Log.h"

namespace zelmar {

void AIFighterSpawnerCounter::Describe(TypeInfo<AIFighterSpawnerCounter>& type) {
  using Self = AIFighterSpawnerCounter;
  type.Field("faction", &Self::faction).Field("allSpawnerRoundIsEndEvent", &Self::allSpawnerRoundIsEndEvent);
}

void AIFighterSpawnerCounter::OnStart() {
  m_SpawnerList = FindComponents<AIFighterSpawner>();
  std::erase_if(m_SpawnerList, [this](Ref<AIFighterSpawner> spawner) { return spawner->faction != faction; });
}

void AIFighterSpawnerCounter::OnFrame() {
  // An empty list counts as ended, so a side without spawners passes this test on the first frame.
  if (m_AllSpawnerRoundIsEndEventLock || !std::ranges::all_of(m_SpawnerList, &AIFighterSpawner::IsEnd))
    return;
  if (GameManager::Instance) {
    // Only these modes end with the last round: the survival mode counts its own waves.
    const int mode = GameManager::Instance->selectedMode;
    // Returns with the lock still open, so the check is repeated on later frames.
    if (mode != zModes::Campaign && mode != zModes::SeaOffensive && mode != zModes::OneVsOne) return;
    ExtensionMethods::DebugLog(*this, "Campaign-SeaOffensive-OneVsOne is invoked", Colors::Grey);
  } else if (Is::DebugBuild()) {
    LogInfo("Surv is invoked");
  }
  // Locked before the event is raised, so nothing a listener does can raise it a second time from
  // here.
  m_AllSpawnerRoundIsEndEventLock = true;
  allSpawnerRoundIsEndEvent.Invoke();
}

}  // namespace zelmar
