/*
 * Does its work on entry: effects and the death sequence at once, then two delayed calls, one to
 * count the kill and one to remove the wreck. Their order rests on the pilot's delay settings
 * alone.
 */
#include "ai/states/AIFighterDieState.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "engine/scene/World.h"
#include "framework/calls/Delay.h"
#include "framework/run/Is.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

// Both death events are raised with or without a spawner; only the round's count depends on one.
void CountKill(AIFighterCenterControlSystem& pilot) {
  if (pilot.AIFighterSpawner) --pilot.AIFighterSpawner->CurrentRoundFighterNum;
  pilot.AIFighterLifeSystem->deathEventFromSpawner.Invoke();
  pilot.AIFighterLifeSystem->deathEventFromSelf.Invoke();
}

void RemoveWreck(AIFighterCenterControlSystem& pilot, bool spawned) {
  if (spawned) {
    pilot.Recycle();
  } else {
    Destroy(pilot.Owner());
  }
  pilot.AIFighterLifeSystem->PlayUnitDestroyEffect();
}

}  // namespace

void AIFighterDieState::OnEnter() {
  if (Is::DebugBuild()) LogError("OnEnter()");
  m_AIFighterCenterControlSystem.AIFighterLifeSystem->PlayUnitDieEffect();
  m_AIFighterCenterControlSystem.PlayDeathSequence();

  const Ref pilot(&m_AIFighterCenterControlSystem);
  // Read once at death, so the choice of delay and the later choice between recycling and
  // destroying agree even if the pilot's spawner reference changes meanwhile.
  const bool spawned = bool(m_AIFighterCenterControlSystem.AIFighterSpawner);
  const float countDelay = spawned ? m_AIFighterCenterControlSystem._delayBeforeRagdoll
                                   : m_AIFighterCenterControlSystem._delayBeforeCountAsKill;
  Delay::Method_Tocsa([pilot] { CountKill(*pilot); }, countDelay, Jet());
  Delay::Method_Tocsa([pilot, spawned] { RemoveWreck(*pilot, spawned); },
                      m_AIFighterCenterControlSystem._delayBeforeDestroy, Jet());
}

}  // namespace zelmar
