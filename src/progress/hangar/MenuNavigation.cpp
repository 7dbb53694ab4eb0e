/*
 * Handles the hangar menu's button callbacks: it switches between screens, plays their sounds,
 * stores the control choice and changes the cash and spin ticket counts. Balances live in Prefs
 * rather than in the menu, so code that changes cash writes the store first and then calls
 * Update_Cash, which reads it back for the labels. Screens opened from the home panel pass through
 * PanelHandler, after TurnOffAllWorldCanvas has cleared the others. Rewards for watched ads are
 * handed over as callbacks and are not granted when the button is pressed.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "missions/chest/CardRevealSystem.h"
#include "platform/Platform.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/ranks/LeaderBoard.h"
#include "progress/widgets/CustomPrefKeys.h"
#include "services/ads/SO_Ads.h"
#include "services/analytics/Analytics.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

// Obeys the player's button sound setting. PlaySound skips this check, so purchase and refusal
// sounds are still requested when button sounds are off.
void PlayIfButtonsSound(Ref<AudioClip> clip) {
  if (SoundManager::instance->buttonSoundEnabled) SoundManager::instance->Play(clip);
}

}  // namespace

void MenuManager::playBtnSound() { PlayIfButtonsSound(SoundManager::instance->buttonAndAlertsSfx[0]); }
void MenuManager::playBtnSoundVariant2() {
  PlayIfButtonsSound(SoundManager::instance->buttonAndAlertsSfx[1]);
}
void MenuManager::playBtnSoundVariant3() {
  PlayIfButtonsSound(SoundManager::instance->buttonAndAlertsSfx[2]);
}
void MenuManager::playErrorBtnSfx() { PlayIfButtonsSound(SoundManager::instance->errorSfx); }
void MenuManager::playCashBtnSound() { PlayIfButtonsSound(SoundManager::instance->cashButtonSfx); }

void MenuManager::PlaySound(Ref<AudioClip> clip) { SoundManager::instance->Play(clip); }

int MenuManager::Cash() { return Prefs::Store().GetInt(PrefKeys::cash); }

void MenuManager::Update_Cash() {
  // Either label may be unset; the other is still refreshed.
  for (const Ref<Text>& label : {cash_Label, cash_Label2}) {
    if (label) label->SetText(std::to_string(Cash()));
  }
}

// Call it last: the cloud must get the purchase along with its price.
void MenuManager::Pay(int price) {
  // The balance is not checked here, so the caller must already know that the price can be met.
  // With 1000 stored and a price of 300, 700 is written, and Update_Cash then shows 700 because it
  // reads the store again.
  Prefs::SetInt(PrefKeys::cash, Cash() - price);
  Update_Cash();
  SaveToCloud();
  PlaySound(SoundManager::instance->purchaseAlertsSfx[1]);
}

void MenuManager::RefuseForCash() {
  // The confirmation closes first so that the refusal replaces it instead of sharing the screen
  // with it.
  purchase_confirmation->SetActive(false);
  notEnoughCash->SetActive(true);
  PlaySound(SoundManager::instance->errorSfx);
}

// Swaps two panels according to state: true hides toClose and shows toOpen, false does the
// reverse. Both must be set, as neither is checked.
void MenuManager::PanelHandler(Ref<SceneObject> toClose, Ref<SceneObject> toOpen, bool state) {
  toClose->SetActive(!state);
  toOpen->SetActive(state);
}

void MenuManager::DisableSceneObject(Ref<SceneObject> target, float seconds) {
  // The delayed call to Disable carries no argument, so the target waits in this field until the
  // time is up.
  toDisable = target;
  CallLater(seconds, {this, &MenuManager::Disable});
}

void MenuManager::Disable() { toDisable->SetActive(false); }

void MenuManager::CloseHomePanel() { main_Panel->SetActive(false); }

// A hangar may do without the ranks, the modes or the boards.
void MenuManager::TurnOffAllWorldCanvas() {
  for (const Ref<SceneObject>& screen : {SoundManager::instance->Settings, RankProgressionCanvas,
                                         levelAndModeSelectionCanvas, leaderBoardCanvas}) {
    if (screen) screen->SetActive(false);
  }
}

void MenuManager::CheckRankProgress() {
  // Has to come before PanelHandler, since it also hides the rank screen that the next line opens.
  TurnOffAllWorldCanvas();
  PanelHandler(main_Panel, RankProgressionCanvas, true);
  playBtnSound();
}

void MenuManager::CheckLeaderBoards() {
  PlaySound(SoundManager::instance->Swishes4UISfx);
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  // Checked before a panel changes, so a player who is not connected stays on the present screen
  // and is sent to sign in.
  if (games && !games->connectedToGooglePlay) {
    PlaySound(SoundManager::instance->errorSfx);
    return SignIntoGPGS();
  }
  TurnOffAllWorldCanvas();
  PanelHandler(main_Panel, leaderBoardCanvas, true);
  // Without a games manager the board still opens, but no scores are asked for and no event is
  // logged.
  if (!games) return;
  Analytics::LogEvent("Leaderboards_Clicked");
  lb->OnClickedTopCharts_Cash();
  lb->UserScore();
}

void MenuManager::OnClickTouchControls() {
  PanelHandler(tiltControl_Select, touchControl_Select, true);
  // The stored control scheme is 0 for touch and 1 for tilt; the handler below writes the other
  // value.
  Prefs::SetInt(CustomPrefKeys::game_Controls(), 0);
}

void MenuManager::OnClickTiltControls() {
  PanelHandler(touchControl_Select, tiltControl_Select, true);
  Prefs::SetInt(CustomPrefKeys::game_Controls(), 1);
}

// These six handlers differ in the board and the time span they ask for. The span is cast because
// lb takes it as an int.
void MenuManager::ShowXPLeaderBoard_DAILY() { lb->ShowXpLeaderBoard(static_cast<int>(TimeSpan::Daily)); }
void MenuManager::ShowXPLeaderBoard_WEEKLY() { lb->ShowXpLeaderBoard(static_cast<int>(TimeSpan::Weekly)); }
void MenuManager::ShowXPLeaderBoard_ALL_TIME() { lb->ShowXpLeaderBoard(static_cast<int>(TimeSpan::AllTime)); }
void MenuManager::ShowCashLeaderBoard_DAILY() { lb->ShowCashLeaderBoard(static_cast<int>(TimeSpan::Daily)); }
void MenuManager::ShowCashLeaderBoard_WEEKLY() {
  lb->ShowCashLeaderBoard(static_cast<int>(TimeSpan::Weekly));
}
void MenuManager::ShowCashLeaderBoard_ALL_TIME() {
  lb->ShowCashLeaderBoard(static_cast<int>(TimeSpan::AllTime));
}

void MenuManager::OnClickCashLabel() { store_Panel->SetActive(true); }

void MenuManager::OnClickStore_Close() { store_Panel->SetActive(false); }

void MenuManager::OnClickUrls(const std::string& url) {
  playBtnSound();
  Engine::Get().GetPlatform().GetDevice().OpenAddress(url);
}

void MenuManager::OnClickQuit_Yes() {
  playBtnSound();
  Engine::Get().Quit();
}

void MenuManager::OnClickSetting() {
  SoundManager::instance->OnClickedSettings();
  CloseHomePanel();
}

void MenuManager::RewardedVideoAward() {
  // Being offline ends the request here, with a notice in place of an ad.
  if (!IsNetConnected()) return noInternetAvailable->SetActive(true);
  const auto pay = [this] {
    for (const char* key : {PrefKeys::cash, PrefKeys::TotalEarnedCash}) {
      // Both counters grow by the same amount: with a reward of 100, cash of 500 becomes 600 and
      // total earnings of 2000 become 2100. Spending through Pay lowers cash alone. The writes
      // come before Update_Cash and SaveToCloud so that the label shows the new balance and the
      // save follows it.
      Prefs::SetInt(key, Prefs::Store().GetInt(key) + _storeRewardAdCashAmount);
    }
    rewardPanel->SetActive(true);
    Update_Cash();
    SaveToCloud();
  };
  SO_Ads::Instance()->Rewarded->TryToShowAd(fmt::format("Store_{}", _storeRewardAdCashAmount), {this, pay},
                                            {});
}

void MenuManager::AddSpinTurns() {
  if (!IsNetConnected()) return noInternetAvailable->SetActive(true);
  const auto grant = [this] {
    AddSpinWheelTickets(1);
    // Hides child 1 of spinBTNS and shows child 0, so the order of these children in the scene
    // matters.
    PanelHandler(spinBTNS->Child(1), spinBTNS->Child(0), true);
    // The close button stays unusable until EnableCloseBtn is called.
    DisableCloseBtn();
  };
  SO_Ads::Instance()->Rewarded->TryToShowAd("SpinWheel", {this, grant}, {});
}

bool MenuManager::IsNetConnected() { return Is::InternetReachable(); }

void MenuManager::ToggleCardRevealSystem(bool isOn) { _cardRevealSystem->Activate(_soChest, isOn); }

void MenuManager::AddSpinWheelTickets(int ticketsCount) {
  // Adds to the stored count, so 2 tickets and a count of 1 give 3; a negative count takes tickets
  // away.
  Prefs::SetInt(PrefKeys::SpinWheelTickets, Prefs::GetInt(PrefKeys::SpinWheelTickets) + ticketsCount);
}

void MenuManager::DisableCloseBtn() { closeBtn->GetComponent<Button>()->interactable = false; }

void MenuManager::EnableCloseBtn() { closeBtn->GetComponent<Button>()->interactable = true; }

void MenuManager::ShowStoreRewardedOnDemand() { LoadingAd_store->SetActive(true); }

void MenuManager::ShowSpinRewardedOnDemand() { LoadingAd_spin->SetActive(true); }

// Suggests one of two ways to get more cash: a draw of 1 opens the store, any other result the
// spin wheel.
void MenuManager::NotEnoughCash() {
  (Random().Range(0, 2) == 1 ? store_Panel : spinWheelPanel)->SetActive(true);
}

}  // namespace zelmar
