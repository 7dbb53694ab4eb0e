#pragma once

#include "platform/Calendar.h"
#include "services/ads/placements/SO_FullpageAd.h"

namespace zelmar {

/// A full-page ad for when the player comes back to the game. A cover goes up while it is fetched, and
/// comes down again however the attempt ends.
class SO_AppOpenAd : public SO_FullpageAd {
 public:
  SO_AppOpenAd();

  void PreloadAd() override;
  void TryToShowAd() override;
  void TryToShowForLoadingScreen(BannerAdPositions) override { TryToShowAd(); }
  /// Ignores the cooldowns, which the interstitial has only just started.
  void TryToShowAdAfterInterstitial();

  /// These begin and end listening for the game to leave and return.
  void FncAwake();
  void FncOnDestroy();

 private:
  void OnAppStateChanged(bool inBackground);
  Routine TryToLoadAndShowAd();
  void ShowAd() override;
  void OnArrived() override;

  Ticks _expireTime = 0;
  /// Until then, an ad that cannot be shown yet is tried again.
  Ticks _minFreshAdCooldownTime = 0;
  bool m_ShowWhenLoaded = false;
};

}  // namespace zelmar
