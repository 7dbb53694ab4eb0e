/*
 * Carries a request for a reward from the caller to the ad and its outcome back. Both public
 * overloads go through `Ask`, which logs, and `Take`, which stores the request in four fields
 * before the plain `TryToShowAd` shows the ad or hands the request to an alternate. The outcome
 * returns through the base's hooks and ends in `Answer`, which empties those fields before it
 * calls anyone. The rewarded interstitial keeps no request and only traces what was earned.
 */
#include "services/ads/placements/SO_RewardedAd.h"

#include <fmt/core.h>

#include "engine/core/Guard.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/run/Constants.h"
#include "services/ads/SO_AdsManager.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void SO_RewardedAd::Describe(TypeInfo<SO_RewardedAd>& type) {
  type.Base<SO_FullpageAd>()
      .Operation("UnregisterCallbacks", &SO_RewardedAd::UnregisterCallbacks)
      .Operation("RewardReceived", &SO_RewardedAd::RewardReceived);
}

SO_RewardedAd::SO_RewardedAd()
    : SO_FullpageAd(
          {AdFormat::Rewarded, "Rewarded", "rewarded", &SO_AdsManager::DontShowRewardedAdsForTest, false}) {}

void SO_RewardedAd::TryToShowAd() {
  // An automatic pass is settled by this placement, so no alternate is looked up for it.
  const Ref<SO_Ad> alternate = IsAutoPass() ? nullptr : Alternate();
  if (const Ref<SO_RewardedAd> rewarded = alternate.As<SO_RewardedAd>()) {
    // The request is moved out before it is handed over, so this placement has nothing left to
    // answer and the caller cannot hear twice. `Take` is used rather than `Ask`, which would log
    // the same request again.
    const std::string rewardName = std::exchange(_rewardName, {});
    const Callback<bool> rewardCallback = std::exchange(_onRewardCallback, {});
    const Callback<> pass = std::exchange(_onRewardReceivedPass, {});
    const Callback<> fail = std::exchange(_onRewardReceivedFail, {});
    return rewarded->Take(rewardName, rewardCallback, pass, fail);
  }
  // The base may answer during this call; the fields are then empty, and the `Answer(false)` below
  // reaches nobody.
  SO_FullpageAd::TryToShowAd();
  // Any other kind of alternate pays nothing.
  if (alternate) Answer(false);
}

void SO_RewardedAd::TryToShowAd(std::string rewardName, Callback<bool> rewardCallback) {
  const Object* owner = rewardCallback.Owner().Find();
  Ask(std::move(rewardName), rewardCallback, {}, {},
      fmt::format("TryToShowAd(Action<bool> rewardCallback) {}", owner ? owner->Name() : std::string()));
}

void SO_RewardedAd::TryToShowAd(std::string rewardName, Callback<> passAction, Callback<> failAction) {
  Ask(std::move(rewardName), {}, passAction, failAction,
      "TryToShowAd(Action passAction, Action failAction = null)");
}

void SO_RewardedAd::UnregisterCallbacks() {
  _rewardName.clear();
  _onRewardCallback = {};
  _onRewardReceivedPass = {};
  _onRewardReceivedFail = {};
}

void SO_RewardedAd::Ask(std::string rewardName, Callback<bool> rewardCallback, Callback<> passAction,
                        Callback<> failAction, std::string_view line) {
  Analytics::LogEvent(fmt::format("{}_{}", Strings::RequestAdReward, rewardName));
  Trace(line);
  Take(std::move(rewardName), rewardCallback, passAction, failAction);
}

void SO_RewardedAd::Take(std::string rewardName, Callback<bool> rewardCallback, Callback<> passAction,
                         Callback<> failAction) {
  // This test has to come before the clearing: the request of the ad on screen still needs its
  // callbacks when that ad reports.
  if (IsAdShowing()) return TryShowAdFailed();
  UnregisterCallbacks();
  _rewardName = std::move(rewardName);
  _onRewardCallback = rewardCallback;
  _onRewardReceivedPass = passAction;
  _onRewardReceivedFail = failAction;
  TryToShowAd();
}

void SO_RewardedAd::RewardReceived(bool isReceived) {
  // The event's name needs `_rewardName`, which `Answer` clears, so the logging comes first.
  Analytics::LogEvent(
      fmt::format("{}_{}", isReceived ? Strings::AdRewardPassed : Strings::AdRewardFailed, _rewardName));
  Answer(isReceived);
}

void SO_RewardedAd::Answer(bool isReceived) {
  // Works on copies and clears the fields first, so that a callback may ask for the next reward at
  // once without having that new request wiped. A second answer finds empty callbacks and does
  // nothing.
  const Callback<bool> rewardCallback = _onRewardCallback;
  const Callback<> action = isReceived ? _onRewardReceivedPass : _onRewardReceivedFail;
  UnregisterCallbacks();
  Guard(this, "its reward", [&] {
    // A request fills either the bool callback or the pair of actions, so the empty ones are
    // skipped.
    if (rewardCallback) rewardCallback(isReceived);
    if (action) action();
  });
}

void SO_RewardedAd::OnRewardEarned(const AdEvent& reward) {
  Trace(fmt::format("Rewarded ad granted a reward: {} {}", reward.amount, reward.text));
  // Answering here uses up the request; when `OnShowOver` later calls `Answer(false)`, the earned
  // reward is not contradicted.
  RewardReceived(true);
}

SO_RewardedInterstitialAd::SO_RewardedInterstitialAd()
    : SO_FullpageAd({AdFormat::RewardedInterstitial, "Rewarded interstitial", "rewarded interstitial",
                     &SO_AdsManager::DontShowRewardedInterstitialAdsForTest, false}) {}

void SO_RewardedInterstitialAd::ShowAd() {
  ShowAdCalled();
  Trace("Showing Rewarded Interstitial ad.");
  ShowHeldAd();
}

void SO_RewardedInterstitialAd::OnRewardEarned(const AdEvent& reward) {
  Trace(fmt::format("Rewarded interstitial ad rewarded : {}", reward.amount));
}

}  // namespace zelmar
