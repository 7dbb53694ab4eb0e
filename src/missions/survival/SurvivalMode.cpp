/*
 * Carries a survival run from the stored wave to the result screen. OnCreate prepares the jet and
 * the enemy spawner, OnStart reads the wave to resume at, and every frame applies the current
 * wave's row to the newest enemy. Kills add to this run's totals, while the spawner's wave-end
 * event advances currentWave, stores the progress and announces the next wave. OnMissionPassed
 * then pays out the totals. currentWave counts over all the waves but the spawner's rounds begin
 * at the wave resumed, so the two differ by wavesPassedPrevioulsly.
 */
#include "missions/survival/SurvivalMode.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "engine/core/Names.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Temp.h"
#include "missions/flow/MissionManager.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/analytics/Analytics.h"
#include "services/games/SO_GPGSManager.h"
#include "weapons/health/FighterLifeSystem.h"

namespace zelmar {
namespace {

/// The root's child that holds the enemy spawner; the allies' is the next.
constexpr int kEnemies = 0;

constexpr int kCollideLossPercent = 70;
/// A new wave's alert waits for the last wreck to fall, and then stays so long.
constexpr float kWaveAlertDelay = 1.5f;
constexpr float kWaveAlertSeconds = 1.5f;
/// The last wave that is announced, from 0.
constexpr int kLastAnnouncedWave = 48;

constexpr float kOpeningSoundDelay = 1;
/// So many ranks can a long run climb on the result screen.
constexpr int kMostPromotions = 7;
/// The test switch's furthest start.
constexpr int kMostTestWaves = 100;

// Callers add one to a wave index, which after the last wave gives 51; the cap turns that into
// "50/50", while 12 gives "12/50".
std::string OutOfFifty(int wave) {
  return fmt::format("{}/{}", std::min(wave, SurvivalMode::kWaves), SurvivalMode::kWaves);
}

}  // namespace

void SurvivalMode::Describe(TypeInfo<SurvivalMode>& type) {
  type.Base<CombatMode>()
      .Field("currentWave", &SurvivalMode::currentWave)
      .Field("wavesPassedPrevioulsly", &SurvivalMode::wavesPassedPrevioulsly)
      .Field("bestScore", &SurvivalMode::bestScore)
      .Field("totalkills", &SurvivalMode::totalkills)
      .Field("totalCashEarned", &SurvivalMode::totalCashEarned)
      .Field("totalXpEarned", &SurvivalMode::totalXpEarned)
      .Field("previousXp", &SurvivalMode::previousXp)
      .Field("newXp", &SurvivalMode::newXp)
      .Field("Testing", &SurvivalMode::Testing)
      .Field("testWave", &SurvivalMode::testWave)
      .Field("survivalProperties", &SurvivalMode::survivalProperties)
      .Field("survivalMode", &SurvivalMode::survivalMode)
      .Field("fighterLifeSystem", &SurvivalMode::fighterLifeSystem)
      .Field("_txtWaveIndex", &SurvivalMode::_txtWaveIndex)
      .Field("enemyInTheCurrentWave", &SurvivalMode::enemyInTheCurrentWave)
      .Field("newWaveAlert", &SurvivalMode::newWaveAlert)
      .Field("waveNum_waveAlert", &SurvivalMode::waveNum_waveAlert)
      .Field("waveDifficulty_waveAlert", &SurvivalMode::waveDifficulty_waveAlert)
      .Field("totalNumberOfKills_txt", &SurvivalMode::totalNumberOfKills_txt)
      .Field("totalXpEarned_txt", &SurvivalMode::totalXpEarned_txt)
      .Field("personalBest_txt", &SurvivalMode::personalBest_txt)
      .Field("currentWave_txt", &SurvivalMode::currentWave_txt)
      .Field("missionCompleteXP", &SurvivalMode::missionCompleteXP)
      .Field("totalKillsText", &SurvivalMode::totalKillsText)
      .Field("totalWavesCleardText", &SurvivalMode::totalWavesCleardText)
      .Operation("Open_MissionStartPanel", &SurvivalMode::Open_MissionStartPanel)
      .Operation("OnEnemyKill", &SurvivalMode::OnEnemyKill)
      .Operation("OnMissionPassed", &SurvivalMode::OnMissionPassed)
      .Operation("OnClickedQuit", &SurvivalMode::OnClickedQuit)
      .Operation("ShowInterstitalAd", &SurvivalMode::ShowInterstitalAd)
      .Operation("ShowInterstialAd", &SurvivalMode::ShowInterstialAd)
      .Operation("zStartEnd", &SurvivalMode::zStartEnd);
}

const SurvivalProperties::WaveData& SurvivalMode::Row() const {
  const List<SurvivalProperties::WaveData>& rows = Properties().wave;
  // After the fiftieth wave currentWave is 50, and a table of fifty rows then gives row 49. The
  // table must hold at least one row, or there is no valid index to clamp to.
  return rows[Clamp(currentWave, 0, rows.Count() - 1)];
}

// Setting up

void SurvivalMode::OnCreate() {
  if (Testing) ApplyTestSwitch();
  CombatMode::OnCreate();
  Instance = this;
  LevelData();
}

// Before the spawners are created, which drop the rounds of the waves passed.
void SurvivalMode::ApplyTestSwitch() {
  Prefs::SetInt(PrefKeys::SelectedMode, zModes::Survival);
  fighterLifeSystem->SetEnabled(false);
  // This replaces the player's stored progress. A testWave of 5 stores 4 waves passed, and values
  // below 1 store 0.
  Prefs::SetInt(PrefKeys::WavesPassed, Clamp(testWave - 1, 0, kMostTestWaves));
}

void SurvivalMode::LevelData() {
  selectedJet = Prefs::Store().GetInt(PrefKeys::FighterSelectedType);
  // Otherwise the enemies would keep the name of the last duel's opponent.
  Temp::SelectedModeIndex = zModes::Survival;
  Temp::SelectedLevelIndex = 0;
  // Properties() reads entry 0, so survivalProperties must not be empty.
  missionManager->sentenceArray[0] = Properties().description;
  TurnOnLevelObjects();
  TurnOnFighterJet();
  Analytics::LogEvent("Survival_Mode_Started");
  updateMissiles();
}

void SurvivalMode::TurnOnLevelObjects() {
  // Switching off first makes the next line a real change of state, whether the scene was saved
  // with the object on or off.
  survivalMode->SetActive(false);
  survivalMode->SetActive(true);
  enemyFighterSpawner =
      survivalMode->Child(kEnemies)->GetComponentInChildren<AIFighterSpawner>(Inactive::Include);
  // From here on each finished round moves the run on by one wave.
  enemyFighterSpawner->OnWaveEnd += {this, &SurvivalMode::OnWaveEnd_Subscriber};
}

void SurvivalMode::OnStart() {
  CombatMode::OnStart();
  // The wave has to be read before the text that shows it is set.
  ReadStartWave();
  UpdateTextData();
}

void SurvivalMode::ReadStartWave() {
  wavesPassedPrevioulsly = Prefs::Store().GetInt(PrefKeys::WavesPassed);
  bestScore = wavesPassedPrevioulsly;
  if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) {
    // A run that starts over still counts the best one towards the achievements.
    if (bestScore == 0) bestScore = Prefs::Store().GetInt(PrefKeys::PersonalBest);
    ReportWaveAchievements(std::max(bestScore, 0), true);
  }
  // Waves count from 0, so the number passed is also the index of the next one: after 7 waves the
  // run resumes at index 7, shown as wave 8.
  currentWave = wavesPassedPrevioulsly;
}

