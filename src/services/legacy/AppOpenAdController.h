#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "platform/services/AdService.h"

namespace zelmar {

class SmallBanner;

class Interstitial;
class LargeBanner;
class Rewarded;
class SO_Event;
class SplashInterstitial;

/// The older app-open unit: an ad as the game comes back to the foreground, unless an older full-page
/// ad is already on the screen.
class AppOpenAdController : public Component {
 public:
  struct ClsBannerAd {
    static void Describe(TypeInfo<ClsBannerAd>& type);

    std::string Name;
    bool IsAlreadyShowing = false;
    Ref<zelmar::LargeBanner> banner;
  };

  static void Describe(TypeInfo<AppOpenAdController>& type);

  void Initialize() { LoadAppOpenAd(); }
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void OnAppStateChanged(bool inBackground);
  void HideBannerAds();
  void ShowBannerAds();

  Ref<Interstitial> interstitialAd;
  Ref<SplashInterstitial> splashInterstitialAd;
  Ref<Rewarded> rewardedAd;
  Ref<SO_Event> _soEventInit;
  List<ClsBannerAd> _largeBannerAds;
  // Kept for older scenes; nothing uses them.
  Ref<SmallBanner> smallBannerAd;
  bool gamestarted = false;
  bool tempSmallBannerShowing = false;
  /// Set once an ad has closed or failed to show; nothing reads it.
  bool show = false;

 private:
  void OnBackgroundChanged(bool inBackground) override { OnAppStateChanged(inBackground); }
  void OnAdEvent(AdEvent event);
  bool AnotherAdIsShowing() const;

  std::unique_ptr<AdObject> appOpenAd;
};

}  // namespace zelmar
