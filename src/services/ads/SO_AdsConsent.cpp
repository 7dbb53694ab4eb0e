/*
 * Refreshes the player's consent with the ad service and shows a form when one is required.
 * SO_AdsConsent and AdsConsentHandler share one chain, an update and then a form, which stops
 * early on an error or once ads may be requested. GDPRScript runs a chain of its own and reports
 * failures only to the log.
 */
#include "services/ads/SO_AdsConsent.h"

#include <fmt/format.h>

#include "engine/core/Names.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {

void LogIfFailed(ServiceError error) {
  if (error) LogError("{}", *error);
}

AdService& Ads() { return OnlineServices().Ads(); }

/// The numbered steps of the asset's consent sequence, for debug builds.
void Step(std::string_view line) {
  if (Is::DebugBuild()) LogInfo("GatherConsent() {}", line);
}

const char* Text(bool flag) { return flag ? "True" : "False"; }

/// Updates the consent information and shows the form if it is then required; ends in one `onComplete`.
void Gather(Callback<ServiceError> onComplete, bool traced) {
  // The flag is captured by value, and this lambda is copied into the callbacks below, because
  // they may run after Gather has returned.
  const auto step = [traced](std::string_view line) {
    if (traced) Step(line);
  };
  step(fmt::format("01. ConsentStatus: {}, PrivacyOptionsRequired: {}", EnumName(Ads().Consent()),
                   Text(Ads().IsPrivacyOptionsRequired())));
  step("03. Requesting the consent information update.");
  const auto updated = [onComplete, step](ServiceError error) {
    step("04. The consent information update has answered.");
    if (error) {
      step("05. The update failed: " + *error);
      return onComplete(error);
    }
    step(fmt::format("06. CanRequestAds: {}", Text(SO_AdsConsent::CanRequestAds())));
    // The error is empty at this point, so the caller is told of success without a form having
    // been asked for.
    if (SO_AdsConsent::CanRequestAds()) return onComplete(error);
    step("07. Loading the consent form, to show it if required.");
    // An empty formError says only that the form step went through, not that the player agreed; a
    // caller has to ask CanRequestAds() for that.
    Ads().ShowConsentFormIfRequired(OnMainThread<ServiceError>([onComplete, step](ServiceError formError) {
      step("08. The consent form has been dismissed.");
      if (formError) step("09. The consent form failed: " + *formError);
      step(fmt::format("10. CanRequestAds: {}", Text(SO_AdsConsent::CanRequestAds())));
      if (onComplete) onComplete(formError);
    }));
  };
  Ads().UpdateConsent(OnMainThread<ServiceError>(updated));
}

}  // namespace

void SO_AdsConsent::Describe(TypeInfo<SO_AdsConsent>& type) {
  type.Field("_isResetConsentForm", &SO_AdsConsent::_isResetConsentForm);
}

bool SO_AdsConsent::CanRequestAds() { return Ads().CanRequestAds(); }

void SO_AdsConsent::GatherConsent(Callback<ServiceError> onComplete) { Gather(std::move(onComplete), true); }

void AdsConsentHandler::Describe(TypeInfo<AdsConsentHandler>& type) {
  type.Operation("GatherConsent",
                 static_cast<void (AdsConsentHandler::*)()>(&AdsConsentHandler::GatherConsent));
}

void AdsConsentHandler::GatherConsent() { GatherConsent(&LogIfFailed); }

void AdsConsentHandler::GatherConsent(Callback<ServiceError> onComplete) {
  LogInfo("Gathering consent.");
  Gather(std::move(onComplete), false);
}

void GDPRScript::OnStart() {
  Ads().UpdateConsent(OnMainThread<ServiceError>({this, &GDPRScript::OnUpdated}));
}

void GDPRScript::OnUpdated(ServiceError error) {
  if (error) return LogError("{}", *error);
  // With no form available the check ends here without a log line.
  if (Ads().IsConsentFormAvailable()) LoadForm();
}

void GDPRScript::LoadForm() {
  Ads().LoadConsentForm(
      OnMainThread<ServiceError, std::shared_ptr<ConsentForm>>({this, &GDPRScript::OnFormLoaded}));
}

void GDPRScript::OnFormLoaded(ServiceError error, std::shared_ptr<ConsentForm> form) {
  if (error) return LogError("{}", *error);
  _consentForm = std::move(form);
  // The member holds the form while it is on screen. If consent is not required, the form just
  // stays there unshown.
  if (Ads().Consent() == ConsentStatus::Required)
    _consentForm->Show(OnMainThread<ServiceError>({this, &GDPRScript::OnFormShown}));
}

void GDPRScript::OnFormShown(ServiceError error) {
  if (error) return LogError("{}", *error);
  // The reload comes back through OnFormLoaded, so a player whose consent is still required after
  // closing the form sees it again. A failed show returns above and ends this cycle.
  LoadForm();
}

}  // namespace zelmar
