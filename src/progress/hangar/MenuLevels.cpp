/*
 * Draws the level lists of the two modes that have them and takes the player from the hangar into
 * a mission. UpdateButtons derives a list from the played and unlocked marks in the preferences,
 * while LaunchLevel and LaunchWithoutLevels store the chosen mission there before Load changes the
 * scene. The preferences are the shared state, so whatever the mission needs has to be written
 * before the load. Levels count from 1 in the calls and keys, but from 0 in the lists and in the
 * stored mission.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/scenes/SceneLoader.h"
#include "missions/levels/LevelKeys.h"
#include "missions/levels/Levels.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "services/ads/SO_Ads.h"
#include "services/analytics/Analytics.h"

namespace zelmar {
namespace {

// The children of a level button. The information's own are its number, name, reward and description.
enum ButtonChild { kHighlight = 1, kPlayedMark, kOpenMark, kLockMark, kInformation = 6 };

// Just the value 1 counts as set; a mark with another number reads as locked or unplayed.
bool IsSet(const std::string& key) { return Prefs::Store().GetInt(key) == 1; }

// Texts go to the holder's children by position, so the order in the braces has to match the order
// in the scene.
void ShowInformation(const SceneObject& holder, const Levels& level) {
  int child = 0;
  for (const std::string& text :
       {level.levelNumber, level.levelName, std::to_string(level.completionReward), level.description}) {
    holder.Child(child++)->GetComponent<Text>()->SetText(text);
  }
}

void UpdateButtons(int mode, const List<Ref<SceneObject>>& buttons, const List<Ref<Levels>>& levels) {
  // Level 1 is open to everyone. Its mark is stored before the loop reads the marks, or a new
  // player would see it locked.
  Prefs::SetInt(LevelKeys::Unlocked(mode, 1), 1);
  int lastPlayed = 0;
  for (int i = 0; i < buttons.Count(); ++i) {
    const SceneObject& button = *buttons[i];
    const bool played = IsSet(LevelKeys::Played(mode, i + 1));
    const bool unlocked = IsSet(LevelKeys::Unlocked(mode, i + 1));
    ShowInformation(*button.Child(kInformation), *levels[i]);
    button.Child(kHighlight)->SetActive(false);
    // One of these three marks shows at a time. Played wins over unlocked, so a played level is
    // never drawn as locked.
    button.Child(kPlayedMark)->SetActive(played);
    button.Child(kOpenMark)->SetActive(!played && unlocked);
    button.Child(kLockMark)->SetActive(!played && !unlocked);
    if (played) lastPlayed = i + 1;
  }
  // As a number from 1, lastPlayed is also the index of the level after it. With levels 1 to 3
  // played it is 3, which highlights level 4; with all 10 played, 10 is cut to index 9, the last
  // button.
  if (!buttons.empty())
    buttons[std::min(lastPlayed, buttons.Count() - 1)]->Child(kHighlight)->SetActive(true);
}

}  // namespace

void MenuManager::ShowSplashInterstitialAdAtHangerEnd() {
  SO_Ad& ad = *SO_Ads::Instance()->Interstitial_Splash;
  if (ad.AdState() == EnmAdStates::Shown || ad.AdState() == EnmAdStates::Destroyed) return;
  if (Is::CurrentSceneHangarScene() && !Is::TutorialNotPlayedAndSelectJetForTutorial()) ad.TryToShowAd();
}

namespace {

void StoreHangar(Enums::Hangars hangar) { Prefs::SetInt(PrefKeys::Hangar, static_cast<int>(hangar)); }

void Load(SceneLoader& loader, const SO_Scene& scene) {
  SoundManager::instance->masterAudioSource->Stop();
  loader.LoadScene(scene.BuildIndex(), kLoadMission);
}

}  // namespace

void MenuManager::UpdateLevelPanel() { UpdateButtons(zModes::Campaign, Level_btns, LevelData); }

void MenuManager::UpdateSeaOffensiveLevelPanel() {
  UpdateButtons(zModes::SeaOffensive, SeaLevel_btns, SeaLevelData);
}

void MenuManager::OnClickedLevel(int levelNumber) { LaunchLevel(zModes::Campaign, levelNumber); }

void MenuManager::onClickedSeaOffensiveLevel(int levelNumber) {
  LaunchLevel(zModes::SeaOffensive, levelNumber);
}

// The hangar is stored first because the launch ends in loading the scene.
void MenuManager::OnClickedSurvivalStartBtn() {
  StoreHangar(Enums::Hangars::Garage);
  LaunchWithoutLevels("Survival_Lvl_Started", SO_Scenes::Instance()->GameplaySurvival);
}

void MenuManager::OneVsOneBtnClicked() {
  LaunchWithoutLevels("OneVsOne_Lvl_Started", SO_Scenes::Instance()->GameplayOneVsOne);
}

void MenuManager::ShowLaunchScreens() { PanelHandler(worldSpaceCanvas, screenSpaceCanvas, true); }

// A locked level is refused before anything else happens: loading the scene regardless would fly whichever
// level was chosen before.
void MenuManager::LaunchLevel(int mode, int levelNumber) {
  if (!IsSet(LevelKeys::Unlocked(mode, levelNumber))) return PlaySound(SoundManager::instance->errorSfx);
  const bool campaign = mode == zModes::Campaign;

  ShowLaunchScreens();
  if (campaign) ShowSplashInterstitialAdAtHangerEnd();
  // The refresh switches off the old highlights, so it has to come before the clicked button is
  // highlighted below.
  campaign ? UpdateLevelPanel() : UpdateSeaOffensiveLevelPanel();
  Analytics::LogEvent(
      fmt::format("{}_Lvl_StartedFromMenu_{}", campaign ? "Campaign" : "SeaOffensive", levelNumber));
  playBtnSoundVariant2();
  (campaign ? Level_btns : SeaLevel_btns)[levelNumber - 1]->Child(kHighlight)->SetActive(true);
  // Stored from 0, so level 5 is kept as 4.
  Prefs::SetInt(PrefKeys::SelectedMission, levelNumber - 1);
  StoreHangar(campaign ? static_cast<Enums::Hangars>(LevelData[levelNumber - 1]->Hangar)
                       : Enums::Hangars::AircraftCarrier);

  SO_Ads::Instance()->Interstitial_LvlBtnClick->TryToShowAd();
  const SO_Scenes& scenes = *SO_Scenes::Instance();
  Load(*_sceneLoader, campaign ? *scenes.GameplayCampaign : *scenes.GameplaySeaOffensive);
}

void MenuManager::LaunchWithoutLevels(std::string_view event, Ref<SO_Scene> scene) {
  ShowLaunchScreens();
  Analytics::LogEvent(event);
  playBtnSound();
  Prefs::SetInt(PrefKeys::SelectedMission, 0);
  Load(*_sceneLoader, *scene);
}

}  // namespace zelmar
