#include "services/ads/placements/SO_RewardedAd.h"

#include <fmt/core.h>

#include "engine/core/Guard.h"
#include "framework/run/Constants.h"
#include "services/ads/SO_AdsManager.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

SO_RewardedAd::SO_RewardedAd()
    : SO_FullpageAd(
          {AdFormat::Rewarded, "Rewarded", "rewarded", &SO_AdsManager::DontShowRewardedAdsForTest, false}) {}

void SO_RewardedAd::TryToShowAd() {
  const Ref<SO_Ad> alternate = IsAutoPass() ? nullptr : Alternate();
  if (const Ref<SO_RewardedAd> rewarded = alternate.As<SO_RewardedAd>())
    return rewarded->Take(std::exchange(m_Request, {}));
  SO_FullpageAd::TryToShowAd();
  // Any other kind of alternate pays nothing.
  if (alternate) Answer(false);
}

void SO_RewardedAd::TryToShowAd(std::string rewardName, Callback<bool> rewardCallback) {
  const Object* owner = rewardCallback.Owner().Find();
  Ask(std::move(rewardName), rewardCallback,
      fmt::format("TryToShowAd(Action<bool> rewardCallback) {}", owner ? owner->Name() : std::string()));
}

void SO_RewardedAd::TryToShowAd(std::string rewardName, Callback<> passAction, Callback<> failAction) {
  Ask(
      std::move(rewardName), [=](bool isReceived) { isReceived ? passAction() : failAction(); },
      "TryToShowAd(Action passAction, Action failAction = null)");
}

void SO_RewardedAd::Ask(std::string rewardName, Callback<bool> answer, std::string_view line) {
  Analytics::LogEvent(fmt::format("{}_{}", Strings::RequestAdReward, rewardName));
  Trace(line);
  Take({std::move(rewardName), std::move(answer)});
}

void SO_RewardedAd::Take(Request request) {
  if (IsAdShowing()) return TryShowAdFailed();
  m_Request = std::move(request);
  TryToShowAd();
}

void SO_RewardedAd::RewardReceived(bool isReceived) {
  Analytics::LogEvent(fmt::format("{}_{}", isReceived ? Strings::AdRewardPassed : Strings::AdRewardFailed,
                                  m_Request.rewardName));
  Answer(isReceived);
}

void SO_RewardedAd::Answer(bool isReceived) {
  const Request request = std::exchange(m_Request, {});
  Guard(this, "its reward", [&] { request.answer(isReceived); });
}

void SO_RewardedAd::OnRewardEarned(const AdEvent& reward) {
  Trace(fmt::format("Rewarded ad granted a reward: {} {}", reward.amount, reward.text));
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
