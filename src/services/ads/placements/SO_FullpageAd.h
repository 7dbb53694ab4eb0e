#pragma once

#include <memory>

#include "platform/services/AdService.h"
#include "services/ads/SO_Ad.h"

namespace zelmar {

/// A placement that covers the game. It holds one ad at a time and loads another after each close.
class SO_FullpageAd : public SO_Ad {
 public:
  static void Describe(TypeInfo<SO_FullpageAd>& type);

  void TryToLoadAd() override;
  void TryToShowAd() override;
  void HideAd() override;
  void DestroyAd() override;
  void TryToLoadAndShowAd() override { LoadAndShow(_ad != nullptr); }
  void LogResponseInfo() const override;

  bool IsAdAvailable() const { return _ad != nullptr; }

  // The gates, by the kinds of placement that ask them.
  /// Traced at each asking.
  bool _canLoadAd() const;
  bool _canShowAd() const;
  /// Rewards are not held back by a placement's own cooldown.
  bool _canShowRewardedAd() const;
  bool _canLoadRewardedAd() const { return _canLoadAd(); }
  bool _canLoadAppOpenAd() const;
  bool _canShowAppOpenAd() const;

 protected:
  /// What sets one kind of full-page ad apart.
  struct Kind {
    AdFormat format;
    /// As in "Interstitial ad was clicked." and "Loading interstitial ad."
    std::string_view title, name;
    bool (SO_AdsManager::*testSwitch)() const;
    bool heedsOwnCooldown;
  };

  explicit SO_FullpageAd(const Kind& kind) : m_Kind(kind) {}

  bool IsAutoPass() const { return SO_AdBase::IsAutoPass(m_Kind.testSwitch); }
  bool CanShowAd() const;
  bool IsReadyToShow() const { return IsAdLoaded() && CanHeldAdShow(); }
  /// False when no ad is held.
  bool CanHeldAdShow() const { return _ad && _ad->CanShow(); }
  /// Fails a show for want of an ad, and loads another.
  void FailAsNotReady();
  /// Hands over to the ad service, or fails the show if the ad has been destroyed meanwhile.
  void ShowHeldAd();

  /// The placements that take precedence while they have an ad.
  virtual List<Ref<SO_Ad>> PriorityAds() const { return {}; }
  virtual void ShowAd();
  /// The ad has arrived; the state is still `Loading`.
  virtual void OnArrived() {}
  virtual void OnAutoPassed() {}
  virtual void OnRewardEarned(const AdEvent& /*reward*/) {}
  /// The service could not open the ad.
  virtual void OnOpenFailed() {}
  /// A show was refused, or its ad has been closed.
  virtual void OnShowOver() {}

 private:
  void LoadAd();
  void Release();
  void OnAdEvent(int request, const AdEvent& event);
  void OnLoadEnded(const AdEvent& event);

  Kind m_Kind;
  std::unique_ptr<AdObject> m_Loading;
  std::unique_ptr<AdObject> _ad;
  int m_LastRequest = 0;
};

}  // namespace zelmar
