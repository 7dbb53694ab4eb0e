/*
 * Flattens live pilots and spawners into plain value records that tests read between frames, with
 * one helper that measures how far a fighter has strayed from its patrol ground.
 */
#include "ai/FighterViews.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterMissileSystem.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {
namespace {

float OffBeat(const AIFighterCenterControlSystem& pilot) {
  const Vec3 position = pilot.Owner().Position();
  // A battle-area patrol without area settings falls through to the spawner's ring below.
  if (pilot.patrolMode == AIPatrolMode::InValidBattleArea && pilot.environmentAreaSettings) {
    const EnvironmentAreaSettings& area = *pilot.environmentAreaSettings;
    const Vec3 offset = position - area.Owner().Position();
    // The larger overshoot of the two sides wins, in world axes: 2500 off centre in x with a width
    // of 4000 gives 500, even when z is well inside.
    return std::max(std::abs(offset.x) - area.validBattleAreaWidth / 2,
                    std::abs(offset.z) - area.validBattleAreaLength / 2);
  }
  if (!pilot.AIFighterSpawner) return 0;
  // A route is a ring of this radius round its spawner.
  const Vec3 offset = position - pilot.AIFighterSpawner->Owner().Position();
  // Height is dropped: an offset of (300, 900, 400) is 500 long, so a ring of 450 gives 50.
  return Length(ProjectOnPlane(offset, kUp)) - pilot.patrolAroundSpawner_MaxDistance;
}

}  // namespace

std::vector<FighterView> ViewFighters() {
  std::vector<FighterView> views;
  for (const Ref<AIFighterCenterControlSystem>& pilot : FindComponents<AIFighterCenterControlSystem>()) {
    const SceneObject& jet = pilot->Owner();
    const auto& life = *pilot->AIFighterLifeSystem;
    const auto missiles = pilot->AIFighterMissileSystem;
    // Values follow the field order of FighterView; a fighter with no missile system counts as
    // unarmed.
    views.push_back({&jet, jet.Name(), jet.Tag(), pilot->CurrentState(),
                     static_cast<int>(pilot->difficultyMode), jet.Position(), jet.Forward(),
                     life.LifeCurrent(), life.LifeMax(), missiles && missiles->FirstLoadedMount().has_value(),
                     OffBeat(*pilot)});
  }
  return views;
}

std::vector<SpawnerView> ViewSpawners() {
  std::vector<SpawnerView> views;
  for (const Ref<AIFighterSpawner>& spawner : FindComponents<AIFighterSpawner>()) {
    // The name comes from the spawner's parent, so a spawner must have one.
    views.push_back({spawner->Owner().Parent()->Name(), spawner->CurrentRoundIndex(),
                     spawner->spawnAIFighterRoundArray.Count(), spawner->IsEnd()});
  }
  return views;
}

}  // namespace zelmar
