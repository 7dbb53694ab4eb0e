#pragma once

#include "services/ads/placements/SO_AppOpenAd.h"
#include "services/ads/placements/SO_BannerAd.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/ads/placements/SO_NativeAd.h"
#include "services/ads/placements/SO_RewardedAd.h"

namespace zelmar {

/// The catalogue of ad placements.
class SO_Ads : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Ads>& type);
  static Ref<SO_Ads> Instance();

  /// Each of these has remote keys of its own.
  List<Ref<SO_Ad>> AllAds;
  List<Ref<SO_BannerAd>> BannerAds;
  List<Ref<SO_NativeAd>> NativeAds;
  List<Ref<SO_NativeOverlayAd>> NativeOverlayAds;
  List<Ref<SO_InterstitialAd>> InterstitialAds;
  /// Only one of these shows at a time.
  List<Ref<SO_Ad>> FullpageAds;

  Ref<SO_AppOpenAd> AppOpen;
  Ref<SO_RewardedAd> Rewarded;
  Ref<SO_BannerAd> Banner_Small;
  Ref<SO_BannerAd> Banner_Small_TL;
  Ref<SO_BannerAd> Banner_Small_TR;
  Ref<SO_BannerAd> Banner_Large_Loading;
  Ref<SO_BannerAd> Banner_Large_LvlEnd;
  Ref<SO_InterstitialAd> Interstitial;
  Ref<SO_InterstitialAd> Interstitial_Splash;
  Ref<SO_InterstitialAd> Interstitial_TutorialStart;
  Ref<SO_InterstitialAd> Interstitial_BtnBattleClick;
  Ref<SO_InterstitialAd> Interstitial_LvlBtnClick;
  Ref<SO_InterstitialAd> Interstitial_LvlSelectLoadingEnd;
  Ref<SO_Ad> Native_FakeLoading;
  Ref<SO_Ad> Native_Loading;
  Ref<SO_Ad> Native_LvlEnd;
  Ref<SO_Ad> Native_Campaign_Levels;
  Ref<SO_Ad> Native_SeaOffensive_Levels;
  Ref<SO_Ad> NativeOverlay_FakeLoading;
  Ref<SO_Ad> NativeOverlay_Loading;
  Ref<SO_Ad> NativeOverlay_LvlEnd;

 private:
  /// Banners, native ads, native overlays and then full-page ads; the interstitials' own list is left out.
  void FillAllAdsFromGroupAds();
};

}  // namespace zelmar
