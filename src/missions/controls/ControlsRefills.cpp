// Ammunition and power-ups in return for watching an ad.

#include "engine/audio/AudioClip.h"
#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/run/Temp.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/player/PlayerHandler.h"
#include "missions/player/PowerUpsHandler.h"
#include "progress/audio/SoundManager.h"
#include "progress/items/SO_PowerUp.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_RewardedAd.h"
#include "services/config/DB_Firebase.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {
// Counted from the moment the panel appears.
constexpr float kRewardPanelSeconds = 3;
}

void ControlsHandler::ShowWatchAdPnl() {
  // With the popup switched off in the remote settings, the press goes straight to the ad and
  // neither panel is touched.
  if (!DB_Firebase::Instance()->Data.IsSuperMissileShowAdPopupOn) return WatchRewardedAdForMoreAmmo();
  const SO_RewardedAd& ad = *SO_Ads::Instance()->Rewarded;
  // Both panels are closed first, so the one left over from an earlier press cannot stay open
  // beside the new one.
  _adsUI.GoWatchAd->SetActive(false);
  _adsUI.GoAdNotAvailable->SetActive(false);
  (ad.IsAdLoaded() && ad.IsAdAvailable() ? _adsUI.GoWatchAd : _adsUI.GoAdNotAvailable)->SetActive(true);
}

void ControlsHandler::WatchRewardedAdForMoreAmmo() {
  // The exchange sets the flag and returns its old value in one step. The first press gets false
  // and goes on; a second one gets true and stops until the callback clears the flag. Ammunition
  // and power-ups share this flag, so a request for one also holds back the other.
  if (std::exchange(_isRewardedAdCallMade, true)) return;
  // Temp::AmmoType must be set before this call, because its name is what the ad is requested
  // under.
  SO_Ads::Instance()->Rewarded->TryToShowAd(std::string(EnumName(*Temp::AmmoType)),
                                            {this, &ControlsHandler::RewardedAdCallback});
}

void ControlsHandler::WatchRewardedAdForMorePowerUps(Ref<SO_PowerUp> item) {
  ExtensionMethods::DebugLog(*this, "WatchRewardedAdForMorePowerUps()", Colors::Grey);
  if (std::exchange(_isRewardedAdCallMade, true)) return;
  // Stored only after the check above, so a press during a pending ad cannot replace the item
  // which that ad is to pay for.
  Temp::SoPowerUp = item;
  SO_Ads::Instance()->Rewarded->TryToShowAd(item ? item->Name() : "",
                                            {this, &ControlsHandler::PowerUpsRewardedAdCallback});
}

void ControlsHandler::ShowRewardReceivedPnl() {
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->Play(sounds->RewardReceivedAC());
  _adsUI.GoWatchAd->SetActive(false);
  _adsUI.GoRewardReceived->SetActive(true);
  // The call holds its own reference to the panel and so does not need to read _adsUI when the
  // time is up.
  Delay::Method_Hosted([panel = _adsUI.GoRewardReceived] { panel->SetActive(false); }, kRewardPanelSeconds,
                       this);
}

void ControlsHandler::RewardedAdCallback(bool received) {
  // Cleared before the result is looked at, since a refused or broken-off ad must also allow the
  // next request.
  _isRewardedAdCallMade = false;
  if (!received)
    return ExtensionMethods::DebugLogError(*this, "Rewarded Ad Callback: Reward not received.", Colors::Grey);
  PlayerHandler::Instance->Scripts.FighterMissileSystem->AdRewardReceived();
  ShowRewardReceivedPnl();
}

void ControlsHandler::PowerUpsRewardedAdCallback(bool received) {
  ExtensionMethods::DebugLog(
      *this, received ? "PowerUpsRewardedAdCallback() True" : "PowerUpsRewardedAdCallback() False",
      Colors::Grey);
  _isRewardedAdCallMade = false;
  if (!received)
    return ExtensionMethods::DebugLogError(*this, "PowerUp Rewarded Ad Callback: Reward not received.",
                                           Colors::Grey);
  // The exchange hands the item over and empties Temp::SoPowerUp, so the same request is not left
  // behind once it has been paid out.
  PlayerHandler::Instance->Scripts.PowerUpsHandler->AdRewardReceived(std::exchange(Temp::SoPowerUp, nullptr));
  ShowRewardReceivedPnl();
}

}  // namespace zelmar