// With a best of 12, a capped report sends 5, 10, 12 and 12, and an uncapped one sends 12 to all
// four. The games manager must exist, which both callers check first.
void SurvivalMode::ReportWaveAchievements(int waves, bool capped) const {
  const auto upTo = [waves, capped](int goal) { return capped ? std::min(waves, goal) : waves; };
  SO_GPGSManager& games = *SO_GPGSManager::Instance();
  games.WaveWarriorAchievement(upTo(5));
  games.SurvivalistAchievement(upTo(10));
  games.JetForceCommanderAchievement(upTo(15));
  games.UnstoppableAchievement(upTo(20));
}

// The briefing

void SurvivalMode::Open_MissionStartPanel() {
  ShowMissionName(Properties().survival_level_name);
  StartRoutine(ShowMissionStartPanel(0, kOpeningSoundDelay));
}

// The fight

void SurvivalMode::OnFrame() {
  ShowWaveTexts();
  const SurvivalProperties::WaveData& row = Row();
  // Repeated every frame, so that a fighter joining in the middle of a wave also gets the current
  // row.
  ApplyToNewestFighter(*enemyFighterSpawner, {row.enemyJetHP, row.enemyJetCruisingSpeed, row.enemyJetMaxSpeed,
                                              kCollideLossPercent});
  CombatMode::OnFrame();
}

