/*
 * Sets up the selected level, keeps its fighters on the level's values while it runs, and handles
 * the ways out. On creation the mode, level and jet are read first, because the later steps look
 * up the level's data and objects by them. Switching on the level's objects also finds the
 * spawners, whose newest fighters are then given their values frame by frame in the campaign and
 * at sea. Progress passes to the next run through the stored preferences: the exits adjust them,
 * and a reloaded scene reads them again.
 */
#include "missions/managers/GameManager.h"

#include "ai/routes/Route.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/StaticMethods.h"
#include "framework/legacy/Loading.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "missions/chest/CardRevealSystem.h"
#include "missions/flow/MissionManager.h"
#include "missions/levels/Levels.h"
#include "missions/levels/LevelsManager.h"
#include "missions/panels/CheckRewarded.h"
#include "progress/items/SO_Chest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_RewardedAd.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

// Counted from 0 like `selectedMission`, so this is level number 4.
constexpr int kTakeOffMission = 3;

// A level's groups of objects.
constexpr int kAtLoad = 0;
constexpr int kAfterBriefing = 1;

constexpr float kTweenEngineSeconds = 3;

}  // namespace

void GameManager::ClsChestLevel::Describe(TypeInfo<ClsChestLevel>& type) {
  type.Field("LevelId", &ClsChestLevel::LevelId).Field("SoChest", &ClsChestLevel::SoChest);
}

void GameManager::Describe(TypeInfo<GameManager>& type) {
  type.Base<CombatMode>()
      .Field("testing", &GameManager::testing)
      .Field("testingLevel", &GameManager::testingLevel)
      .Field("testingMode", &GameManager::testingMode)
      .Field("_testingJet", &GameManager::_testingJet)
      .Field("_isWaypointLevelOn", &GameManager::_isWaypointLevelOn)
      .Field("Levels", &GameManager::Levels)
      .Field("levelAssets", &GameManager::levelAssets)
      .Field("TakeOffPoint", &GameManager::TakeOffPoint)
      .Field("checkPointLocation", &GameManager::checkPointLocation)
      .Field("FadeScreen", &GameManager::FadeScreen)
      .Field("OnTweenEngineDestroyed", &GameManager::OnTweenEngineDestroyed)
      .Field("missionCompleteXp", &GameManager::missionCompleteXp)
      .Field("_checkRewarded", &GameManager::_checkRewarded)
      .Field("missionFailedPanel", &GameManager::missionFailedPanel)
      .Field("LoadingScreen", &GameManager::LoadingScreen)
      .Field("_loadingScript", &GameManager::_loadingScript)
      .Field("_cardRevealSystem", &GameManager::_cardRevealSystem)
      .Field("_selectedSoChest", &GameManager::_selectedSoChest)
      .Field("_chestLevels", &GameManager::_chestLevels)
      .Field("previousXpSlider_Failed", &GameManager::previousXpSlider_Failed)
      .Field("RankImages_Failed", &GameManager::RankImages_Failed)
      .Field("NextRankImages_Failed", &GameManager::NextRankImages_Failed)
      .Field("RankMainImages_Failed", &GameManager::RankMainImages_Failed)
      .Field("selectedMode", &GameManager::selectedMode)
      .Field("selectedMission", &GameManager::selectedMission)
      .Field("levelHasCheckPoint", &GameManager::levelHasCheckPoint)
      .Field("levelHas2x", &GameManager::levelHas2x)
      .Field("perfectRound", &GameManager::perfectRound)
      .Field("isEnemySpawnerDoneSpawning", &GameManager::isEnemySpawnerDoneSpawning)
      .Field("isAllySpawnerDoneSpawning", &GameManager::isAllySpawnerDoneSpawning)
      .Field("enemyFighterSpawner", &GameManager::enemyFighterSpawner)
      .Field("allyFighterSpawner", &GameManager::allyFighterSpawner)
      .Field("enemyJetRoute", &GameManager::enemyJetRoute)
      .Field("allyJetRoute", &GameManager::allyJetRoute)
      .Field("levelList", &GameManager::levelList)
      .Operation("GetTotalLevels", &GameManager::GetTotalLevels)
      .Operation("Open_MissionStartPanel", &GameManager::Open_MissionStartPanel)
      .Operation("OnMissionPassed", &GameManager::OnMissionPassed)
      .Operation("OnSeaOffensiveMissionPassed", &GameManager::OnSeaOffensiveMissionPassed)
      .Operation("OnMissionFailed", &GameManager::OnMissionFailed)
      .Operation("RewardedVideoAward", &GameManager::RewardedVideoAward)
      .Operation("Update_Cash", &GameManager::Update_Cash)
      .Operation("ShowInterstitalAd", &GameManager::ShowInterstitalAd)
      .Operation("ShowInterstialAd", &GameManager::ShowInterstialAd)
      .Operation("ResumeGameBtn", &GameManager::ResumeGameBtn)
      .Operation("DisableAllRankImages", &GameManager::DisableAllRankImages)
      .Operation("ToggleCardRevealSystem", &GameManager::ToggleCardRevealSystem)
      .Operation("SkipRateUS", &GameManager::SkipRateUS)
      .Operation("DestroyBannerAd_Large_LvlEnd", &GameManager::DestroyBannerAd_Large_LvlEnd)
      .Operation("ResetFnc", &GameManager::ResetFnc);
}

