/*
 * Runs a mission as the base manager does, but reads its level and mode from the preferences,
 * shows rank badges from a catalogue and leaves through the older loading panel. A pass first
 * advances the campaign and then reports to the games service, if there is one. The result buttons
 * all call PrepareToLeave before a scene is loaded, and rely on the stored level that the pass may
 * have moved on. The one-against-one counter at the top is independent of all this.
 */
#include "missions/legacy/GameplayManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/legacy/Loading.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/levels/Levels.h"
#include "progress/ranks/SO_Ranks.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {
/// The variant's jets reach this much further than their own figure, whatever the remote values say.
constexpr float kAddedAttackDistance = 2000;
}  // namespace

void GameplayManager::Describe(TypeInfo<GameplayManager>& type) {
  type.Base<GameManager>()
      .Field("_soRanks", &GameplayManager::_soRanks)
      .Field("_imgCurrentRank", &GameplayManager::_imgCurrentRank)
      .Field("_imgNextRank", &GameplayManager::_imgNextRank)
      .Field("_imgRankPassed", &GameplayManager::_imgRankPassed)
      .Field("_imgNextRankPassed", &GameplayManager::_imgNextRankPassed)
      .Field("_imgRankFailed", &GameplayManager::_imgRankFailed)
      .Field("_imgNextRankFailed", &GameplayManager::_imgNextRankFailed)
      .Operation("skipMissionStartPanel", &GameplayManager::skipMissionStartPanel)
      .Operation("UpgradeGpgsData", &GameplayManager::UpgradeGpgsData);
}

void OneVsOne_GameplayManager::Describe(TypeInfo<OneVsOne_GameplayManager>& type) {
  type.Field("_roundTime", &OneVsOne_GameplayManager::_roundTime)
      .Field("_playerDeaths", &OneVsOne_GameplayManager::_playerDeaths)
      .Field("_enemyDeaths", &OneVsOne_GameplayManager::_enemyDeaths)
      .Operation("PlayerShotDown", &OneVsOne_GameplayManager::PlayerShotDown)
      .Operation("EnemyShotDown", &OneVsOne_GameplayManager::EnemyShotDown);
}

// Nothing else is to reach this manager: whatever the scene's other parts knew of stays as it was.
void GameplayManager::OnCreate() {
  // Both references are saved before the base method runs and written back after it, so whatever
  // that method registers does not last.
  const Ref<Game> sceneManager = ManagerInstance;
  const Ref<GameManager> gameManager = GameManager::Instance;
  GameManager::OnCreate();
  ManagerInstance = sceneManager;
  GameManager::Instance = gameManager;
  Instance = {};
  // Instance is cleared first, so it stays empty when the object holds no plain GameManager. If
  // there were several, the last one found would win.
  for (const Ref<GameManager>& other : Owner().GetComponents<GameManager>()) {
    if (other != Ref<GameManager>(this) && !other.As<GameplayManager>()) Instance = other;
  }
}

void GameplayManager::ReadSelection() {
  const PreferenceStore& stored = Prefs::Store();
  selectedJet = stored.GetInt(PrefKeys::FighterSelectedType);
  selectedMode = testing ? testingMode : stored.GetInt(PrefKeys::SelectedMode);
  // testingLevel counts from one and the stored mission from zero, so a testing level of 3 gives
  // index 2. The clamp below keeps a stored index beyond the last level within the table.
  const int mission = testing ? testingLevel - 1 : stored.GetInt(PrefKeys::SelectedMission);
  selectedMission = Clamp(mission, 0, GetTotalLevels() - 1);
}

float GameplayManager::AddedAttackDistance() const { return kAddedAttackDistance; }

void GameplayManager::OnStart() {
  // Fetched ahead of the base start, so that a call to UpgradeGpgsData during that start already
  // finds it; with the reference empty, the reports are silently skipped.
  _soGpgsManager = SO_GPGSManager::Instance();
  GameManager::OnStart();
}

// After the last level the next to fly stays the last.
void GameplayManager::OnMissionPassed() {
  // Once isCompleted is set, a repeated report neither advances the level nor reports again.
  if (isCompleted) return;
  PassCampaignLevel(GetTotalLevels() - 1);
  // Checked only after the level is passed, so progress does not depend on the games service.
  if (!_soGpgsManager) return;
  ReportCampaignAchievements();
  _soGpgsManager->ReportLeaderboards();
}

