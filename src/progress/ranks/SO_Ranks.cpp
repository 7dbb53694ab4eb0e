/*
 * Registers the fields of the rank data types with the reflection system under string names and
 * turns an amount of experience into a rank number. Each asset type gets its shared instance from
 * Assets by type alone. A rank's number is not stored: it is the place of its entry in the list
 * that SO_Ranks holds, so the order of that list matters.
 */
#include "progress/ranks/SO_Ranks.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

void ClsRank::Describe(TypeInfo<ClsRank>& type) {
  type.Field("Rank", &ClsRank::Rank)
      .Field("Description", &ClsRank::Description)
      .Field("XpRequired", &ClsRank::XpRequired)
      .Field("MaxXp", &ClsRank::MaxXp)
      .Field("RankSprite", &ClsRank::RankSprite);
}

void ClsAchievement::Describe(TypeInfo<ClsAchievement>& type) {
  type.Field("LevelUp", &ClsAchievement::LevelUp)
      .Field("SeasonedPilot", &ClsAchievement::SeasonedPilot)
      .Field("SkiesConqueror", &ClsAchievement::SkiesConqueror)
      .Field("EliteAviator", &ClsAchievement::EliteAviator);
}

// The threshold is held twice, here and inside _clsRank; SO_Ranks::RankOf reads only the one in
// _clsRank.
void SO_Rank::Describe(TypeInfo<SO_Rank>& type) {
  type.Field("_clsRank", &SO_Rank::_clsRank)
      .Field("_rank", &SO_Rank::_rank)
      .Field("_description", &SO_Rank::_description)
      .Field("_xpRequired", &SO_Rank::_xpRequired)
      .Field("_rankSprite", &SO_Rank::_rankSprite)
      .Field("ClsAchievement", &SO_Rank::ClsAchievement);
}

Ref<SO_Rank> SO_Rank::Instance() { return Assets::Singleton<SO_Rank>(); }

void SO_PlayerXp::Describe(TypeInfo<SO_PlayerXp>& type) {
  type.Field("_rank", &SO_PlayerXp::_rank)
      .Field("_description", &SO_PlayerXp::_description)
      .Field("_xpRequired", &SO_PlayerXp::_xpRequired)
      .Field("_rankSprite", &SO_PlayerXp::_rankSprite);
}

Ref<SO_PlayerXp> SO_PlayerXp::Instance() { return Assets::Singleton<SO_PlayerXp>(); }

void SO_Ranks::Describe(TypeInfo<SO_Ranks>& type) {
  // SoRanks exposes the same list as _soRanks, not a second one.
  type.Field("_soRanks", &SO_Ranks::_soRanks)
      .Field("_soXps", &SO_Ranks::_soXps)
      .ReadOnly("SoRanks", &SO_Ranks::SoRanks);
}

Ref<SO_Ranks> SO_Ranks::Instance() { return Assets::Singleton<SO_Ranks>(); }

int SO_Ranks::RankOf(int xp) const {
  int rank = 0;
  // The scan doesn't stop at the first rank out of reach, so the last match wins, which is the
  // highest rank only while thresholds ascend. With thresholds 0, 500 and 1250, 600 xp gives 2; an
  // empty list gives 0.
  for (int i = 0; i < _soRanks.Count(); ++i) {
    if (_soRanks[i]->_clsRank.XpRequired <= xp) rank = i + 1;
  }
  return rank;
}

void SO_PlayerRanks::Describe(TypeInfo<SO_PlayerRanks>& type) {
  type.Field("_soPlayerRanks", &SO_PlayerRanks::_soPlayerRanks)
      .Field("_soPlayerXps", &SO_PlayerRanks::_soPlayerXps);
}

Ref<SO_PlayerRanks> SO_PlayerRanks::Instance() { return Assets::Singleton<SO_PlayerRanks>(); }

}  // namespace zelmar