void SurvivalMode::ShowWaveTexts() {
  enemyInTheCurrentWave->SetText(std::to_string(enemyFighterSpawner->CurrentRoundFighterNum));
  totalNumberOfKills_txt->SetText(std::to_string(totalkills));
  totalXpEarned_txt->SetText(fmt::format("{} points", totalXpEarned));
  personalBest_txt->SetText(
      OutOfFifty(currentWave < wavesPassedPrevioulsly ? wavesPassedPrevioulsly : currentWave + 1));
  currentWave_txt->SetText(OutOfFifty(currentWave + 1));
}

// The number stops at the length of the table: with fifty rows, indices 49 and 50 both show 50.
void SurvivalMode::UpdateTextData() {
  _txtWaveIndex->SetText(std::to_string(std::min(currentWave + 1, Properties().wave.Count())));
}

// Row() follows currentWave, so a kill counted after the wave has ended pays at the next wave's
// rates.
void SurvivalMode::OnEnemyKill() {
  ++totalkills;
  totalCashEarned += Row().cashPerKill;
  totalXpEarned += Row().xpPerKill;
}

void SurvivalMode::OnWaveEnd_Subscriber(AIFighterSpawner& spawner) {
  // currentWave has not moved yet, so one is added to count the wave that has just ended.
  if (SO_GPGSManager::Instance()) ReportWaveAchievements(currentWave + 1, false);
  ++currentWave;
  StoreWavesPassed();
  AnnounceWave(spawner);
  // Uses the index of the wave now beginning: 48 is announced as wave 49, and the fiftieth begins
  // without an alert.
  if (currentWave <= kLastAnnouncedWave) StartRoutine(ShowWaveAlert());
  // The next run starts over.
  if (currentWave == kWaves) Prefs::SetInt(PrefKeys::WavesPassed, 0);
  // Ending the last wave leaves 50 here, the number of waves passed.
  currentWave = std::min(currentWave, kWaves);
  UpdateTextData();
}

void SurvivalMode::StoreWavesPassed() {
  // A count below the stored one is neither stored nor logged. A run normally starts at the stored
  // wave, so its first finished wave already goes beyond it: from 7 to 8.
  if (currentWave < Prefs::Store().GetInt(PrefKeys::WavesPassed)) return;
  Prefs::SetInt(PrefKeys::WavesPassed, currentWave);
  Prefs::SetInt(PrefKeys::LastPlayedWave, currentWave);
  // A run that started over has not beaten the best yet.
  Prefs::SetInt(PrefKeys::PersonalBest, std::max(currentWave, Prefs::Store().GetInt(PrefKeys::PersonalBest)));
  Analytics::LogEvent(fmt::format("Survival_Mode_WavesPassed_{}", currentWave));
}

