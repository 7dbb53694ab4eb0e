/*
 * Runs a level in stages: it counts destroyed targets, and when the count is complete either
 * switches on the next objects or makes the parents hittable. In the second case OnFrame waits
 * until no parent is present before it brings on the next objects.
 */
#include "missions/objectives/SpawnSequencer.h"

#include "ai/units/AIFighterLifeSystem.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/run/Constants.h"
#include "missions/objectives/Presence.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

void SpawnSequencer::Describe(TypeInfo<SpawnSequencer>& type) {
  type.Field("childs", &SpawnSequencer::childs)
      .Field("_remoteConfigTargets", &SpawnSequencer::_remoteConfigTargets)
      .Field("Parent", &SpawnSequencer::Parent)
      .Field("changeParentTag", &SpawnSequencer::changeParentTag)
      .Field("parentTagToAlly", &SpawnSequencer::parentTagToAlly)
      .Field("toSpawn", &SpawnSequencer::toSpawn)
      .Field("_onAllTargetsDestroyed", &SpawnSequencer::_onAllTargetsDestroyed)
      .Field("totalTargetsDestroyed", &SpawnSequencer::totalTargetsDestroyed)
      .Field("allTargetsDestroyed", &SpawnSequencer::allTargetsDestroyed)
      .Field("ParentActiveInHierarchy", &SpawnSequencer::ParentActiveInHierarchy)
      .Operation("TargetDestroyed", &SpawnSequencer::TargetDestroyed);
}

void SpawnSequencer::OnStart() {
  totalTargets = childs.Count();
  if (DB_Firebase::Instance()->Data.IsShowAllLevelEnemies) {
    // With 4 childs and 2 remote targets the count must reach 6. When the setting is off, the
    // remote ones do not count.
    totalTargets += _remoteConfigTargets.Count();
    SetAllActive(_remoteConfigTargets, true);
  }
  if (changeParentTag) SetParentsHittable(false);
  SetAllActive(toSpawn, false);
}

void SpawnSequencer::TargetDestroyed() {
  ++totalTargetsDestroyed;
  TargetsDestroyed();
}

void SpawnSequencer::TargetsDestroyed() {
  // The match has to be exact. With no targets at all, TargetDestroyed goes straight to 1 and
  // misses the 0, so only a direct call of TargetsDestroyed moves on.
  if (allTargetsDestroyed || totalTargetsDestroyed != totalTargets) return;
  allTargetsDestroyed = true;
  _onAllTargetsDestroyed.InvokeGuarded();
  // ParentTagChanged stays false on this path, so OnFrame never spawns anything.
  if (!changeParentTag) return SetAllActive(toSpawn, true);

  for (const Ref<SceneObject>& parent : Parent) {
    if (parent) parent->SetTag(parentTagToAlly ? Tags::Ally : Tags::Enemy);
  }
  SetParentsHittable(true);
  ParentTagChanged = true;
}

void SpawnSequencer::OnFrame() {
  ParentActiveInHierarchy = !NonePresent(Parent);
  // An empty Parent list counts as gone, so the spawn then follows in the next frame.
  if (allSpawnedOnce || !ParentTagChanged || ParentActiveInHierarchy) return;
  SetAllActive(toSpawn, true);
  // Without this flag, objects that were switched off later would be switched on again in each
  // frame.
  allSpawnedOnce = true;
}

void SpawnSequencer::SetParentsHittable(bool hittable) {
  for (const Ref<SceneObject>& parent : Parent) {
    if (!parent) continue;
    if (const Ref<Collider> collider = parent->GetComponent<Collider>()) collider->SetEnabled(hittable);
    if (const auto life = parent->GetComponent<AIFighterLifeSystem>()) life->ToggleColliders(hittable);
  }
}

}  // namespace zelmar
