#pragma once

#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// The games service: who is signed in, their achievements and scores, and their cloud save.
/// While nobody is signed in, nothing is reported or saved.
class SO_GPGSManager : public SO_Plugin {
 public:
  static void Describe(TypeInfo<SO_GPGSManager>& type);
  static Ref<SO_GPGSManager> Instance();

  void SaveAndLoad(bool saving);
  /// Reports the stored experience, cash and kills, and logs how each report went.
  void ReportLeaderboards();

  // Missions
  void RookiePilotAchievement() { ReportProgress("rookie_pilot", 100); }
  void AcePilotAchievement() { ReportProgress("ace_pilot", 100); }
  void NavaCommanderAchievement() { ReportProgress("naval_commander", 100); }
  void PerfectScoreAchievement() { ReportProgress("perfect_score", 100); }
  void AirSuperiorityAchievement(double kills) { ReportProgress("air_superiority", kills); }

  // Ranks
  void LevelUpAchievement(double levels) { ReportProgress("level_up", levels * 100 / 3); }
  void SeasonedPilotAchievement(double levels) { ReportProgress("seasoned_pilot", levels * 100 / 5); }
  void SkiesConquerorAchievement(double levels) { ReportProgress("skies_conqueror", levels * 100 / 7); }
  void EliteAviatorAchievement(double levels) { ReportProgress("elite_aviator", levels * 100 / 10); }
  /// All four, each with as much of the rank as counts towards it.
  void ReportRank(int rank);

  bool connectedToGooglePlay = false;
  std::string gamertag = "GUEST";

  // The requests of a signed-in player, for the service to carry out.
  Action<std::string_view, double> onProgressReported;
  Action<std::string_view, int, Callback<bool>> onScoreReported;
  Action<bool> onCloudRequested;

 private:
  void ReportProgress(std::string_view achievement, double percent);
};

}  // namespace zelmar
