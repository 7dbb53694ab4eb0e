/*
 * Carries a full-page ad through its cycle: load, hold, show, close, release and load again. A
 * request passes the test switch, the priority placements, any alternate and the gates before
 * LoadAd or ShowAd acts. A new ad waits in m_Loading and moves to _ad only when its load succeeds,
 * so a held ad is one that has arrived. Service events come back to OnAdEvent, which calls the
 * virtual hooks where the kinds of placement differ.
 */
#include "services/ads/placements/SO_FullpageAd.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "services/OnlineServices.h"
#include "services/ads/AdsManager.h"

namespace zelmar {

void SO_FullpageAd::Describe(TypeInfo<SO_FullpageAd>& type) {
  type.Base<SO_Ad>().Operation("IsAdAvailable", &SO_FullpageAd::IsAdAvailable);
}

void SO_FullpageAd::TryToLoadAd() {
  if (IsAutoPass()) return LoadAdPassed();
  Trace("TryToLoadAd()");
  for (const Ref<SO_Ad>& other : PriorityAds()) {
    if (other && other->IsAdLoadingOrLoaded())
      return Trace("Priority ad is loading or loaded, not loading this ad.");
  }
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToLoadAd();
  if (!_canLoadAd()) return TryLoadAdFailed();

  if (!IsInitialized()) InitializeAd();
  if (IsAdLoadingOrLoaded()) return;
  if (_ad) {
    Trace(Name() + ": Ad already loaded.");
    if (_data.IsImmortal) return;
    DestroyAd();
  }
  LoadAd();
}

void SO_FullpageAd::TryToShowAd() {
  if (IsAutoPass()) {
    ShowAdPassed();
    return OnAutoPassed();
  }
  Trace("TryToShowAd()");
  for (const Ref<SO_Ad>& other : PriorityAds()) {
    if (!other || !other->IsAdLoaded()) continue;
    Trace("Priority ad is loaded, not showing this ad.");
    return other->TryToShowAd();
  }
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToShowAd();

  if (!CanShowAd()) {
    TryShowAdFailed();
    // While this ad is on screen, a refused request must not report the show as over; the Closed
    // event does that later.
    if (!IsAdShowing()) OnShowOver();
  } else if (IsReadyToShow()) {
    ShowAd();
    ChangeAdStatus(false);
  } else {
    FailAsNotReady();
  }
}

void SO_FullpageAd::HideAd() {
  Trace("HideAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->HideAd();
  HideAdCalled();
  throw std::logic_error("hiding a full-page ad is not implemented");
}

void SO_FullpageAd::DestroyAd() {
  Trace("DestroyAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->DestroyAd();
  Release();
}

void SO_FullpageAd::LogResponseInfo() const {
  if (_ad) Trace(_ad->Source());
}

bool SO_FullpageAd::_canLoadAd() const {
  const bool propertyOn = _properties.IsOn;
  // Traced only, not part of the result; TryToLoadAd tests for a load under way separately.
  const bool free = !IsAdLoadingOrLoaded();
  const bool canLoadAds = AdsManager::CanLoadAds(*this);
  const bool result = _data.IsOn && propertyOn && canLoadAds;
  TraceGrey(
      fmt::format("{} _canLoadAd: {} | IsOn: {} | IsAdOn: {} | !_isAdLoadingOrLoaded: {} | "
                  "AdsManager.CanLoadAds(this): {}",
                  Name(), result, _data.IsOn, propertyOn, free, canLoadAds));
  return result;
}

bool SO_FullpageAd::_canShowAd() const {
  return _data.IsOn && !_isThisAdCooldownActive && AdsManager::CanShowFullpageAds(*this);
}

bool SO_FullpageAd::_canShowRewardedAd() const { return _data.IsOn && AdsManager::CanShowFullpageAds(*this); }

bool SO_FullpageAd::_canLoadAppOpenAd() const {
  return _data.IsOn && _properties.IsOn && AdsManager::CanLoadAds(*this);
}

bool SO_FullpageAd::_canShowAppOpenAd() const { return _data.IsOn && AdsManager::CanShowFullpageAds(*this); }

bool SO_FullpageAd::CanShowAd() const {
  return m_Kind.heedsOwnCooldown ? _canShowAd() : _canShowRewardedAd();
}

// What is still held stays: the reload destroys it unless the placement is immortal.
void SO_FullpageAd::FailAsNotReady() {
  TraceError(fmt::format("{} ad is not ready yet.", m_Kind.title));
  ShowAdFailed();
  OnShowOver();
  ReloadAd();
  ChangeAdStatus(false);
}

void SO_FullpageAd::ShowHeldAd() {
  if (_ad) return _ad->Show();
  // The ad can be gone by now, because some placements wait between announcing a show and calling
  // this.
  AdFullScreenContentFailed();
  ReloadAd();
}

void SO_FullpageAd::ShowAd() {
  ShowAdCalled();
  Trace(fmt::format("Showing {} ad.", m_Kind.name));
  ShowHeldAd();
}

void SO_FullpageAd::LoadAd() {
  Trace(fmt::format("Loading {} ad.", m_Kind.name));
  LoadAdCalled();
  // Each load takes the next number. If load 2 starts while load 1 is pending, m_LastRequest is 2,
  // and a late result of load 1 is ignored by OnAdEvent instead of being taken for the new one.
  const Callback<AdEvent> listener{
      this, [this, request = ++m_LastRequest](AdEvent event) { OnAdEvent(request, event); }};
  m_Loading = OnlineServices().Ads().CreateAd(m_Kind.format, _data.AdUnitId, OnMainThread<AdEvent>(listener));
  m_Loading->Load();
}

// OnAdEvent calls this rather than DestroyAd, so a closed ad is dropped here even when an
// alternate would take over DestroyAd. A load waiting in m_Loading is not touched.
void SO_FullpageAd::Release() {
  DestroyAdCalled();
  if (_ad) Trace(fmt::format("Destroying {} ad.", m_Kind.name));
  _ad.reset();
  ChangeAdStatus(false);
}

void SO_FullpageAd::OnAdEvent(int request, const AdEvent& event) {
  switch (event.kind) {
    case AdEvent::Kind::Loaded:
    case AdEvent::Kind::LoadFailed:
      if (request == m_LastRequest) OnLoadEnded(event);
      return;
    // A reward does not end the show, so this returns without releasing the ad.
    case AdEvent::Kind::Rewarded: return OnRewardEarned(event);
    case AdEvent::Kind::Closed:
      Trace(fmt::format("{} ad full screen content closed.", m_Kind.title));
      AdFullScreenContentClosed();
      OnShowOver();
      break;
    case AdEvent::Kind::ShowFailed:
      TraceError(
          fmt::format("{} ad failed to open full screen content with error : {}", m_Kind.title, event.text));
      AdFullScreenContentFailed();
      OnOpenFailed();
      break;
    default: return NoteEvent(fmt::format("{} ad", m_Kind.title), event);
  }
  // The release has to come first: TryToLoadAd stops when an immortal placement still holds an ad,
  // and no new one would be fetched.
  Release();
  ReloadAd();
}

void SO_FullpageAd::OnLoadEnded(const AdEvent& event) {
  // Taken out of m_Loading whatever the outcome, so after a failure the ad object is destroyed on
  // return.
  std::unique_ptr<AdObject> arrived = std::move(m_Loading);
  if (event.kind == AdEvent::Kind::LoadFailed) {
    TraceError(fmt::format("{} ad failed to load an ad with error : {}", m_Kind.title, event.text));
    return LoadAdFailed();
  }
  _ad = std::move(arrived);
  _responseInfo = _ad->Source();
  Trace(fmt::format("{} ad loaded with response : {}", m_Kind.title, _responseInfo));
  // The hook runs with _ad already set but before LoadAdPassed, an order the waiting show of
  // SO_AppOpenAd is built around.
  OnArrived();
  ChangeAdStatus(true);
  LoadAdPassed();
}

}  // namespace zelmar