// The spawner has dropped the rounds of the waves passed before this run.
void SurvivalMode::AnnounceWave(const AIFighterSpawner& spawner) {
  const auto& rounds = spawner.spawnAIFighterRoundArray;
  if (!rounds.empty()) {
    // Turns the overall wave into the spawner's own round. In a run resumed at 7, wave index 8 is
    // round 1, the second round the spawner still has.
    const int round = Clamp(currentWave - wavesPassedPrevioulsly, 0, rounds.Count() - 1);
    waveDifficulty_waveAlert->SetText(EnumName(rounds[round].aiDifficultyMode));
  }
  waveNum_waveAlert->SetText(std::to_string(currentWave + 1));
}

// AnnounceWave has filled in the texts before this starts, so they are ready when the alert
// appears. It is hidden again three seconds after the wave's end.
Routine SurvivalMode::ShowWaveAlert() {
  co_await Seconds(kWaveAlertDelay);
  newWaveAlert->SetActive(true);
  co_await Seconds(kWaveAlertSeconds);
  newWaveAlert->SetActive(false);
}

// The end of the run

void SurvivalMode::OnClickedQuit() {
  StaticMethods::ResumeGame();
  MissionManager::UnPauseGame();
  missionManager->MissileSuccess();
  for (const Ref<SceneObject>& enemy : FindAllWithTag(Tags::Enemy)) {
    // Other objects with the enemy tag stay as they are; the ones switched off are those that
    // carry the fighters' control system.
    if (enemy->GetComponent<AIFighterCenterControlSystem>()) enemy->SetActive(false);
  }
}

void SurvivalMode::OnMissionPassed() {
  if (isCompleted) return;
  StaticMethods::DebugLog("OnMissionPassed() called.", Colors::Grey);
  Prefs::SetInt(PrefKeys::LastPlayedWave, currentWave);
  AddToStored(PrefKeys::TotalKills, totalkills);

  // Read before PayOut, so that the bar starts from the balance held before this run's earnings.
  previousXp = Prefs::Store().GetInt(PrefKeys::XP);
  // Lowering the balance before adding keeps the sum from overflowing. If it is 100 below the
  // largest int and 300 were earned, it is cut to 300 below, and the sum ends exactly at the
  // largest int.
  newXp = std::min(previousXp, std::numeric_limits<int>::max() - totalXpEarned) + totalXpEarned;
  PayOut(totalXpEarned, totalCashEarned);
  // A first run fills the bar from wherever it stands, as every other does.
  AnimateXpGain(previousXp, newXp, kMostPromotions, {}, false);
  MaybeAskForRating();
  ShowResult();

  Analytics::LogEvent("Survival_Mode_Ended");
  // From now on another call returns at the top, so kills and earnings are not added twice.
  isCompleted = true;
  SaveToCloud();
  missionCompletePanel->SetActive(true);
  if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) games->ReportLeaderboards();
}

void SurvivalMode::ShowResult() {
  missionCompleteReward->SetText(std::to_string(totalCashEarned));
  missionCompleteXP->SetText(std::to_string(totalXpEarned));
  // No one is added here: the index of the current wave equals the number of waves cleared.
  totalWavesCleardText->SetText(std::to_string(currentWave));
  totalKillsText->SetText(std::to_string(totalkills));
}

void SurvivalMode::ShowInterstitalAd() { SO_Ads::Instance()->Interstitial->TryToShowAd(); }

// Leaving. Both ways reload the scene, which begins at the wave reached.

void SurvivalMode::onClickNext() {
  PrepareToLeave();
  ReloadScene();
}

void SurvivalMode::onClickedRestartBtn() {
  PrepareToLeave();
  StaticMethods::DebugLogError("Restarting Survival:", Colors::Grey);
  ReloadScene();
}

}  // namespace zelmar
