/*
 * Shows an interstitial at once or, when the placement uses the loading UI, after a timed wait
 * behind that UI, with both ways ending in ShowHeldAd.
 */
#include "services/ads/placements/SO_InterstitialAd.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SO_AdsManager.h"

namespace zelmar {

void SO_InterstitialAd::Describe(TypeInfo<SO_InterstitialAd>& type) {
  type.Base<SO_Ad>().Field("_priorityAds", &SO_InterstitialAd::_priorityAds);
}

SO_InterstitialAd::SO_InterstitialAd()
    : SO_FullpageAd({AdFormat::Interstitial, "Interstitial", "interstitial",
                     &SO_AdsManager::DontShowInterstitialAdsForTest, true}) {}

void SO_InterstitialAd::ShowAd() {
  if (!_properties.IsShowLoadingUi) return SO_FullpageAd::ShowAd();
  ShowAdCalled();
  Trace("Showing interstitial ad.");
  Scheduler::Start(ShowAdAfterDelay());
}

Routine SO_InterstitialAd::ShowAdAfterDelay() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAdLoadingUi();
  co_await RealSeconds(_properties.AdShowDelayForLoadingUi);
  Trace("Showing after delay.");
  // An ad released during the wait is dealt with here: ShowHeldAd fails the show and asks for a
  // reload.
  ShowHeldAd();
}

}  // namespace zelmar
