/*
 * Registers the cloud save and achievement methods of GamesAccount for reflection, so that
 * SO_GPGSManager and GPGS offer the same operations under the same names. One template holds the
 * list and is instantiated at the end for both classes. Nothing is run here: each entry only pairs
 * a name with a member pointer.
 */
#include "services/games/GamesAccountOperations.h"

#include "engine/reflection/TypeInfo.h"
#include "services/games/SO_GPGSManager.h"
#include "services/legacy/GPGS.h"

namespace zelmar {

// The constraint has to match the header's declaration. With a different one this would be a
// separate template, and the declared one would have no definition.
template <class T>
requires std::derived_from<T, GamesAccount>
void DescribeGamesAccount(TypeInfo<T>& type) {
  // The names are plain strings, so renaming a method doesn't rename its operation. A method added
  // to GamesAccount isn't offered until it is listed here; ReportRank and ReportLeaderboards, for
  // example, are not.
  type.Field("isSaving", &T::isSaving)
      .Operation("SignOut", &T::SignOut)
      .Operation("SaveAndLoad", &T::SaveAndLoad)
      .Operation("SaveToCloud", &T::SaveToCloud)
      .Operation("LoadFromCloud", &T::LoadFromCloud)
      .Operation("GetString", &T::GetString)
      .Operation("TraverseArray", &T::TraverseArray)
      .Operation("RookiePilotAchievement", &T::RookiePilotAchievement)
      .Operation("AcePilotAchievement", &T::AcePilotAchievement)
      .Operation("NavaCommanderAchievement", &T::NavaCommanderAchievement)
      .Operation("SurvivalistAchievement", &T::SurvivalistAchievement)
      .Operation("WaveWarriorAchievement", &T::WaveWarriorAchievement)
      .Operation("JetForceCommanderAchievement", &T::JetForceCommanderAchievement)
      .Operation("UnstoppableAchievement", &T::UnstoppableAchievement)
      .Operation("PerfectScoreAchievement", &T::PerfectScoreAchievement)
      .Operation("AirSuperiorityAchievement", &T::AirSuperiorityAchievement)
      .Operation("EliteSquadronAchievement", &T::EliteSquadronAchievement)
      .Operation("LevelUpAchievement", &T::LevelUpAchievement)
      .Operation("SeasonedPilotAchievement", &T::SeasonedPilotAchievement)
      .Operation("SkiesConquerorAchievement", &T::SkiesConquerorAchievement)
      .Operation("EliteAviatorAchievement", &T::EliteAviatorAchievement)
      .Operation("ExpereinceHunterAchievement", &T::ExpereinceHunterAchievement)
      .Operation("XpCollectorAchievement", &T::XpCollectorAchievement)
      .Operation("SkyEntusiastAchievement", &T::SkyEntusiastAchievement)
      .Operation("SkyLegendAchievement", &T::SkyLegendAchievement)
      .Operation("AerialApprenticeAchievement", &T::AerialApprenticeAchievement)
      .Operation("WingCommanderAchievement", &T::WingCommanderAchievement)
      .Operation("SkyGuardianAchievement", &T::SkyGuardianAchievement)
      .Operation("SkyCommanderAchievement", &T::SkyCommanderAchievement)
      .Operation("SkyDominatorAchievement", &T::SkyDominatorAchievement)
      .Operation("JetEntusiastAchievement", &T::JetEntusiastAchievement)
      .Operation("FiftyVideoAdsWatchedAchievement", &T::FiftyVideoAdsWatchedAchievement)
      .Operation("GlobalDominance", &T::GlobalDominance);
}

// The template's body is visible in this file alone, so another class needs its own line here or
// its calls won't link. Both class headers are included because the constraint can be checked only
// on complete types.
template void DescribeGamesAccount(TypeInfo<SO_GPGSManager>& type);
template void DescribeGamesAccount(TypeInfo<GPGS>& type);

}  // namespace zelmar
