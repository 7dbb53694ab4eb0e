#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/data/DataAsset.h"
#include "engine/scene/Component.h"
#include "platform/services/Reply.h"

namespace zelmar {

class ConsentForm;

/// Asks for the player's consent to advertisements, when the consent service wants it asked.
class SO_AdsConsent : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_AdsConsent>& type);

  static bool CanRequestAds();
  /// Ends in exactly one call of `onComplete`. Debug builds trace each step.
  static void GatherConsent(Callback<ServiceError> onComplete);

  /// A designer's switch; nothing reads it.
  bool _isResetConsentForm = false;
};

/// The same for a scene, whose wiring decides when to ask. It traces nothing but its first line.
class AdsConsentHandler : public Component {
 public:
  static void Describe(TypeInfo<AdsConsentHandler>& type);

  /// Logs a failure, for wiring that wants no answer.
  void GatherConsent();
  void GatherConsent(Callback<ServiceError> onComplete);
};

/// The older layer's consent check: at the start of its scene it loads the form when there is one, shows it
/// when consent is required, and keeps a fresh one for later. It tells nobody the answer.
class GDPRScript : public Component {
 private:
  void OnStart() override;
  void OnUpdated(ServiceError error);
  void OnFormLoaded(ServiceError error, std::shared_ptr<ConsentForm> form);
  void OnFormShown(ServiceError error);
  void LoadForm();

  std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace zelmar
