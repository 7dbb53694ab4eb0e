/*
 * Relays between a view in the scene and its placement, which holds the shared state. Reports go
 * to the placement first and then, for loading and showing, to the view's own events. While
 * listening, a view notes whether it was on screen when a full-page ad opens, hides, and returns
 * on close only if that note is set; all of this stands aside when the placement drives the view.
 * The native overlay handler reuses the reports but has no ad of its own to load or draw.
 * `_linkedSoAd` is used unchecked, so it must be assigned before the view is used.
 */
#include "services/ads/views/Ad.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerFacade.h"

namespace zelmar {

void Ad::Describe(TypeInfo<Ad>& type) {
  type.Field("_linkedSoAd", &Ad::_linkedSoAd)
      .Field("AdType", &Ad::AdType)
      .Field("_adUnitId", &Ad::_adUnitId)
      .Field("_events", &Ad::_events)
      .Field("AdLoadedStatus", &Ad::AdLoadedStatus)
      .ReadOnly("_adState", &Ad::_adState)
      .ReadOnly("_isAdLoading", &Ad::_isAdLoading)
      .ReadOnly("_isAdLoaded", &Ad::_isAdLoaded)
      .ReadOnly("_isAdLoadingOrLoaded", &Ad::_isAdLoadingOrLoaded)
      .ReadOnly("_isAdShowing", &Ad::_isAdShowing)
      .ReadOnly("_isAdShown", &Ad::_isAdShown)
      .ReadOnly("_isAdShowingOrShown", &Ad::_isAdShowingOrShown)
      .Property("_isAdAlreadyShowing", &Ad::_isAdAlreadyShowing, &Ad::Set_isAdAlreadyShowing)
      .ReadOnly("_isAdAllowed", &Ad::_isAdAllowed)
      .Operation("InitializeAd", &Ad::InitializeAd)
      .Operation("LoadAd", &Ad::LoadAd)
      .Operation("ShowAd", &Ad::ShowAd)
      .Operation("HideAd", &Ad::HideAd)
      .Operation("DestroyAd", &Ad::DestroyAd)
      .Operation("SetupAdId", &Ad::SetupAdId)
      .Operation("LoadAdCalled", &Ad::LoadAdCalled)
      .Operation("LoadAdFailed", &Ad::LoadAdFailed)
      .Operation("LoadAdPassed", &Ad::LoadAdPassed)
      .Operation("ShowAdCalled", &Ad::ShowAdCalled)
      .Operation("ShowAdFailed", &Ad::ShowAdFailed)
      .Operation("ShowAdPassed", &Ad::ShowAdPassed)
      .Operation("HideAdCalled", &Ad::HideAdCalled)
      .Operation("DestroyAdCalled", &Ad::DestroyAdCalled)
      .Operation("AdFullScreenContentClosed", &Ad::AdFullScreenContentClosed)
      .Operation("AdFullScreenContentFailed", &Ad::AdFullScreenContentFailed);
}

void Ad::RunOnMainThread(Callback<> action) {
  if (!MainThreadRunner::Instance) return;
  // The lambda keeps its own copy of the action, as it may run after this call has returned.
  MainThreadRunner::RunOnMainThread([action] { action(); });
}

void Ad::LoadAdCalled() {
  Trace("LoadAdCalled()");
  // The placement hears first, so a listener of the view's event that asks for the state gets it
  // as the placement left it. The five reports below keep the same order.
  _linkedSoAd->LoadAdCalled();
  _events.OnLoadAd.Call.Invoke();
}

void Ad::LoadAdFailed() {
  Trace("LoadAdFailed()");
  _linkedSoAd->LoadAdFailed();
  _events.OnLoadAd.Fail.Invoke();
}

void Ad::LoadAdPassed() {
  Trace("LoadAdPassed()");
  _linkedSoAd->LoadAdPassed();
  _events.OnLoadAd.Pass.Invoke();
}

void Ad::ShowAdCalled() {
  Trace("ShowAdCalled()");
  _linkedSoAd->ShowAdCalled();
  _events.OnShowAd.Call.Invoke();
}

void Ad::ShowAdFailed() {
  Trace("ShowAdFailed()");
  _linkedSoAd->ShowAdFailed();
  _events.OnShowAd.Fail.Invoke();
}

void Ad::ShowAdPassed() {
  Trace("ShowAdPassed()");
  _linkedSoAd->ShowAdPassed();
  _events.OnShowAd.Pass.Invoke();
}

void Ad::HideAdCalled() {
  // An overlay hidden for its own reasons stops listening, or the next full-page ad would still
  // act on it. One hidden because a full-page ad opened has the already-showing note set and goes
  // on listening, as the close event has to bring it back.
  if (!_linkedSoAd->_properties.IsFullPageAd && !_isAdAlreadyShowing()) IgnoreFullpageAdEvents();
  _linkedSoAd->HideAdCalled();
}

void Ad::DestroyAdCalled() {
  // The same rule as for hiding: the listeners stay while the note says that the ad is to return.
  if (!_linkedSoAd->_properties.IsFullPageAd && !_isAdAlreadyShowing()) IgnoreFullpageAdEvents();
  _linkedSoAd->DestroyAdCalled();
}

void Ad::AdFullScreenContentClosed() { Trace("AdFullScreenContentClosed()"); }

void Ad::AdFullScreenContentFailed() { Trace("AdFullScreenContentFailed()"); }

void Ad::ListenFullpageAdEvents() {
  if (IsDrivenByPlacement()) return;
  Trace("ListenFullpageAdEvents() 1");
  const Callback<> onOpen{this, &Ad::HideAdOnFullpageAdOpen};
  // Keeps repeated calls from adding the listener twice. A second run on the same opening would
  // read the state after the first had hidden the ad, and could overwrite the note with false, so
  // that the ad would not come back.
  if (!AdsManagerFacade::IsMethodRegistered(AdsManagerFacade::FullpageAdOpen(), onOpen))
    AdsManagerFacade::FullpageAdOpen() += onOpen;
  const Callback<> onClose{this, &Ad::ShowAdOnFullpageAdClose};
  if (!AdsManagerFacade::IsMethodRegistered(AdsManagerFacade::FullpageAdClose(), onClose))
    AdsManagerFacade::FullpageAdClose() += onClose;
}

void Ad::IgnoreFullpageAdEvents() {
  if (IsDrivenByPlacement()) return;
  Trace("IgnoreFullpageAdEvents()");
  // Removal goes by owner, so it needs no matching callback and does no harm when nothing was
  // registered.
  AdsManagerFacade::FullpageAdOpen().RemoveListenersOf(this);
  AdsManagerFacade::FullpageAdClose().RemoveListenersOf(this);
}

void Ad::HideAdOnFullpageAdOpen() {
  if (IsDrivenByPlacement()) return;
  Trace("HideAdOnFullpageAdOpen() 1");
  // The note is taken before hiding, since hiding may change the very state it records.
  Set_isAdAlreadyShowing(_isAdShowingOrShown());
  HideAdViaFullpageAd();
}

void Ad::ShowAdOnFullpageAdClose() {
  if (IsDrivenByPlacement()) return;
  Trace("ShowAdOnFullpageAdClose() 1");
  // An ad that was not on screen when the full-page ad opened stays hidden.
  if (!_isAdAlreadyShowing()) return;
  // Cleared before showing, so that a second close event does not show the ad again and a later
  // hide stops the listening.
  Set_isAdAlreadyShowing(false);
  ShowAdViaFullpageAd();
}

void Ad::DebugLog(std::string_view message, std::string_view color) const {
  StaticMethods::DebugLog(Name() + ": " + std::string(message), color);
}

void Ad::DebugLogWarning(std::string_view message, std::string_view color) const {
  StaticMethods::DebugLogWarning(Name() + ": " + std::string(message), color);
}

void Ad::DebugLogError(std::string_view message, std::string_view color) const {
  StaticMethods::DebugLogError(Name() + ": " + std::string(message), color);
}

void Ad::Trace(std::string_view message) const {
  DebugLog(message, _linkedSoAd->_properties.DebugColorCode());
}

void NativeOverlayAdHandler::Describe(TypeInfo<NativeOverlayAdHandler>& type) {
  type.Base<Ad>()
      .Field("AdPlacmentTarget", &NativeOverlayAdHandler::AdPlacmentTarget)
      .ReadOnly("IsAdShowing", &NativeOverlayAdHandler::IsAdShowing)
      .Operation("ChangeAdStatus", &NativeOverlayAdHandler::ChangeAdStatus)
      .Operation("RegisterEventHandlers", &NativeOverlayAdHandler::RegisterEventHandlers)
      .Operation("RenderAd", &NativeOverlayAdHandler::RenderAd);
}

void NativeOverlayAdHandler::InitializeAd() {
  // The order of the two tests matters: while the placement is off the flag is left alone, so a
  // call after it is switched on can still initialize. From then on the exchange returns true and
  // further calls end here.
  if (!_linkedSoAd->_data.IsOn || std::exchange(_isInitialized, true)) return;
  if (!_linkedSoAd->IsInitialized()) _linkedSoAd->InitializeAd();
}

void NativeOverlayAdHandler::LoadAd() {
  if (!_linkedSoAd->_data.IsOn) return;
  // Safe to repeat on each load, as the flag lets the work through once.
  InitializeAd();
  // A closed gate is reported as a failed load. With the gate open there is only a trace: no call
  // or pass is reported, because nothing is loaded here.
  if (!AdsManagerFacade::CanLoadAds(*_linkedSoAd)) {
    LoadAdFailed();
  } else if (!_linkedSoAd->IsAdLoadingOrLoaded()) {
    Trace("Loading native overlay ad.");
  }
}

void NativeOverlayAdHandler::ShowAd() {
  // Only a refusal is reported; when showing is allowed, the panel is left to the scene.
  if (!_linkedSoAd->_data.IsOn || AdsManagerFacade::CanShowAds(*_linkedSoAd)) return;
  ShowAdFailed();
}

void NativeOverlayAdHandler::DestroyAd() {
  // Hiding comes before the immortality test, so an immortal ad leaves the screen too.
  HideAd();
  SO_Ad& placement = *_linkedSoAd;
  // An immortal placement that still holds or shows an ad stops here, and `AdLoadedStatus` keeps
  // its state. With neither, it is destroyed like any other.
  if (placement._data.IsImmortal && (placement.IsAdLoadingOrLoaded() || placement.IsAdShowingOrShown()))
    return;
  DestroyAdCalled();
  ChangeAdStatus(false);
}

void NativeOverlayAdHandler::ChangeAdStatus(bool loaded) const {
  if (AdLoadedStatus) AdLoadedStatus->SetActive(loaded);
}

// Unlike the base, only takes the note and hides nothing.
void NativeOverlayAdHandler::HideAdOnFullpageAdOpen() {
  Trace(std::string("HideAdOnFullpageAdOpen()._isAdShowing:  ") + (IsAdShowing() ? "True" : "False"));
  Set_isAdAlreadyShowing(_isAdShowingOrShown());
}

void NativeOverlayAdHandler::ShowAdOnFullpageAdClose() {
  if (!_isAdAlreadyShowing()) return;
  Trace(std::string("ShowAdOnFullpageAdClose()._isAdShowing:  ") + (IsAdShowing() ? "True" : "False"));
  // The note is used up without showing anything, unlike in the base.
  Set_isAdAlreadyShowing(false);
}

}  // namespace zelmar
