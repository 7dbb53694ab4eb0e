#include "missions/objectives/LevelComplete.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/run/Constants.h"
#include "missions/objectives/Presence.h"

namespace zelmar {

void LevelComplete::Describe(TypeInfo<LevelComplete>& type) {
  type.Field("toBeDestroyed_First", &LevelComplete::toBeDestroyed_First)
      .Field("levelCompleteEvents", &LevelComplete::levelCompleteEvents)
      .Operation("updateList", &LevelComplete::updateList);
}

void LevelComplete::updateList() { toBeDestoyed_After = FindAllWithTag(Tags::Enemy); }

void LevelComplete::OnFrame() {
  if (lvlCompletedPanelShown || AllPresent(toBeDestroyed_First) || AllPresent(toBeDestoyed_After)) return;
  lvlCompletedPanelShown = true;
  levelCompleteEvents.Invoke();
}

}  // namespace zelmar
