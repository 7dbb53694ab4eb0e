#pragma once

#include "platform/Calendar.h"
#include "services/ads/placements/SO_FullpageAd.h"

namespace zelmar {

/// A full-page ad for when the player comes back to the game. A cover goes up while it is fetched, and
/// comes down again however the attempt ends.
class SO_AppOpenAd : public SO_FullpageAd {
 public:
  static void Describe(TypeInfo<SO_AppOpenAd>& type);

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
  void TryToLoadAndShowAd() override;
  Routine LoadAndShowNextFrame();
  void ShowAd() override;
  void OnArrived() override;

  /// How long a loaded ad keeps, and how long after its load one that cannot show yet is tried again.
  static constexpr Ticks TIMEOUT = 4 * kTicksPerHour;
  static constexpr Ticks SHOW_AD_TIMEOUT = 2 * kTicksPerSecond;

  Ticks _expireTime = 0;
  Ticks _minFreshAdCooldownTime = 0;
  /// A return to the game came while the splash scene was still up; nothing reads it.
  bool _isGameLaunched = false;
};

}  // namespace zelmar
