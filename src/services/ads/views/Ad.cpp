#include "services/ads/views/Ad.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/StaticMethods.h"
#include "services/ads/AdsManager.h"

namespace zelmar {

void Ad::Describe(TypeInfo<Ad>& type) {
  type.Field("_linkedSoAd", &Ad::_linkedSoAd)
      .Field("_events", &Ad::_events)
      .Field("AdLoadedStatus", &Ad::AdLoadedStatus)
      .Operation("InitializeAd", &Ad::InitializeAd)
      .Operation("LoadAd", &Ad::LoadAd)
      .Operation("ShowAd", &Ad::ShowAd)
      .Operation("HideAd", &Ad::HideAd)
      .Operation("DestroyAd", &Ad::DestroyAd);
}

void NativeOverlayAdHandler::InitializeAd() {
  if (!_linkedSoAd->_data.IsOn || std::exchange(_isInitialized, true)) return;
  if (!_linkedSoAd->IsInitialized()) _linkedSoAd->InitializeAd();
}

void NativeOverlayAdHandler::LoadAd() {
  if (!_linkedSoAd->_data.IsOn) return;
  InitializeAd();
  if (!AdsManager::CanLoadAds(*_linkedSoAd)) {
    _linkedSoAd->LoadAdFailed();
    _events.OnLoadAd.Fail.Invoke();
  } else if (!_linkedSoAd->IsAdLoadingOrLoaded()) {
    StaticMethods::DebugLog(Name() + ": Loading native overlay ad.", Colors::Grey);
  }
}

void NativeOverlayAdHandler::ShowAd() {
  if (!_linkedSoAd->_data.IsOn || AdsManager::CanShowAds(*_linkedSoAd)) return;
  _linkedSoAd->ShowAdFailed();
  _events.OnShowAd.Fail.Invoke();
}

void NativeOverlayAdHandler::DestroyAd() {
  HideAd();
  SO_Ad& placement = *_linkedSoAd;
  if (placement._data.IsImmortal && (placement.IsAdLoadingOrLoaded() || placement.IsAdShowingOrShown()))
    return;
  placement.DestroyAdCalled();
  if (AdLoadedStatus) AdLoadedStatus->SetActive(false);
}

}  // namespace zelmar