bool GameManager::IsWaypointLevelRunning() const {
  return _isWaypointLevelOn && selectedMode == zModes::Campaign && selectedMission == 0;
}

bool GameManager::IsInSeries() const {
  return selectedMode == zModes::Campaign || selectedMode == zModes::SeaOffensive;
}

// Setting up

void GameManager::OnCreate() {
  CombatMode::OnCreate();
  Instance = this;
  // This flag is not a member and outlives the scene, so a value left by an earlier level has to
  // be cleared before this one is set up.
  Is::SeaLevel = false;
  // Must come before `LevelData`, which uses `selectedMission` as an index without checking it
  // again.
  ReadSelection();
  LevelData();
}

void GameManager::ReadSelection() {
  const PreferenceStore& stored = Prefs::Store();
  const bool overridden = testing && Is::DebugBuild();
  selectedJet = overridden ? _testingJet : stored.GetInt(PrefKeys::FighterSelectedType);
  selectedMode = overridden ? testingMode : stored.GetInt(PrefKeys::SelectedMode);
  // Passing the campaign's last level stores a number beyond it.
  const int mission = overridden ? testingLevel - 1 : stored.GetInt(PrefKeys::SelectedMission);
  // The limit holds for the testing values too: `testingLevel` 1 gives index 0. With 20 levels a
  // stored 20 gives 19, so the last level is played again.
  selectedMission = Clamp(mission, 0, GetTotalLevels() - 1);
}

void GameManager::LevelData() {
  if (selectedMode == zModes::SeaOffensive && selectedMission == kTakeOffMission)
    fighterCenterControlSystem->Owner().SetPose(TakeOffPoint->Position(), TakeOffPoint->Rotation());

  const zelmar::Levels& level = Level();
  // These copies let code without access to this manager read the level's settings; they too stay
  // behind after the scene and are overwritten by each setup.
  Temp::SelectedModeIndex = selectedMode;
  Temp::SelectedLevelIndex = selectedMission;
  Temp::LevelType = level.LevelType;
  Temp::IsCheckForGroundDanger = level.IsCheckForGroundDanger;
  Temp::MinGroundDangerHeight = level.MinGroundDangerHeight;
  levelHasCheckPoint = level.hasCheckPoint;
  levelReward = level.completionReward;
  missionManager->sentenceArray[0] = level.description;
  ShowMissionName(level.levelName);

  // Has to run before the spawner check further down, since it fills the lists of spawners that
  // the check goes through.
  TurnOnLevelObjects();
  TurnOnFighterJet();
  if (IsInSeries()) {
    const char* series = selectedMode == zModes::Campaign ? "Campaign" : "SeaOffensive";
    // The number counts from 1: the third campaign level is logged as "Campaign_Lvl_Started_3".
    Analytics::LogEvent(fmt::format("{}_Lvl_Started_{}", series, LevelNumber()));
  }
  // Fighters that exist already get their values before the first frame. If any enemy spawner has
  // none yet, the whole side is left for `OnFrame`, which tries again each time.
  if (selectedMode == zModes::Campaign && SpawnerNullChecks(enemyFighterSpawner, true)) {
    for (const Ref<AIFighterSpawner>& spawner : enemyFighterSpawner)
      ApplyToNewestFighter(*spawner, EnemyValues());
  }
  updateMissiles();
}

