#include "services/ads/SO_AdsConsent.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {

void LogIfFailed(ServiceError error) {
  if (error) LogError("{}", *error);
}

}  // namespace

bool SO_AdsConsent::CanRequestAds() { return OnlineServices().Ads().CanRequestAds(); }

void SO_AdsConsent::GatherConsent(Callback<ServiceError> onComplete) {
  OnlineServices().Ads().UpdateConsent(OnMainThread<ServiceError>([onComplete](ServiceError error) {
    if (error || CanRequestAds()) return onComplete(error);
    OnlineServices().Ads().ShowConsentFormIfRequired(OnMainThread<ServiceError>(onComplete));
  }));
}

void AdsConsentHandler::Describe(TypeInfo<AdsConsentHandler>& type) {
  type.Operation("GatherConsent", &AdsConsentHandler::GatherConsent);
}

void AdsConsentHandler::GatherConsent() {
  LogInfo("Gathering consent.");
  SO_AdsConsent::GatherConsent(&LogIfFailed);
}

void GDPRScript::OnStart() { SO_AdsConsent::GatherConsent(&LogIfFailed); }

}  // namespace zelmar
