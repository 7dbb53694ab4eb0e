/*
 * Forwards the loading and banner screens to `AdsManager::Instance`, which must exist by the time
 * one of them is called. The scene's wiring drives the rest through operations registered by name:
 * `FncAwake` claims `Instance`, `FncStart` finds the settings and wakes the app-open placement,
 * and `FncOnDestroy` ends what `FncStart` began.
 */
#include "services/ads/AdsManagerFacade.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"

namespace zelmar {

void AdsManagerFacade::Describe(TypeInfo<AdsManagerFacade>& type) {
  type.Field("_soAdsManager", &AdsManagerFacade::_soAdsManager)
      .Operation("FncAwake", &AdsManagerFacade::FncAwake)
      .Operation("FncStart", &AdsManagerFacade::FncStart)
      .Operation("FncOnDestroy", &AdsManagerFacade::FncOnDestroy)
      .Operation("ShowAdLoadingUi", &AdsManagerFacade::ShowAdLoadingUi)
      .Operation("HideAdLoadingUi", &AdsManagerFacade::HideAdLoadingUi)
      .Operation("ToggleAppOpenAdLoadingUI", &AdsManagerFacade::ToggleAppOpenAdLoadingUI)
      .Operation("ShowBannerPlaceHolderUi", &AdsManagerFacade::ShowBannerPlaceHolderUi)
      .Operation("HideBannerPlaceHolderUi", &AdsManagerFacade::HideBannerPlaceHolderUi);
}

void AdsManagerFacade::FncAwake() {
  // A second copy, such as one in a scene loaded again, removes itself and leaves before it can
  // replace `Instance`. The first copy outlives its scene and stays the registered one.
  if (Instance && Instance != this) return Destroy(this);
  Instance = this;
  Owner().KeepAcrossScenes();
}

void AdsManagerFacade::FncStart() {
  // Settings wired in the scene win over the shared asset.
  if (!_soAdsManager) _soAdsManager = SO_AdsManager::Instance();
  SO_Ads::Instance()->AppOpen->FncAwake();
}

void AdsManagerFacade::FncOnDestroy() { SO_Ads::Instance()->AppOpen->FncOnDestroy(); }

void AdsManagerFacade::ShowAdLoadingUi() { AdsManager::Instance->ShowAdLoadingUi(); }

void AdsManagerFacade::HideAdLoadingUi() { AdsManager::Instance->HideAdLoadingUi(); }

void AdsManagerFacade::ToggleAppOpenAdLoadingUI(bool isOn) {
  AdsManager::Instance->ToggleAppOpenAdLoadingUI(isOn);
}

void AdsManagerFacade::ShowBannerPlaceHolderUi() { AdsManager::Instance->ShowBannerPlaceHolderUi(); }

void AdsManagerFacade::HideBannerPlaceHolderUi() { AdsManager::Instance->HideBannerPlaceHolderUi(); }

}  // namespace zelmar
