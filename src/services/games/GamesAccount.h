#pragma once

#include <string>

#include "engine/core/List.h"
#include "services/games/CloudSave.h"
#include "services/games/GPGSIds.h"

namespace zelmar {

/// The signed-in player's side of the games service: their achievements, scores and one cloud save.
/// While nobody is signed in, nothing is reported or saved.
class GamesAccount {
 public:
  static constexpr const char* kGuestTag = "GUEST";

  /// Deletes every preference. The service itself still knows the player.
  void SignOut();

  void SaveAndLoad(bool saving);
  void SaveToCloud() { SaveAndLoad(true); }
  void LoadFromCloud() { SaveAndLoad(false); }
  /// The text that a save sends: what the device holds now.
  std::string GetString() const;
  /// Writes each entry to the log on a line of its own.
  void TraverseArray(List<std::string> data) const;
  /// Reports the stored experience, cash and kills, and logs how each report went.
  void ReportLeaderboards();

  // Missions
  void RookiePilotAchievement() { Report(GPGSIds::achievement_rookie_pilot, 100); }
  void AcePilotAchievement() { Report(GPGSIds::achievement_ace_pilot, 100); }
  void NavaCommanderAchievement() { Report(GPGSIds::achievement_naval_commander, 100); }
  void PerfectScoreAchievement() { Report(GPGSIds::achievement_perfect_score, 100); }
  void AirSuperiorityAchievement(double kills) { Report(GPGSIds::achievement_air_superiority, kills); }

  // Survival, in whole per cent
  void WaveWarriorAchievement(int waves) { Report(GPGSIds::achievement_wave_warrior, waves * 100 / 5); }
  void SurvivalistAchievement(int waves) { Report(GPGSIds::achievement_survivalist, waves * 100 / 10); }
  void JetForceCommanderAchievement(int waves) {
    Report(GPGSIds::achievement_jet_force_commander, waves * 100 / 15);
  }
  void UnstoppableAchievement(int waves) { Report(GPGSIds::achievement_unstoppable, waves * 100 / 20); }

  // Ranks
  void LevelUpAchievement(double levels) { Report(GPGSIds::achievement_level_up, levels * 100 / 3); }
  void SeasonedPilotAchievement(double levels) {
    Report(GPGSIds::achievement_seasoned_pilot, levels * 100 / 5);
  }
  void SkiesConquerorAchievement(double levels) {
    Report(GPGSIds::achievement_skies_conqueror, levels * 100 / 7);
  }
  void EliteAviatorAchievement(double levels) {
    Report(GPGSIds::achievement_elite_aviator, levels * 100 / 10);
  }
  /// All four, each with as much of the rank as counts towards it.
  void ReportRank(int rank);

  // Experience
  void ExpereinceHunterAchievement(double xp) {
    Report(GPGSIds::achievement_experience_hunter, xp * 100 / 10000);
  }
  void SkyEntusiastAchievement(double xp) { Report(GPGSIds::achievement_sky_enthusiast, xp * 100 / 15000); }
  void AerialApprenticeAchievement(double xp) {
    Report(GPGSIds::achievement_aerial_apprentice, xp * 100 / 20000);
  }
  void WingCommanderAchievement(double xp) { Report(GPGSIds::achievement_wing_commander, xp * 100 / 30000); }
  void SkyGuardianAchievement(double xp) { Report(GPGSIds::achievement_sky_guardian, xp * 100 / 40000); }
  void XpCollectorAchievement(double xp) { Report(GPGSIds::achievement_xp_collector, xp * 100 / 50000); }
  void SkyCommanderAchievement(double xp) { Report(GPGSIds::achievement_sky_commander, xp * 100 / 60000); }
  void SkyDominatorAchievement(double xp) { Report(GPGSIds::achievement_sky_dominator, xp * 100 / 80000); }
  void SkyLegendAchievement(double xp) { Report(GPGSIds::achievement_sky_legend, xp * 100 / 100000); }

  // The rest
  void EliteSquadronAchievement(double missilesUnlocked) {
    Report(GPGSIds::achievement_elite_squadron, missilesUnlocked * 100 / 6);
  }
  void JetEntusiastAchievement(float seconds) {
    Report(GPGSIds::achievement_jet_enthusiast, seconds * 100 / 16800);
  }
  void FiftyVideoAdsWatchedAchievement(double videosWatched) {
    Report(GPGSIds::achievement_rewarded_ad_enthusiast, videosWatched * 100 / 50);
  }
  void GlobalDominance() { Report(GPGSIds::achievement_global_dominance, 100); }

  bool connectedToGooglePlay = false;
  std::string gamertag = kGuestTag;
  /// Whether the latest request writes the saved game or reads it.
  bool isSaving = false;

 protected:
  explicit GamesAccount(bool restoresInDebugBuilds) : m_CloudSave{restoresInDebugBuilds} {}
  ~GamesAccount() = default;

  void SetPlayer(bool signedIn, std::string tag);

 private:
  void Report(const char* achievement, double percent) const;

  CloudSave m_CloudSave;
};

}  // namespace zelmar
