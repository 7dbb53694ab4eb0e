/*
 * Registers the fields of the level and survival tables under their members' own names, so that
 * the data can be filled in from outside the code. There is no other logic here: a field missing
 * from these lists is simply unknown to the type information.
 */
#include "missions/levels/Levels.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Levels::Describe(TypeInfo<Levels>& type) {
  type.Field("levelNumber", &Levels::levelNumber)
      .Field("levelName", &Levels::levelName)
      .Field("description", &Levels::description)
      .Field("_originalDescription", &Levels::_originalDescription)
      .Field("completionReward", &Levels::completionReward)
      .Field("levelXp", &Levels::levelXp)
      .Field("hasCheckPoint", &Levels::hasCheckPoint)
      .Field("enemyJetHP", &Levels::enemyJetHP)
      .Field("enemyJetCruisingSpeed", &Levels::enemyJetCruisingSpeed)
      .Field("enemyJetMaxSpeed", &Levels::enemyJetMaxSpeed)
      .Field("enemyJetCollideLossPercent", &Levels::enemyJetCollideLossPercent)
      .Field("allyJetHP", &Levels::allyJetHP)
      .Field("allyJetCruisingSpeed", &Levels::allyJetCruisingSpeed)
      .Field("allyJetMaxSpeed", &Levels::allyJetMaxSpeed)
      .Field("allyJetCollideLossPercent", &Levels::allyJetCollideLossPercent)
      .Field("Hangar", &Levels::Hangar)
      .Field("LevelType", &Levels::LevelType)
      .Field("IsCheckForGroundDanger", &Levels::IsCheckForGroundDanger)
      .Field("MinGroundDangerHeight", &Levels::MinGroundDangerHeight);
}

// Unlike a level, a wave pays for each kill instead of for completion, and has no allies and no
// loss on collision.
void SurvivalProperties::WaveData::Describe(TypeInfo<WaveData>& type) {
  type.Field("enemyJetHP", &WaveData::enemyJetHP)
      .Field("enemyJetCruisingSpeed", &WaveData::enemyJetCruisingSpeed)
      .Field("enemyJetMaxSpeed", &WaveData::enemyJetMaxSpeed)
      .Field("cashPerKill", &WaveData::cashPerKill)
      .Field("xpPerKill", &WaveData::xpPerKill);
}

// `wave` holds `WaveData` entries, whose own fields are registered separately above, so a new wave
// value has to be added there.
void SurvivalProperties::Describe(TypeInfo<SurvivalProperties>& type) {
  type.Field("number", &SurvivalProperties::number)
      .Field("survival_level_name", &SurvivalProperties::survival_level_name)
      .Field("description", &SurvivalProperties::description)
      .Field("wave", &SurvivalProperties::wave);
}

}  // namespace zelmar
