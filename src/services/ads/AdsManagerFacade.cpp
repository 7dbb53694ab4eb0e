#include "services/ads/AdsManagerFacade.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SO_Ads.h"

namespace zelmar {

void AdsManagerFacade::Describe(TypeInfo<AdsManagerFacade>& type) {
  type.Operation("FncAwake", &AdsManagerFacade::FncAwake)
      .Operation("FncStart", &AdsManagerFacade::FncStart)
      .Operation("FncOnDestroy", &AdsManagerFacade::FncOnDestroy);
}

void AdsManagerFacade::FncAwake() {
  if (Instance && Instance != this) return Destroy(this);
  Instance = this;
  Owner().KeepAcrossScenes();
}

void AdsManagerFacade::FncStart() { SO_Ads::Instance()->AppOpen->FncAwake(); }

void AdsManagerFacade::FncOnDestroy() { SO_Ads::Instance()->AppOpen->FncOnDestroy(); }

void AdsManagerFacade::ShowBannerPlaceHolderUi() { AdsManager::Instance->ShowBannerPlaceHolderUi(); }

void AdsManagerFacade::HideBannerPlaceHolderUi() { AdsManager::Instance->HideBannerPlaceHolderUi(); }

}  // namespace zelmar
