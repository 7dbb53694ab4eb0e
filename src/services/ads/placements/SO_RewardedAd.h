#pragma once

#include "services/ads/placements/SO_FullpageAd.h"

namespace zelmar {

/// A full-page ad that the player chooses to watch for a reward. Every request is answered exactly once,
/// except one made while this placement's ad is on the screen, which is ignored.
class SO_RewardedAd : public SO_FullpageAd {
 public:
  static void Describe(TypeInfo<SO_RewardedAd>& type);

  SO_RewardedAd();

  void TryToShowAd() override;
  /// `rewardName` goes into the analytics events; the callback is told whether the reward was earned.
  void TryToShowAd(std::string rewardName, Callback<bool> rewardCallback);
  void TryToShowAd(std::string rewardName, Callback<> passAction, Callback<> failAction);
  void UnregisterCallbacks();

 private:
  void Ask(std::string rewardName, Callback<bool> rewardCallback, Callback<> passAction,
           Callback<> failAction, std::string_view line);
  /// Holds the request and shows, unless an ad of this placement is on the screen, which ignores it.
  void Take(std::string rewardName, Callback<bool> rewardCallback, Callback<> passAction,
            Callback<> failAction);
  void RewardReceived(bool isReceived);
  /// Tells the caller once and forgets the request.
  void Answer(bool isReceived);

  void OnAutoPassed() override { RewardReceived(true); }
  void OnRewardEarned(const AdEvent& reward) override;
  void OnOpenFailed() override { RewardReceived(false); }
  // A refused or failed show is answered too, so that no caller waits for good.
  void OnShowOver() override { Answer(false); }

  /// What the pending reward is called in the analytics events.
  std::string _rewardName;
  Callback<bool> _onRewardCallback;
  Callback<> _onRewardReceivedPass;
  /// May be left empty.
  Callback<> _onRewardReceivedFail;
};

/// An interstitial whose reward the game does not use.
class SO_RewardedInterstitialAd : public SO_FullpageAd {
 public:
  SO_RewardedInterstitialAd();

 private:
  void ShowAd() override;
  void OnRewardEarned(const AdEvent& reward) override;
};

}  // namespace zelmar
