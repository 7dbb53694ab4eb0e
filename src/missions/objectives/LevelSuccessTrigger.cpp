/*
 * Counts in each frame the targets that are gone and raises its event when they reach the number
 * taken at the start.
 */
#include "missions/objectives/LevelSuccessTrigger.h"

#include "engine/reflection/TypeInfo.h"
#include "missions/objectives/Presence.h"

namespace zelmar {

void LevelSuccessTrigger::Describe(TypeInfo<LevelSuccessTrigger>& type) {
  type.Field("ToDestroy", &LevelSuccessTrigger::ToDestroy)
      .Field("totalGameObjs", &LevelSuccessTrigger::totalGameObjs)
      .Field("toDo", &LevelSuccessTrigger::toDo);
}

void LevelSuccessTrigger::OnFrame() {
  // Without this test an empty list would succeed at once, as 0 is not less than 0.
  if (gameEnded || totalGameObjs == 0) return;
  if (std::ranges::count_if(ToDestroy, [](Ref<SceneObject> target) { return !IsPresent(target); }) <
      totalGameObjs)
    return;
  gameEnded = true;
  toDo.Invoke();
}

}  // namespace zelmar
