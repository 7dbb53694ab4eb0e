/*
 * Shows a full-page ad when the player returns to the game, with a cover over the screen while one
 * is fetched. A return leads to LoadAndShowNextFrame, which either shows the held ad or starts a
 * load and leaves ShowAdAction for OnArrived to run. OnArrived sets the two deadlines that
 * TryToShowAd reads: one for retrying a fresh ad, one for giving up a stale one. The exits of
 * TryToShowAd that do not retry also lower the cover, at once or just before the ad opens.
 */
#include "services/ads/placements/SO_AppOpenAd.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "framework/database/DB.h"
#include "framework/run/Temp.h"
#include "services/OnlineServices.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SO_AdsManager.h"

namespace zelmar {
namespace {

constexpr float kShowDelaySeconds = 0.2f;
constexpr float kRetrySeconds = 0.2f;
constexpr float kLongestCoverSeconds = 8;

// Local wall-clock time, so a change to the device's clock shifts where this reading falls against
// the stored deadlines.
Ticks Now() { return Engine::Get().GetPlatform().GetCalendar().LocalTicks(); }

void ToggleCover(bool on) {
  if (AdsManager::Instance) AdsManager::Instance->ToggleAppOpenAdLoadingUI(on);
}

}  // namespace

void SO_AppOpenAd::Describe(TypeInfo<SO_AppOpenAd>& type) {
  type.Base<SO_FullpageAd>()
      .Field("_expireTime", &SO_AppOpenAd::_expireTime)
      .Field("_minFreshAdCooldownTime", &SO_AppOpenAd::_minFreshAdCooldownTime)
      .Field("_isGameLaunched", &SO_AppOpenAd::_isGameLaunched)
      .Operation("TryToShowAdAfterInterstitial", &SO_AppOpenAd::TryToShowAdAfterInterstitial)
      .Operation("OnAppStateChanged", &SO_AppOpenAd::OnAppStateChanged);
}

SO_AppOpenAd::SO_AppOpenAd()
    : SO_FullpageAd(
          {AdFormat::AppOpen, "App open", "app open", &SO_AdsManager::DontShowAppOpenAdsForTest, true}) {}

void SO_AppOpenAd::PreloadAd() {
  if (_properties.IsAutoLoadAdAfterShow) SO_Ad::PreloadAd();
}

void SO_AppOpenAd::TryToShowAd() {
  if (IsAutoPass() || Alternate()) {
    ToggleCover(false);
    return SO_FullpageAd::TryToShowAd();
  }
  Trace("TryToShowAd()");
  if (!CanShowAd()) {
    ToggleCover(false);
    TryShowAdFailed();
    return ReloadAd();
  }

  ShowAdAction = nullptr;
  ChangeAdStatus(false);
  TraceGrey(
      fmt::format("_isAdLoaded: {}, _ad != null: {}, _ad.CanShowAd() {}, DateTime.Now < _expireTime: {}",
                  _isAdAllowed(), IsAdAvailable(), CanHeldAdShow(), Now() < _expireTime));
  // An ad that arrived at 10:00 can be shown at 13:59, but from 14:00 on it is treated as not
  // ready.
  if (IsReadyToShow() && Now() < _expireTime) return ShowAd();
  // The second test is for a clock that has been set back.
  if (Now() > _minFreshAdCooldownTime || Now() < _minFreshAdCooldownTime - SHOW_AD_TIMEOUT) {
    ToggleCover(false);
    return FailAsNotReady();
  }
  TraceError("Fresh Ad: App open ad is not ready yet.");
  // This retry is reached only in the two seconds after an arrival. For an ad that came at
  // 10:00:00, a show at 10:00:01 that is not ready tries again 0.2 s later, while one at 10:00:03
  // has already failed above.
  Scheduler::After(RealSeconds(kRetrySeconds), {this, [this] {
                                                  Trace("Try To Show Ad Again.");
                                                  TryToShowAd();
                                                }});
}

void SO_AppOpenAd::TryToShowAdAfterInterstitial() {
  if (_data.IsOn && AdsManager::IsAdsAllowed(*this) && IsAdLoaded() && IsAdAvailable()) ShowAd();
}

void SO_AppOpenAd::FncAwake() { *AdsManager::AppStateChanged += {this, &SO_AppOpenAd::OnAppStateChanged}; }

void SO_AppOpenAd::FncOnDestroy() {
  *AdsManager::AppStateChanged -= {this, &SO_AppOpenAd::OnAppStateChanged};
}

void SO_AppOpenAd::OnAppStateChanged(bool inBackground) {
  Trace(inBackground ? "App State changed to : Background" : "App State changed to : Foreground");
  if (inBackground) return DB::Instance()->SaveData();
  TryToLoadAndShowAd();
}

void SO_AppOpenAd::TryToLoadAndShowAd() {
  Trace("TryToLoadAndShowAd()");
  Scheduler::Start(LoadAndShowNextFrame());
}

Routine SO_AppOpenAd::LoadAndShowNextFrame() {
  co_await NextFrame();
  Trace("OnFrameDelayed.TryToLoadAndShowAd()");
  if (Temp::GetActiveSceneIndex() == 0) {
    _isGameLaunched = true;
    Trace("TryToLoadAndShowAd()._isGameLaunched == false");
    co_return;
  }
  if (!CanShowAd()) {
    TryShowAdFailed();
    ReloadAd();
    co_return;
  }

  ToggleCover(true);
  if (IsAdAvailable() || IsAdLoaded()) {
    co_await RealSeconds(_properties.AdShowDelayForLoadingUi);
    TryToShowAd();
    co_return;
  }

  TryToLoadAd();
  ShowAdAction = {this, [this] { TryToShowAd(); }};
  // The show stays pending until a load succeeds; the cover waits only so long.
  const float giveUpAt = Time::RealNow() + kLongestCoverSeconds;
  while (IsAdLoading() && Time::RealNow() < giveUpAt) co_await NextFrame();
  // The loop ends early when the load fails or none was started. If an ad did arrive, the pending
  // show lowers the cover instead.
  if (!IsAdAvailable()) ToggleCover(false);
}

void SO_AppOpenAd::ShowAd() {
  ShowAdCalled();
  // The ad may be released during this wait; ShowHeldAd then fails the show and asks for a reload.
  Scheduler::After(RealSeconds(kShowDelaySeconds), {this, [this] {
                                                      Trace("Showing app open ad.");
                                                      ToggleCover(false);
                                                      ShowHeldAd();
                                                    }});
}

// The waiting show finds the placement still loading, and succeeds at its first retry.
void SO_AppOpenAd::OnArrived() {
  // This must be set before the action runs: TryToShowAd would otherwise find the deadline in the
  // past and fail the show instead of retrying it.
  _minFreshAdCooldownTime = Now() + SHOW_AD_TIMEOUT;
  if (ShowAdAction) ShowAdAction();
  _expireTime = Now() + TIMEOUT;
}

}  // namespace zelmar