void GameManager::TurnOnLevelObjects() {
  // Every root goes off first, so that no other level's objects stay on beside the selected one.
  for (const Ref<SceneObject>& root : Levels) root->SetActive(false);
  ActivateLevelGroup(kAtLoad);
  SceneObject& root = *Levels[selectedMission];
  root.SetActive(true);
  // Leaving here keeps the spawner and route fields as the scene set them; the lookups below would
  // replace them.
  if (IsWaypointLevelRunning()) return;
  // Spawners wait, switched off, for the end of the briefing.
  enemyFighterSpawner = root.Child(0)->GetComponentsInChildren<AIFighterSpawner>(Inactive::Include);
  enemyJetRoute = root.Child(0)->GetComponentInChildren<Route>(Inactive::Include);
  // The allies are taken from the second child by position, so the order of the children under a
  // level's root matters.
  allyFighterSpawner = root.Child(1)->GetComponentsInChildren<AIFighterSpawner>(Inactive::Include);
  allyJetRoute = root.Child(1)->GetComponentInChildren<Route>(Inactive::Include);
}

void GameManager::OnStart() {
  CombatMode::OnStart();
  SO_Ads::Instance()->Rewarded->TryToLoadAd();
  if (!_loadingScript && LoadingScreen) _loadingScript = LoadingScreen->GetComponent<Loading>();
  // The doubling of the reward is prepared for the campaign alone; in the other modes `levelHas2x`
  // and `prizeMoney` are not touched here.
  if (selectedMode != zModes::Campaign) return;
  CheckLevel2x();
  // The extra amount equals the reward itself, which is what makes it a doubling: 500 for the
  // level and 500 for the ad.
  prizeMoney = levelReward;
}

void GameManager::CheckLevel2x() {
  levelList.clear();
  const std::string& text = DB_Firebase::Instance()->Data.level2x;
  // A part that is no number stands for no level.
  if (!text.empty())
    for (const std::string& part : Split(text, ',')) levelList.push_back(ParseInt(part).value_or(0));
  // The search uses the number from 1, so an unreadable part, kept as 0, matches nothing. With
  // "2,5,x" the list is 2, 5, 0, and the offer appears on levels 2 and 5.
  levelHas2x = std::ranges::find(levelList, LevelNumber()) != levelList.end();
}

// The briefing

void GameManager::Open_MissionStartPanel() { StartRoutine(ShowMissionStartPanel(0.5f, 0.5f)); }

void GameManager::skipMissionStartPanel() {
  CombatMode::skipMissionStartPanel();
  // The wait starts when the briefing is skipped, after the shared closing steps, and each call
  // schedules an event of its own.
  Delay::Method_Hosted({this, [this] { OnTweenEngineDestroyed.Invoke(); }}, kTweenEngineSeconds, this);
}

void GameManager::ControlsActivated() { ActivateLevelGroup(kAfterBriefing); }

void GameManager::ActivateLevelGroup(int group) {
  // Without a levels manager the request is dropped, and the level runs on what lies under its
  // root.
  if (LevelsManager::Instance) LevelsManager::Instance->ActivateLevel(selectedMission, group);
}

// The fight

void GameManager::OnFrame() {
  // Repeated in every frame because a spawner can launch another fighter at any time, and that one
  // needs the level's values as well.
  if (IsInSeries()) ApplyLevelToFighters();
  CombatMode::OnFrame();
}

void GameManager::ApplyLevelToFighters() {
  const auto apply = [this](const Spawners& side, bool isEnemy, const FighterValues& values) {
    // The sides are judged separately: enemies that are still incomplete do not keep the allies
    // from getting their values.
    if (!SpawnerNullChecks(side, isEnemy)) return;
    for (const Ref<AIFighterSpawner>& spawner : side) ApplyToNewestFighter(*spawner, values);
  };
  const zelmar::Levels& level = Level();
  apply(enemyFighterSpawner, true, EnemyValues());
  apply(
      allyFighterSpawner, false,
      {level.allyJetHP, level.allyJetCruisingSpeed, level.allyJetMaxSpeed, level.allyJetCollideLossPercent});
}

CombatMode::FighterValues GameManager::EnemyValues() const {
  const zelmar::Levels& level = Level();
  return {level.enemyJetHP, level.enemyJetCruisingSpeed, level.enemyJetMaxSpeed,
          level.enemyJetCollideLossPercent};
}

