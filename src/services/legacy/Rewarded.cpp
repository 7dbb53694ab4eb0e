/*
 * Loads and shows one rewarded ad at a time, in one of two modes chosen by IsPreload. With
 * preloading, LoadRewardedAd fetches an ad ahead of time and ShowRewardedAd presents it if it is
 * ready; without it, ShowRewardedAd puts up the wait panel, requests an ad and shows it on
 * arrival. Both modes go through Request, and the ad's events come back through OnAdEvent, which
 * also runs the caller's callback on the impression. After a show the ad is dropped, and a new one
 * is requested when preloading.
 */
#include "services/legacy/Rewarded.h"

#include <fmt/format.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/DB_Ads.h"
#include "services/ads/SO_Ads.h"
#include "services/games/SO_GPGSManager.h"
#include "services/legacy/AdsEngineManager.h"
#include "services/legacy/RemoteConfigManager.h"

namespace zelmar {
namespace {

void RaiseOpen() { AdsEngineManager::FullpageAdOpen->InvokeGuarded(); }
void RaiseClose() { AdsEngineManager::FullpageAdClose->InvokeGuarded(); }
const char* Words(bool value) { return value ? "True" : "False"; }

}  // namespace

void Rewarded::Describe(TypeInfo<Rewarded>& type) {
  type.Field("rewardedPanel_wait", &Rewarded::rewardedPanel_wait)
      .Field("_soEventInit", &Rewarded::_soEventInit)
      .Field("isShowing", &Rewarded::isShowing)
      .Field("_adUnitId", &Rewarded::_adUnitId)
      .ReadOnly("IsReady", &Rewarded::IsReady)
      .Operation("IsReady", &Rewarded::IsReady)
      .Operation("Initialize", &Rewarded::Initialize)
      .Operation("LoadRewardedAd", &Rewarded::LoadRewardedAd)
      .Operation("DestroyRewarded", &Rewarded::DestroyRewarded);
}

void Rewarded::OnCreate() { _adUnitId = RemoteConfigManager::rewarded; }

bool Rewarded::IsPreload() { return SO_Ads::Instance()->Rewarded->_data.IsPreload; }

// Without preloading the answer is true even with no ad held, because the ad is fetched on demand.
bool Rewarded::IsReady() const {
  return !IsPreload() || (rewardedAd && _isAdLoaded && rewardedAd->CanShow());
}

// Here an empty id or a refusal from CanShowAds is reported through _soEventInit, as a failed
// start.
void Rewarded::LoadRewardedAd() {
  const std::string& unitId = DB_Ads::Instance()->Data.Rewarded;
  if (!AdsEngineManager::CanShowAds() || unitId.empty()) {
    if (_soEventInit) _soEventInit->Failed();
    return;
  }
  Request(unitId, false);
}

void Rewarded::Request(const std::string& unitId, bool showWhenLoaded) {
  // Stays true after the load succeeds, until a load failure or EndShow clears it, so it means
  // "requested or held" rather than just "in flight".
  isLoadingAd = true;
  _isAdLoaded = false;
  m_ShowWhenLoaded = showWhenLoaded;
  rewardedAd = OnlineServices().Ads().CreateAd(AdFormat::Rewarded, unitId,
                                               OnMainThread<AdEvent>({this, &Rewarded::OnAdEvent}));
  rewardedAd->Load();
}

void Rewarded::ShowRewardedAd(Callback<> callback) {
  if (!IsPreload()) return LoadAndShow(std::move(callback));
  LogInfo("Loading Ad ::: isLoadingAD {}", Words(isLoadingAd));
  // With nothing requested or held, this call only starts a load; the ad can be shown by a later
  // call.
  if (!isLoadingAd) {
    LoadRewardedAd();
    return LogInfo("::: isLoadingAD {}", Words(isLoadingAd));
  }
  _callback = std::move(callback);
  if (rewardedAd && _isAdLoaded && rewardedAd->CanShow()) Show();
}

// An empty unit id can never load: it fails at once rather than leaving the player behind the wait panel.
void Rewarded::LoadAndShow(Callback<> callback) {
  if (rewardedPanel_wait) rewardedPanel_wait->SetActive(true);
  _callback = std::move(callback);
  const std::string& unitId = DB_Ads::Instance()->Data.Rewarded;
  if (!unitId.empty()) return Request(unitId, true);
  // Set so that OnLoadFailed takes the branch that hides the wait panel instead of raising the
  // start-up event.
  m_ShowWhenLoaded = true;
  OnLoadFailed("the ad unit id is empty");
}

void Rewarded::DestroyRewarded() {
  rewardedAd.reset();
  _isAdLoaded = false;
}

void Rewarded::OnAdEvent(AdEvent event) {
  switch (event.kind) {
    case AdEvent::Kind::Loaded: return OnLoaded();
    case AdEvent::Kind::LoadFailed: return OnLoadFailed(event.text);
    case AdEvent::Kind::Paid: return LogInfo("Rewarded ad paid {} {}.", event.amount, event.text);
    case AdEvent::Kind::Impression:
      if (_callback) _callback();
      return LogInfo("Rewarded ad recorded an impression.");
    case AdEvent::Kind::Clicked: return LogInfo("Rewarded ad was clicked.");
    case AdEvent::Kind::Opened: return LogInfo("Rewarded ad full screen content opened.");
    case AdEvent::Kind::Rewarded: return OnRewardEarned(event);
    case AdEvent::Kind::Closed:
      // State is cleared before the close event, so its listeners already see isShowing as false.
      // EndShow must also precede AfterShow, whose reload sets isLoadingAd to true again.
      EndShow();
      RaiseClose();
      LogInfo("Rewarded ad full screen content closed.");
      return AfterShow(true);
    case AdEvent::Kind::ShowFailed:
      EndShow();
      RaiseClose();
      LogError("Rewarded ad failed to open full screen content with error : {}", event.text);
      return AfterShow(false);
  }
}

void Rewarded::OnLoaded() {
  LogInfo("Rewarded ad loaded with response : {}", rewardedAd->Source());
  // The exchange clears the request as it is read, so it serves one load only. An ad shown this
  // way raises no start-up event.
  if (std::exchange(m_ShowWhenLoaded, false)) {
    RaiseOpen();
    _isAdLoaded = isShowing = m_ShownAfterLoad = true;
    return rewardedAd->Show();
  }
  _isAdLoaded = true;
  if (_soEventInit) _soEventInit->Passed();
}

void Rewarded::OnLoadFailed(const std::string& error) {
  LogError("Rewarded ad failed to load an ad with error : {}", error);
  isLoadingAd = false;
  if (std::exchange(m_ShowWhenLoaded, false)) {
    if (rewardedPanel_wait) rewardedPanel_wait->SetActive(false);
  } else if (_soEventInit) {
    _soEventInit->Failed();
  }
  // Dropped last; the error text belongs to OnAdEvent's own copy of the event, not to the ad.
  rewardedAd.reset();
}

void Rewarded::Show() {
  RaiseOpen();
  isShowing = true;
  m_ShownAfterLoad = false;
  rewardedAd->Show();
}

void Rewarded::OnRewardEarned(const AdEvent& reward) {
  if (m_ShownAfterLoad) {
    if (rewardedPanel_wait) rewardedPanel_wait->SetActive(false);
    RaiseClose();
    return LogInfo("Shown ad");
  }
  LogInfo("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.text, reward.amount);
  RaiseClose();
}

// Shared by a normal close and a failed show, so the wait panel can't outlast either.
void Rewarded::EndShow() {
  isShowing = isLoadingAd = _isAdLoaded = false;
  if (rewardedPanel_wait) rewardedPanel_wait->SetActive(false);
}

// Only a closed ad is counted, whether or not a reward was earned; a failed show stops after the
// reload. With 49 stored, a close writes 50 and passes 50 on to the achievement.
void Rewarded::AfterShow(bool closed) {
  DestroyRewarded();
  if (IsPreload()) LoadRewardedAd();
  if (!closed) return;
  const int shown = Prefs::GetInt(PrefKeys::rewardedVideoShown) + 1;
  Prefs::SetInt(PrefKeys::rewardedVideoShown, shown);
  SO_GPGSManager::Instance()->FiftyVideoAdsWatchedAchievement(shown);
}

}  // namespace zelmar
