#include "missions/objectives/LevelSuccessTrigger.h"

#include "engine/reflection/TypeInfo.h"
#include "missions/objectives/Presence.h"

namespace zelmar {

void LevelSuccessTrigger::Describe(TypeInfo<LevelSuccessTrigger>& type) {
  type.Field("ToDestroy", &LevelSuccessTrigger::ToDestroy).Field("toDo", &LevelSuccessTrigger::toDo);
}

void LevelSuccessTrigger::OnFrame() {
  if (gameEnded || ToDestroy.empty() || !NonePresent(ToDestroy)) return;
  gameEnded = true;
  toDo.Invoke();
}

}  // namespace zelmar
