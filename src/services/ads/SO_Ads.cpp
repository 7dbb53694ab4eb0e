/*
 * Gives other code one catalogue in which to find placements by name, as SO_AdsManager does with
 * AppOpen and Interstitial. It can also rebuild the combined list from the lists kept by format.
 * That list is a snapshot: after a change to one of its sources, the rebuild has to run again
 * before AllAds shows it.
 */
#include "services/ads/SO_Ads.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SO_Ads::Describe(TypeInfo<SO_Ads>& type) {
  type.Field("AllAds", &SO_Ads::AllAds)
      .Field("BannerAds", &SO_Ads::BannerAds)
      .Field("NativeAds", &SO_Ads::NativeAds)
      .Field("NativeOverlayAds", &SO_Ads::NativeOverlayAds)
      .Field("InterstitialAds", &SO_Ads::InterstitialAds)
      .Field("FullpageAds", &SO_Ads::FullpageAds)
      .Field("AppOpen", &SO_Ads::AppOpen)
      .Field("Rewarded", &SO_Ads::Rewarded)
      .Field("Banner_Small", &SO_Ads::Banner_Small)
      .Field("Banner_Small_TL", &SO_Ads::Banner_Small_TL)
      .Field("Banner_Small_TR", &SO_Ads::Banner_Small_TR)
      .Field("Banner_Large_Loading", &SO_Ads::Banner_Large_Loading)
      .Field("Banner_Large_LvlEnd", &SO_Ads::Banner_Large_LvlEnd)
      .Field("Interstitial", &SO_Ads::Interstitial)
      .Field("Interstitial_Splash", &SO_Ads::Interstitial_Splash)
      .Field("Interstitial_TutorialStart", &SO_Ads::Interstitial_TutorialStart)
      .Field("Interstitial_BtnBattleClick", &SO_Ads::Interstitial_BtnBattleClick)
      .Field("Interstitial_LvlBtnClick", &SO_Ads::Interstitial_LvlBtnClick)
      .Field("Interstitial_LvlSelectLoadingEnd", &SO_Ads::Interstitial_LvlSelectLoadingEnd)
      .Field("Native_FakeLoading", &SO_Ads::Native_FakeLoading)
      .Field("Native_Loading", &SO_Ads::Native_Loading)
      .Field("Native_LvlEnd", &SO_Ads::Native_LvlEnd)
      .Field("Native_Campaign_Levels", &SO_Ads::Native_Campaign_Levels)
      .Field("Native_SeaOffensive_Levels", &SO_Ads::Native_SeaOffensive_Levels)
      .Field("NativeOverlay_FakeLoading", &SO_Ads::NativeOverlay_FakeLoading)
      .Field("NativeOverlay_Loading", &SO_Ads::NativeOverlay_Loading)
      .Field("NativeOverlay_LvlEnd", &SO_Ads::NativeOverlay_LvlEnd)
      .Operation("FillAllAdsFromGroupAds", &SO_Ads::FillAllAdsFromGroupAds);
}

void SO_Ads::FillAllAdsFromGroupAds() {
  // Clearing first lets a repeated run give the same list instead of a second copy of each entry;
  // anything added to AllAds by other means is lost.
  AllAds.clear();
  AllAds.insert(AllAds.end(), BannerAds.begin(), BannerAds.end());
  AllAds.insert(AllAds.end(), NativeAds.begin(), NativeAds.end());
  AllAds.insert(AllAds.end(), NativeOverlayAds.begin(), NativeOverlayAds.end());
  // Nothing removes duplicates, so a placement found in two source lists appears twice. With 2
  // banners, 1 native ad, no overlays and 3 full-page ads, AllAds has 6 entries, the full-page
  // ones at indices 3 to 5.
  AllAds.insert(AllAds.end(), FullpageAds.begin(), FullpageAds.end());
}

Ref<SO_Ads> SO_Ads::Instance() { return Assets::Singleton<SO_Ads>(); }

}  // namespace zelmar
