/*
 * Checks two lists of targets in each frame, its own and the enemies found by tag, and raises its
 * event once each list has a target missing.
 */
#include "missions/objectives/LevelComplete.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/run/Constants.h"
#include "missions/objectives/Presence.h"

namespace zelmar {

void LevelComplete::Describe(TypeInfo<LevelComplete>& type) {
  type.Field("toBeDestroyed_First", &LevelComplete::toBeDestroyed_First)
      .Field("levelCompleteEvents", &LevelComplete::levelCompleteEvents)
      .Field("after_activeInHierarchy", &LevelComplete::after_activeInHierarchy)
      .Field("first_activeInHierarchy", &LevelComplete::first_activeInHierarchy)
      .Operation("updateList", &LevelComplete::updateList);
}

void LevelComplete::updateList() { toBeDestoyed_After = FindAllWithTag(Tags::Enemy); }

void LevelComplete::OnFrame() {
  after_activeInHierarchy = AllPresent(toBeDestoyed_After);
  first_activeInHierarchy = AllPresent(toBeDestroyed_First);
  // An empty list counts as all present, so a scene without enemies holds the event back. The flag
  // is set before the event, so a listener cannot cause a second one.
  if (lvlCompletedPanelShown || first_activeInHierarchy || after_activeInHierarchy) return;
  lvlCompletedPanelShown = true;
  levelCompleteEvents.Invoke();
}

}  // namespace zelmar
