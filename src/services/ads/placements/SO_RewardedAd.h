#pragma once

#include "services/ads/placements/SO_FullpageAd.h"

namespace zelmar {

/// A full-page ad that the player chooses to watch for a reward. Every request is answered exactly once,
/// except one made while this placement's ad is on the screen, which is ignored.
class SO_RewardedAd : public SO_FullpageAd {
 public:
  SO_RewardedAd();

  void TryToShowAd() override;
  /// `rewardName` goes into the analytics events; the callback is told whether the reward was earned.
  void TryToShowAd(std::string rewardName, Callback<bool> rewardCallback);
  void TryToShowAd(std::string rewardName, Callback<> passAction, Callback<> failAction);
  void UnregisterCallbacks() { m_Request = {}; }

 private:
  struct Request {
    std::string rewardName;
    Callback<bool> answer;
  };

  void Ask(std::string rewardName, Callback<bool> answer, std::string_view line);
  void Take(Request request);
  void RewardReceived(bool isReceived);
  void Answer(bool isReceived);

  void OnAutoPassed() override { RewardReceived(true); }
  void OnRewardEarned(const AdEvent& reward) override;
  void OnOpenFailed() override { RewardReceived(false); }
  void OnShowOver() override { Answer(false); }

  Request m_Request;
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