void GameplayManager::UpgradeGpgsData(double levelUp, double seasonedPilot, double skiesConqueror,
                                      double eliteAviator) {
  if (!_soGpgsManager) return;
  _soGpgsManager->LevelUpAchievement(levelUp);
  _soGpgsManager->SeasonedPilotAchievement(seasonedPilot);
  _soGpgsManager->SkiesConquerorAchievement(skiesConqueror);
  _soGpgsManager->EliteAviatorAchievement(eliteAviator);
}

// The catalogue's badges come first; the fixed table then has the last word on the bars.
void GameplayManager::GetPlayerLevel(int xp) {
  ShowRankBadges(xp);
  GameManager::GetPlayerLevel(xp);
}

void GameplayManager::ShowRankBadges(int xp) {
  if (!_soRanks) return;
  const List<Ref<SO_Rank>>& ranks = _soRanks->_soRanks;
  // Searching from the top finds the highest rank reached, provided the catalogue is sorted by
  // rising _xpRequired. With requirements 0, 100 and 300 and 150 xp, index 2 is skipped and index
  // 1 taken: currentRank is 2 and nextRank 3. At 300 xp both are 3. If no rank is reached, numbers
  // and badges stay as they were.
  for (int i = ranks.Count() - 1; i >= 0; --i) {
    const Ref<SO_Rank> rank = ranks[i];
    if (!rank || rank->_xpRequired > xp) continue;
    const bool isLast = i + 1 == ranks.Count();
    currentRank = isLast ? ranks.Count() : i + 1;
    nextRank = isLast ? ranks.Count() : i + 2;
    // The last rank, or one followed by an empty entry, shows its own badge as the next one too.
    const Ref<SO_Rank> next = !isLast && ranks[i + 1] ? ranks[i + 1] : rank;
    const zelmar::ClsAchievement& done = rank->ClsAchievement;
    UpgradeGpgsData(done.LevelUp, done.SeasonedPilot, done.SkiesConqueror, done.EliteAviator);
    if (_imgCurrentRank) _imgCurrentRank->SetPicture(rank->_rankSprite);
    if (_imgNextRank) _imgNextRank->SetPicture(next->_rankSprite);
    return;
  }
}

void GameplayManager::ShowInterstitalAd() { SO_Ads::Instance()->Interstitial->TryToShowAd(); }

// Every mode but the campaign yields the sea offensive's scene, so callers check IsInSeries first.
int GameplayManager::SeriesScene() const {
  const SO_Scenes& scenes = *SO_Scenes::Instance();
  return (selectedMode == zModes::Campaign ? scenes.GameplayCampaign : scenes.GameplaySeaOffensive)
      ->BuildIndex();
}

void GameplayManager::LoadThroughPanel(int scene) {
  // The scene is written before the panel is activated, so that the panel has it by the time it
  // wakes.
  if (scene >= 0) LoadingScreen->GetComponent<Loading>()->sceneToload = scene;
  LoadingScreen->SetActive(true);
}

void GameplayManager::onClickedHomeBtn() {
  Prefs::SetInt(PrefKeys::Hangar, Level().Hangar);
  PrepareToLeave();
  LoadThroughPanel(Temp::GetHangarSceneIndex());
}

// After a pass the stored level has moved on, except after the last: the level flown is the one to fly again.
void GameplayManager::onClickedRestartBtn() {
  PrepareToLeave();
  // If level index 3 was just passed, the store may already say 4; writing selectedMission back
  // makes the reload play 3 again. Without a pass the stored index is kept.
  const int mission = isCompleted ? selectedMission : Prefs::Store().GetInt(PrefKeys::SelectedMission);
  Prefs::SetInt(PrefKeys::SelectedMission, Clamp(mission, 0, GetTotalLevels() - 1));
  LoadThroughPanel(IsInSeries() ? SeriesScene() : -1);
}

void GameplayManager::onClickNext() {
  PrepareToLeave();
  // Outside the two series there is no next level to load, and only the preparation to leave takes
  // place.
  if (!IsInSeries()) return;
  // The scene is the one on show, which stays until the panel loads it again.
  SceneManager::UnloadAsync(SeriesScene());
  LoadThroughPanel(SeriesScene());
  Prefs::SetInt(PrefKeys::Hangar, Level().Hangar);
}

}  // namespace zelmar
