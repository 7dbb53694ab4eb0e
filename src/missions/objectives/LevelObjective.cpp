#include "missions/objectives/LevelObjective.h"

#include "engine/reflection/TypeInfo.h"
#include "missions/flow/MissionManager.h"

namespace zelmar {

void LevelObjective::Describe(TypeInfo<LevelObjective>& type) {
  type.Field("levelObjective", &LevelObjective::levelObjective);
}

void LevelObjective::OnStart() { MissionManager::DestroyEnemyAndAllyJets(); }

}  // namespace zelmar
