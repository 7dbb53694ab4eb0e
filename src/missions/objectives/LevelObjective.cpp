/*
 * Invokes its event whenever it is enabled, and at the start switches off the tagged jets of both
 * sides.
 */
#include "missions/objectives/LevelObjective.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/run/Constants.h"
#include "missions/objectives/Presence.h"

namespace zelmar {

void LevelObjective::Describe(TypeInfo<LevelObjective>& type) {
  type.Field("levelObjective", &LevelObjective::levelObjective)
      .Field("EnemyJets", &LevelObjective::EnemyJets)
      .Field("AllyJets", &LevelObjective::AllyJets);
}

void LevelObjective::OnStart() {
  EnemyJets = FindAllWithTag(Tags::Enemy);
  AllyJets = FindAllWithTag(Tags::Ally);
  // Nothing in this class switches them on again; the two lists keep them within reach of other
  // code.
  SetAllActive(AllyJets, false);
  SetAllActive(EnemyJets, false);
}

}  // namespace zelmar
