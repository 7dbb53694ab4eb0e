/*
 * Keeps one full-screen ad loaded and shows it when the game returns to the foreground. A change
 * of app state leads to ShowAppOpenAd, and the ad's events come back to OnAdEvent, which requests
 * the next ad after a close or a failed show. Loading and showing both ask AdsEngineManager's
 * gate. HideBannerAds and ShowBannerAds form a pair that shares the IsAlreadyShowing flags of the
 * banner list.
 */
#include "services/legacy/AppOpenAdController.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/events/SO_Event.h"
#include "platform/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/DB_Ads.h"
#include "services/legacy/AdsEngineManager.h"
#include "services/legacy/FullpageUnits.h"
#include "services/legacy/LargeBanner.h"
#include "services/legacy/Rewarded.h"

namespace zelmar {

void AppOpenAdController::ClsBannerAd::Describe(TypeInfo<ClsBannerAd>& type) {
  // IsAlreadyShowing is not described, being run-time state that passes from HideBannerAds to
  // ShowBannerAds.
  type.Field("Name", &ClsBannerAd::Name).Field("LargeBanner", &ClsBannerAd::banner);
}

void AppOpenAdController::Describe(TypeInfo<AppOpenAdController>& type) {
  type.Operation("OnAppStateChanged", &AppOpenAdController::OnAppStateChanged)
      .Field("interstitialAd", &AppOpenAdController::interstitialAd)
      .Field("splashInterstitialAd", &AppOpenAdController::splashInterstitialAd)
      .Field("rewardedAd", &AppOpenAdController::rewardedAd)
      .Field("_soEventInit", &AppOpenAdController::_soEventInit)
      .Field("smallBannerAd", &AppOpenAdController::smallBannerAd)
      .Field("gamestarted", &AppOpenAdController::gamestarted)
      .Field("tempSmallBannerShowing", &AppOpenAdController::tempSmallBannerShowing)
      .Field("show", &AppOpenAdController::show)
      .Field("_largeBannerAds", &AppOpenAdController::_largeBannerAds)
      .Operation("Initialize", &AppOpenAdController::Initialize)
      .Operation("LoadAppOpenAd", &AppOpenAdController::LoadAppOpenAd)
      .Operation("ShowAppOpenAd", &AppOpenAdController::ShowAppOpenAd)
      .Operation("HideBannerAds", &AppOpenAdController::HideBannerAds)
      .Operation("ShowBannerAds", &AppOpenAdController::ShowBannerAds);
}

void AppOpenAdController::LoadAppOpenAd() {
  const std::string& unitId = DB_Ads::Instance()->Data.AppOpen;
  // An empty unit id counts as a failure just like a shut gate, so whoever waits on _soEventInit
  // gets an answer instead of silence.
  if (!AdsEngineManager::CanShowAds() || unitId.empty()) {
    if (_soEventInit) _soEventInit->Failed();
    return;
  }
  // The assignment releases the previous ad, as the unique_ptr owns just one. The event handler is
  // given at creation, before Load, so that no event of the load is missed.
  appOpenAd = OnlineServices().Ads().CreateAd(AdFormat::AppOpen, unitId,
                                              OnMainThread<AdEvent>({this, &AppOpenAdController::OnAdEvent}));
  appOpenAd->Load();
}

// The news may come from another thread; the manager then shows the ad on its next frame.
void AppOpenAdController::OnAppStateChanged(bool inBackground) {
  LogInfo("App State changed to : {}", inBackground ? "Background" : "Foreground");
  const Ref<AdsEngineManager> manager = AdsEngineManager::Instance;
  if (inBackground || !manager) return;
  if (AdsEngineManager::IsMainThread()) return ShowAppOpenAd();
  // The task holds a Ref and tests it when it runs, because the controller may be gone by the
  // manager's next frame.
  manager->AddTask([self = Ref<AppOpenAdController>(this)] {
    if (self) self->ShowAppOpenAd();
  });
}

bool AppOpenAdController::AnotherAdIsShowing() const {
  // Each Ref is tested before its flag is read, so a scene may leave any of the three unassigned.
  return (interstitialAd && interstitialAd->isShowing) || (rewardedAd && rewardedAd->isShowing) ||
         (splashInterstitialAd && splashInterstitialAd->isShowing);
}

void AppOpenAdController::ShowAppOpenAd() {
  if (!AdsEngineManager::CanShowAds() || !appOpenAd || AnotherAdIsShowing()) return;
  if (!appOpenAd->CanShow()) return LogInfo("App open ad is not ready yet.");
  // Raised only after all the checks have passed, and before Show, so the banners can make way
  // first. Closed and ShowFailed both raise FullpageAdClose in return; an early exit added after
  // this line would leave the banners waiting for it.
  AdsEngineManager::FullpageAdOpen->InvokeGuarded();
  LogInfo("Showing app open ad.");
  appOpenAd->Show();
}

void AppOpenAdController::OnAdEvent(AdEvent event) {
  switch (event.kind) {
    case AdEvent::Kind::Loaded:
      LogInfo("App open ad loaded with response : {}", appOpenAd ? appOpenAd->Source() : "");
      if (_soEventInit) _soEventInit->Passed();
      return;
    // A failed load is reported but not repeated here, so a device that is offline does not fall
    // into a loop of requests.
    case AdEvent::Kind::LoadFailed:
      LogError("app open ad failed to load an ad with error : {}", event.text);
      if (_soEventInit) _soEventInit->Failed();
      return;
    case AdEvent::Kind::Paid: return LogInfo("App open ad paid {} {}.", event.amount, event.text);
    case AdEvent::Kind::Impression: return LogInfo("App open ad recorded an impression.");
    case AdEvent::Kind::Clicked: return LogInfo("App open ad was clicked.");
    case AdEvent::Kind::Opened: return LogInfo("App open ad full screen content opened.");
    case AdEvent::Kind::Closed:
      AdsEngineManager::FullpageAdClose->InvokeGuarded();
      LogInfo("App open ad full screen content closed.");
      LoadAppOpenAd();
      show = true;
      return;
    case AdEvent::Kind::ShowFailed:
      LogError("App open ad failed to open full screen content with error : {}", event.text);
      AdsEngineManager::FullpageAdClose->InvokeGuarded();
      LoadAppOpenAd();
      show = true;
      return;
    default: return;
  }
}

void AppOpenAdController::HideBannerAds() {
  for (ClsBannerAd& entry : _largeBannerAds) {
    // Written anew on each call, for hidden banners as well, so ShowBannerAds brings back just
    // those that were on the screen at the latest hide. The loop takes entries by reference, or
    // the flag would be lost with a copy.
    entry.IsAlreadyShowing = entry.banner && entry.banner->IsAdShowing();
    if (entry.IsAlreadyShowing) entry.banner->Hide();
  }
}

void AppOpenAdController::ShowBannerAds() {
  for (const ClsBannerAd& entry : _largeBannerAds) {
    // The banner's own position is passed back, so it returns to where it was. The flag is not
    // cleared here; the next HideBannerAds sets it again.
    if (entry.IsAlreadyShowing && entry.banner) entry.banner->Show(entry.banner->currentPos());
  }
}

}  // namespace zelmar
