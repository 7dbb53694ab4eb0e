#pragma once

#include "engine/core/Callback.h"
#include "engine/data/DataAsset.h"
#include "engine/scene/Component.h"
#include "platform/services/Reply.h"

namespace zelmar {

/// Asks for the player's consent to advertisements, when the consent service wants it asked.
class SO_AdsConsent : public DataAsset {
 public:
  static bool CanRequestAds();
  /// Ends in exactly one call of `onComplete`.
  static void GatherConsent(Callback<ServiceError> onComplete);
};

/// The same for a scene, whose wiring decides when to ask.
class AdsConsentHandler : public Component {
 public:
  static void Describe(TypeInfo<AdsConsentHandler>& type);

  void GatherConsent();
};

/// Asks as soon as its scene starts, and tells nobody the answer.
class GDPRScript : public Component {
 private:
  void OnStart() override;
};

}  // namespace zelmar
