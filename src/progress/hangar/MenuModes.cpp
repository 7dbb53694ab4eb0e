/*
 * Leads the player from the chosen jet to a mode's panel. OnClickBattle opens the mode selection
 * and draws the locks, and onClickedMode either opens the mode or shows what it requires. A locked
 * mode opens through enough XP or through a rewarded ad, whose reward stores a lasting unlock;
 * both ways end in OpenMode, which stores the mode for the mission. One-versus-one also runs a
 * timed search routine that ends by naming an opponent.
 */
#include <fmt/core.h>

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/run/Names.h"
#include "framework/run/Temp.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/hangar/jets/SkinsHandler.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"
#include "services/analytics/Analytics.h"

namespace zelmar {
namespace {

constexpr float kListRewindSeconds = 0.25f;
constexpr int kSearchDots = 3;

Ref<SceneObject> SelectedMark(Ref<SceneObject> modeButton) {
  return modeButton->Child(0)->Child(0)->Child(1);
}

constexpr const char* kNamelessOpponent = "Terminator";

// The test switches count in debug builds alone, so leaving one on has no effect in a release.
bool AreRewardedAdsSkipped() {
  const SO_AdsManager& ads = *SO_AdsManager::Instance();
  return Is::DebugBuild() && (ads._dontShowAdsForTest || ads._dontShowRewardedAdsForTest);
}

}  // namespace

// Either condition is enough. With 1250 required, a player with 1300 XP gets in, and so does one
// with 900 who has the stored unlock.
bool MenuManager::ModeGate::IsOpen() const {
  return Prefs::Store().GetInt(PrefKeys::XP) >= requiredXp || Prefs::GetBool(unlockedKey);
}

MenuManager::ModeGate MenuManager::GateOf(int mode) const {
  // The entries have to follow the order of zModes from the sea offensive on, because the mode is
  // turned into an index by subtraction. The campaign has no gate and must not be passed in.
  const List<ModeGate> gates{
      {_seaModeRequiredXP, PrefKeys::SeaModeUnlocked, "Unlock_SeaMode", _cgSeaModeLocked},
      {_survivalModeRequiredXP, PrefKeys::SurvivalModeUnlocked, "Unlock_SurvivalMode", _cgSurvivalModeLocked},
      {_oneVsOneModeRequiredXP, PrefKeys::OneVsOneModeUnlocked, "Unlock_OneVsOneMode", _cgOneVsOneModeLocked},
  };
  return gates[mode - zModes::SeaOffensive];
}

void MenuManager::OnClickBattle() {
  Analytics::LogEvent(fmt::format("Jet_Selected_{}", counter));
  ToggleJetSelectionCam(false);
  TurnOffAllWorldCanvas();
  PanelHandler(jet_Selection, levelAndModeSelectionCanvas, true);
  ShowJetCamos(false);

  for (const Ref<SceneObject>& panel :
       {campaignLevelSelectionPanel, seaOffensiveLevelSelectionPanel, survivalLevelSelectionPanel}) {
    panel->SetActive(false);
  }
  // Locks are worked out again on each visit, so XP earned since the last one can lift them.
  for (int mode = zModes::SeaOffensive; mode <= zModes::OneVsOne; ++mode) {
    StaticMethods::ToggleCanvasGroup(GateOf(mode).lock, !GateOf(mode).IsOpen(), true);
  }
  modeSelectionPanel->SetActive(true);
  PlaySound(SoundManager::instance->Hologram_Idle_animation_Sfx);
  playBtnSound();

  // During the tutorial's choice of jet no ad is loaded or shown.
  if (Is::TutorialNotPlayedAndSelectJetForTutorial()) return;
  SO_Ads& ads = *SO_Ads::Instance();
  // Loaded now so that it can be ready when LaunchLevel tries to show it.
  ads.Interstitial_LvlBtnClick->TryToLoadAd();
  ads.Interstitial_LvlSelectLoadingEnd->TryToLoadAd();
  ads.Interstitial_BtnBattleClick->TryToShowAd();
}

void MenuManager::onClickedMode(int modeNumber) {
  for (int mode = 0; mode < modeBtns.Count(); ++mode)
    SelectedMark(modeBtns[mode])->SetActive(mode == modeNumber);
  for (const Ref<ScrollView>& list : {campaignScrollRect, seaOffensiveScrollRect}) {
    TweenProperty(list, "horizontalPosition", 0, kListRewindSeconds);
  }
  playBtnSound();
  Analytics::LogEvent(fmt::format("Mode_Selected_{}_{}", modeNumber, _modeNames[modeNumber]));
  // Remembered for WatchAdToUnlockMode, which takes no mode of its own.
  _modeBtnClickedIndex = modeNumber;
  // Comes before the lock check, so the survival figures are filled in even when the mode is
  // locked.
  if (modeNumber == zModes::Survival) OnClickSurvival();

  // The campaign is tested first, which keeps it from reaching GateOf, where it has no entry.
  const bool open = modeNumber == zModes::Campaign || testing || GateOf(modeNumber).IsOpen();
  xpRequiredPanel->SetActive(!open);
  if (!open) {
    screenSpaceCanvas->SetActive(true);
    PlaySound(SoundManager::instance->errorSfx);
    return ExtensionMethods::DebugLog(
        *this,
        fmt::format("Mode {} ({}) is locked: {} is {}", modeNumber, _modeNames[modeNumber],
                    GateOf(modeNumber).unlockedKey, Prefs::Store().GetInt(GateOf(modeNumber).unlockedKey)),
        Colors::Yellow);
  }
  if (modeNumber == zModes::OneVsOne && !testing) {
    // A second click would otherwise leave two searches writing to the same label and drawing two
    // names.
    m_OpponentSearch.Stop();
    m_OpponentSearch = StartRoutine(SearchForOpponent());
  }
  OpenMode(modeNumber);
}

void MenuManager::OnClickBack_ModeSelection() {
  _skinsHandler->ActivateSkinsUI(false);
  ToggleJetSelectionCam(false);
}

void MenuManager::WatchAdToUnlockMode() {
  switch (_modeBtnClickedIndex) {
    case zModes::SeaOffensive: return WatchAdToUnlockSeaMode();
    case zModes::Survival: return WatchAdToUnlockSurvivalMode();
    case zModes::OneVsOne: return WatchAdToUnlockOneVsOneMode();
    // Covers the campaign, which has nothing to unlock.
    default: return;
  }
}

void MenuManager::WatchAdToUnlockSeaMode() { WatchAdToUnlock(zModes::SeaOffensive); }
void MenuManager::WatchAdToUnlockSurvivalMode() { WatchAdToUnlock(zModes::Survival); }
void MenuManager::WatchAdToUnlockOneVsOneMode() { WatchAdToUnlock(zModes::OneVsOne); }

// Only the sea offensive listens to the test switches that stand in for an ad.
void MenuManager::WatchAdToUnlock(int mode) {
  SO_RewardedAd& ad = *SO_Ads::Instance()->Rewarded;
  // Without an ad the request ends here, and the mode stays locked.
  if (!ad.IsAdAvailable() && !(mode == zModes::SeaOffensive && AreRewardedAdsSkipped())) {
    return ExtensionMethods::DebugLog(
        *this, fmt::format("No rewarded ad to unlock {}", GateOf(mode).rewardName), Colors::Yellow);
  }
  // Handed over as the ad's reward, so nothing is unlocked by the click itself. The mode is
  // captured by value because the callback can run after this method has returned.
  const auto unlock = [this, mode] {
    Prefs::SetBool(GateOf(mode).unlockedKey, true);
    OpenMode(mode);
    StaticMethods::HideCanvasGroup(GateOf(mode).lock);
    screenSpaceCanvas->SetActive(false);
    xpRequiredPanel->SetActive(false);
  };
  ad.TryToShowAd(GateOf(mode).rewardName, {this, unlock}, {});
}

void MenuManager::updateModePanel() {
  for (const Ref<SceneObject>& panel : Mode_panels) panel->SetActive(false);
}

// The other mode panels are hidden first, so one at most is open. The mode doubles as an index
// into Mode_panels.
void MenuManager::OpenMode(int mode) {
  updateModePanel();
  PanelHandler(modeSelectionPanel, Mode_panels[mode], true);
  Prefs::SetInt(PrefKeys::SelectedMode, mode);
}

void MenuManager::OnClickSurvival() {
  const PreferenceStore& store = Prefs::Store();
  totalKills_text->SetText(std::to_string(store.GetInt(PrefKeys::TotalKills)));
  totalXP_text->SetText(fmt::format("{} points", store.GetInt(PrefKeys::XP)));
  // Until a personal best is stored, the number of waves passed stands in: 12 waves passed shows
  // as 12/50.
  personalBest_text->SetText(
      fmt::format("{}/50", store.GetInt("PersonalBest", store.GetInt(PrefKeys::WavesPassed))));
  lastWave_text->SetText(fmt::format("{}/50", store.GetInt(PrefKeys::LastPlayedWave)));
}

Routine MenuManager::SearchForOpponent() {
  // Start stays hidden until a name is drawn, so the mission can't be launched from it without an
  // opponent.
  StaticMethods::HideCanvasGroup(_clsOneVsOneMode.CgBtnStart);
  // The time is checked between full rounds of three dots, so a search overruns its draw. With a
  // delay of 0.3 a round takes about 0.9 seconds: a draw of 2 ends after the third round at 2.7,
  // and the name appears at about 3.0.
  for (const float end = Time::Now() + Random().Range(_searchWindow.x, _searchWindow.y); Time::Now() < end;) {
    for (int dots = 1; dots <= kSearchDots; ++dots) {
      co_await Seconds(_searchDelay);
      UpdateEnemyNameText(_searchString + std::string(dots, '.'));
    }
  }
  co_await Seconds(_searchDelay);
  // GetEnemyName also leaves the name in Temp for the mission, so it has to run before the start
  // button returns.
  UpdateEnemyNameText(GetEnemyName());
  StaticMethods::ShowCanvasGroup(_clsOneVsOneMode.CgBtnStart);
}

std::string MenuManager::GetEnemyName() {
  const List<std::string_view> names = Names::Opponents();
  // An empty list would give no valid index, so the fixed name is used instead.
  Temp::EnemyName = names.empty() ? kNamelessOpponent : std::string(names[Random().Range(0, names.Count())]);
  return Temp::EnemyName;
}

// Serves the search caption as well as the final name, so both appear in the same place and
// colour.
void MenuManager::UpdateEnemyNameText(std::string name) {
  _clsOneVsOneMode.Txt_EnemyName->SetText(fmt::format("OPPONENT :  <color=#51ABE1>{}</color>", name));
}

}  // namespace zelmar