// Once both sides have been seen complete, a spawner whose fighter is gone no longer holds anything up.
bool GameManager::SpawnerNullChecks(const Spawners& spawners, bool isEnemy) {
  // From here on, true no longer promises that each spawner has a fighter. Before that, a loss
  // counts: if the enemies were complete but an ally is still to come, losing an enemy makes this
  // false for the enemy side again, although its flag stays set. A side without spawners passes as
  // complete, because `all_of` is true for an empty list.
  if (isEnemySpawnerDoneSpawning && isAllySpawnerDoneSpawning) return true;
  const bool complete = std::ranges::all_of(
      spawners, [](const Ref<AIFighterSpawner>& spawner) { return bool(spawner->aIFighterFlightSystem); });
  if (complete) (isEnemy ? isEnemySpawnerDoneSpawning : isAllySpawnerDoneSpawning) = true;
  return complete;
}

// Forwards to the virtual method, so a subclass that overrides the other spelling changes both.
void GameManager::ShowInterstialAd() { ShowInterstitalAd(); }

// The qualified name bypasses virtual dispatch, so an override of `ResumeGame` in a subclass is
// not run by this button.
void GameManager::ResumeGameBtn() { CombatMode::ResumeGame(); }

void GameManager::DisableAllRankImages() {
  for (const List<Ref<SceneObject>>* images :
       {&RankImages, &NextRankImages, &RankMainImages, &RankImages_Failed, &NextRankImages_Failed,
        &RankMainImages_Failed}) {
    for (const Ref<SceneObject>& image : *images) image->SetActive(false);
  }
}

void GameManager::OfferPauseAd() {
  StaticMethods::DebugLog(fmt::format("Time.timeScale == 0 : _isPauseIntAdCooldownActive:  {}",
                                      _isPauseIntAdCooldownActive ? "True" : "False"),
                          Colors::olive);
  if (_isPauseIntAdCooldownActive || !AdsManager::IsFullpageAdCooldownCompleted) return;
  // The manager's own cooldown begins before the offer is made, so it runs whatever comes of that
  // offer. With a value of 60 the next pause offers nothing until 60 seconds are over; with 0 or
  // less only the general full-page cooldown limits the offers.
  if (const float cooldown = DB_Firebase::Instance()->Data.PauseAdCooldownTime; cooldown > 0) {
    _isPauseIntAdCooldownActive = true;
    // Counted in real time because the game's clock stands still behind the pause screen, and a
    // wait on that clock would not advance there.
    Delay::Method_Realtime_Hosted({this, &GameManager::PauseIntAdCooldownCompleted}, cooldown, this);
  }
  CombatMode::OfferPauseAd();
}

void GameManager::PauseIntAdCooldownCompleted() {
  _isPauseIntAdCooldownActive = false;
  StaticMethods::DebugLog("GameManager.PauseIntAdCooldownComplete()", Colors::Grey);
}

// Leaving

void GameManager::onClickNext() {
  // A pass has already moved the stored level on.
  if (IsInSeries() && Prefs::GetInt(PrefKeys::SelectedMission) >= GetTotalLevels()) return onClickedHomeBtn();
  // Reached in a series only if the stored number still names a level: with 20 levels 19 goes on
  // and 20 has gone home. The reload then picks up that number through `ReadSelection`. Outside
  // the series the scene is prepared for leaving but not reloaded here.
  PrepareToLeave();
  if (IsInSeries()) ReloadScene();
}

void GameManager::onClickedRestartBtn() {
  PrepareToLeave();
  // Survival gets only the preparation above; its selection is not changed and the scene is not
  // reloaded here.
  if (selectedMode == zModes::Survival) return;
  if (!IsInSeries()) {
    Prefs::SetInt(PrefKeys::SelectedMission, 0);
  } else if (isCompleted) {
    // Undoes the step that the pass made in the store, so that the reload brings back this level:
    // after passing index 4 the store holds 5, and 4 is written again. Without a pass the store is
    // left as it is.
    Prefs::SetInt(PrefKeys::SelectedMission, selectedMission);
  }
  ReloadScene();
}

void GameManager::onClickedHomeBtn() {
  // Written before the shared exit runs, so that the level's hangar is already stored when the
  // scene is left.
  Prefs::SetInt(PrefKeys::Hangar, Level().Hangar);
  CombatMode::onClickedHomeBtn();
}

void GameManager::OnDisable() {
  // Tied to the manager being switched off and not to one button, so the save does not depend on
  // which exit was taken.
  SaveToCloud();
  StopAllRoutines();
}

}  // namespace zelmar
