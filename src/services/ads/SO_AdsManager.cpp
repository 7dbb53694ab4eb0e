/*
 * Takes the ads plug-in from start-up to ready: consent first, then the service start, then the
 * first loads. Each stage is begun by the answer to the one before, and a stage that cannot go on
 * ends in InitializeFailed. Consent that already allows ads starts the service at once, while the
 * refresh runs beside it. Apart from that, the plug-in counts closed interstitials so that some
 * are followed by an app-open ad.
 */
#include "services/ads/SO_AdsManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/Delay.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsConsent.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {
constexpr int kInterstitialsPerAppOpenAd = 3;
constexpr float kAppOpenDelaySeconds = 0.2f;
}  // namespace

void ClsAdStates::ClsAdState::Describe(TypeInfo<ClsAdState>& type) {
  type.Field("Color", &ClsAdState::Color).Field("Result", &ClsAdState::Result);
}

void ClsAdStates::Describe(TypeInfo<ClsAdStates>& type) {
  type.Field("AdNotLoaded", &ClsAdStates::AdNotLoaded)
      .Field("AdLoading", &ClsAdStates::AdLoading)
      .Field("AdLoaded", &ClsAdStates::AdLoaded);
}

void SO_AdsManager::Describe(TypeInfo<SO_AdsManager>& type) {
  type.Base<SO_Plugin>()
      .Field("_adId", &SO_AdsManager::_adId)
      .Field("_consentController", &SO_AdsManager::_consentController)
      .Field("_adsToLoad", &SO_AdsManager::_adsToLoad)
      .Field("_dontShowAdsForTest", &SO_AdsManager::_dontShowAdsForTest)
      .Field("_dontShowAppOpenAdsForTest", &SO_AdsManager::_dontShowAppOpenAdsForTest)
      .Field("_dontShowBannerAdsForTest", &SO_AdsManager::_dontShowBannerAdsForTest)
      .Field("_dontShowNativeAdsForTest", &SO_AdsManager::_dontShowNativeAdsForTest)
      .Field("_dontShowInterstitialAdsForTest", &SO_AdsManager::_dontShowInterstitialAdsForTest)
      .Field("_dontShowRewardedAdsForTest", &SO_AdsManager::_dontShowRewardedAdsForTest)
      .Field("_dontShowRewardedInterstitialAdsForTest",
             &SO_AdsManager::_dontShowRewardedInterstitialAdsForTest)
      .Field("_adStates", &SO_AdsManager::_adStates)
      .ReadOnly("DontShowAdsForTest", &SO_AdsManager::DontShowAdsForTest)
      .ReadOnly("DontShowAppOpenAdsForTest", &SO_AdsManager::DontShowAppOpenAdsForTest)
      .ReadOnly("DontShowBannerAdsForTest", &SO_AdsManager::DontShowBannerAdsForTest)
      .ReadOnly("DontShowNativeAdsForTest", &SO_AdsManager::DontShowNativeAdsForTest)
      .ReadOnly("DontShowInterstitialAdsForTest", &SO_AdsManager::DontShowInterstitialAdsForTest)
      .ReadOnly("DontShowRewardedAdsForTest", &SO_AdsManager::DontShowRewardedAdsForTest)
      .ReadOnly("DontShowRewardedInterstitialAdsForTest",
                &SO_AdsManager::DontShowRewardedInterstitialAdsForTest)
      .Operation("TryToShowAppOpenAd", &SO_AdsManager::TryToShowAppOpenAd)
      .Operation("RunAdCallsOnUIThread", &SO_AdsManager::RunAdCallsOnUIThread);
}

Ref<SO_AdsManager> SO_AdsManager::Instance() { return Assets::Singleton<SO_AdsManager>(); }

// With consent stored, the service starts without waiting for the refresh, and so is asked to start twice.
void SO_AdsManager::Initialize() {
  SO_Plugin::Initialize();
  // Set before either path below can start the service, so the first loads already go out with the
  // test devices known.
  OnlineServices().Ads().SetRequestConfiguration(*TestDeviceIds);
  if (_consentController->CanRequestAds()) InitializeGoogleMobileAds();
  LogInfo("Google Mobile Ads gathering consent.");
  _consentController->GatherConsent({this, &SO_AdsManager::OnConsentGathered});
}

void SO_AdsManager::TryToShowAppOpenAd() {
  // While the remote value is off, the call returns before counting, so interstitials closed in
  // that time do not bring the app-open ad nearer.
  if (!DB_Firebase::Instance()->Data.IsShowAppOpenAfterInterstitial) return;
  // The count rises before the test: the first and second calls make it 1 and 2 and return, the
  // third makes it 3 and goes on.
  if (++_interstitialAdCount < kInterstitialsPerAppOpenAd) return;
  // Reset when the ad is scheduled, not when it shows, so three more closes are needed even if
  // this ad never appears.
  _interstitialAdCount = 0;
  // The lambda captures nothing and looks the catalogue up when the delay ends, so it does not
  // depend on this object still being there.
  Delay::Method_Realtime_Tocsa([] { SO_Ads::Instance()->AppOpen->TryToShowAdAfterInterstitial(); },
                               kAppOpenDelaySeconds);
}

void SO_AdsManager::InitializePassed() {
  // The gates must be open before the first loads ask them.
  MarkReady();
  for (const Ref<SO_Ad>& placement : _adsToLoad) placement->TryToLoadAd();
  // The base class is told last, after each listed placement has been asked to load; the loads
  // themselves may still be under way.
  SO_Plugin::InitializePassed();
}

void SO_AdsManager::OnConsentGathered(ServiceError error) {
  if (error) {
    LogError("Failed to gather consent with error: {}", *error);
  } else {
    LogInfo("Google Mobile Ads consent updated: {}", EnumName(OnlineServices().Ads().Consent()));
  }
  // The error does not decide the outcome: after a failed refresh, consent stored earlier may
  // still allow ads and the service starts. A refresh without an error that leaves ads disallowed
  // fails the plug-in.
  _consentController->CanRequestAds() ? InitializeGoogleMobileAds() : InitializeFailed();
}

void SO_AdsManager::InitializeGoogleMobileAds() {
  Trace("InitializeGoogleMobileAds()");
  // Turns away a repeated request once the plug-in counts as initialized, which keeps the listed
  // placements from being asked to load again.
  if (IsPluginInitialized()) return;
  LogInfo("Google Mobile Ads Initializing.");
  OnlineServices().Ads().Start(
      OnMainThread<ServiceError, std::vector<AdapterStatus>>({this, &SO_AdsManager::OnServiceStarted}));
}

void SO_AdsManager::OnServiceStarted(ServiceError error, const std::vector<AdapterStatus>& adapters) {
  if (error) {
    LogError("Google Mobile Ads initialization failed.");
    return InitializeFailed();
  }
  // Adapter states are only logged; one that is not ready does not fail the start.
  for (const AdapterStatus& adapter : adapters)
    LogInfo("Adapter {} is {}", adapter.name, EnumName(adapter.state));
  LogInfo("Google Mobile Ads initialization complete.");
  // A started service is not enough: without a connection the plug-in fails, and the placements in
  // _adsToLoad are not asked to load.
  Is::InternetReachable() ? InitializePassed() : InitializeFailed();
}

void SO_AdsManager::RunAdCallsOnUIThread() { SO_Ads::Instance()->Interstitial->TryToShowAd(); }

}  // namespace zelmar
