#pragma once

#include "services/ads/placements/SO_FullpageAd.h"

namespace zelmar {

/// A full-page ad between two screens, shown after a moment of "Loading Ad".
class SO_InterstitialAd : public SO_FullpageAd {
 public:
  static void Describe(TypeInfo<SO_InterstitialAd>& type);

  SO_InterstitialAd();

  void TryToShowForLoadingScreen(BannerAdPositions) override { TryToShowAd(); }

  List<Ref<SO_Ad>> _priorityAds;

 private:
  List<Ref<SO_Ad>> PriorityAds() const override { return _priorityAds; }
  void ShowAd() override;
  Routine ShowAdAfterDelay();
};

/// An interstitial for the splash, which loading screens leave alone.
class SO_SplashAd : public SO_InterstitialAd {
 public:
  void TryToShowForLoadingScreen(BannerAdPositions) override {}
};

}  // namespace zelmar
