#pragma once

#include "missions/levels/Levels.h"
#include "missions/managers/CombatMode.h"

namespace zelmar {

class FighterLifeSystem;

/// Runs the survival mode: one round of the enemy spawner for each wave, fifty waves, until the player falls
/// or ends the run. The run resumes at the wave reached, and each kill pays by its wave.
class SurvivalMode : public CombatMode {
 public:
  static constexpr int kWaves = 50;

  static void Describe(TypeInfo<SurvivalMode>& type);

  void Open_MissionStartPanel();
  /// Counts a fighter of the enemy spawner that has been shot down.
  void OnEnemyKill();
  /// Ends the run: stores its records and pays what it has earned. Counts once.
  void OnMissionPassed();
  /// Ends the run from the pause screen, as a success.
  void OnClickedQuit();
  void ShowInterstitalAd();
  void ShowInterstialAd() { ShowInterstitalAd(); }
  void zStartEnd() { UpdateTextData(); }

  void onClickNext() override;
  void onClickedRestartBtn() override;

  static inline Ref<SurvivalMode> Instance;

  /// From 0, over all the waves, a resumed run's too: the number of waves passed.
  int currentWave = 0;
  /// The waves passed when the run began, whose rounds the spawner has dropped.
  int wavesPassedPrevioulsly = 0;
  /// The furthest the player has come, for the achievements.
  int bestScore = 0;
  // This run's earnings
  int totalkills = 0, totalCashEarned = 0, totalXpEarned = 0;
  int previousXp = 0, newXp = 0;

  /// For designers: begins at `testWave` (from 1), and the player cannot be shot down.
  bool Testing = false;
  int testWave = 1;

  /// Only the first is used.
  List<Ref<SurvivalProperties>> survivalProperties;
  /// Saved inactive: its first child holds the enemy spawner and its route, its second the allies'.
  Ref<SceneObject> survivalMode;
  Ref<FighterLifeSystem> fighterLifeSystem;

  // In flight
  Ref<Text> _txtWaveIndex, enemyInTheCurrentWave;
  Ref<SceneObject> newWaveAlert;
  Ref<Text> waveNum_waveAlert, waveDifficulty_waveAlert;
  // On the pause screen
  Ref<Text> totalNumberOfKills_txt, totalXpEarned_txt, personalBest_txt, currentWave_txt;
  // On the result screen; the cash goes to `missionCompleteReward`.
  Ref<Text> missionCompleteXP, totalKillsText, totalWavesCleardText;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ApplyTestSwitch();
  void LevelData();
  void TurnOnLevelObjects();
  void ReadStartWave();
  /// Each achievement has its own goal, which a start report does not go beyond.
  void ReportWaveAchievements(int waves, bool capped) const;
  void UpdateTextData();
  void ShowWaveTexts();

  void OnWaveEnd_Subscriber(AIFighterSpawner& spawner);
  void StoreWavesPassed();
  void AnnounceWave(const AIFighterSpawner& spawner);
  Routine ShowWaveAlert();

  void ShowResult();

  const SurvivalProperties& Properties() const { return *survivalProperties[0]; }
  /// The row of the wave being fought, or the last row past the end of the table.
  const SurvivalProperties::WaveData& Row() const;

  Ref<AIFighterSpawner> enemyFighterSpawner;
};

}  // namespace zelmar
