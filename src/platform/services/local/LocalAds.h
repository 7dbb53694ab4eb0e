/*
 * Declares an ad service that is also the surface on which its ads are drawn. The game requests
 * ads and consent through AdService, while the side that draws them reads pages and banners and
 * sends back taps and answers through AdSurface, which is inherited privately and handed out by
 * Surface. Both sides meet in the members at the end.
 */
#pragma once

#include "platform/services/AdService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Serves placeholders for the game to draw. Consent is kept in `ad-consent.json`, and what was requested
/// and shown is recorded in `ads.jsonl`.
class LocalAds final : public AdService, private AdSurface {
 public:
  explicit LocalAds(const ServiceContext& context);

  void Update(double realSeconds);

  ConsentStatus Consent() const override;
  // No answer counts as a refusal.
  bool CanRequestAds() const override { return m_Allowed.value_or(false); }
  void UpdateConsent(Reply<ServiceError> reply) override;
  void ShowConsentFormIfRequired(Reply<ServiceError> reply) override;
  bool IsConsentFormAvailable() const override { return m_ConsentUpdated; }
  void LoadConsentForm(Reply<ServiceError, std::shared_ptr<ConsentForm>> reply) override;
  /// The placeholders have no privacy options to offer.
  bool IsPrivacyOptionsRequired() const override { return false; }
  void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) override {
    m_TestDeviceIds = testDeviceIds;
  }
  /// One adapter, the placeholders'.
  void Start(Reply<ServiceError, std::vector<AdapterStatus>> reply) override;
  std::unique_ptr<AdObject> CreateAd(AdFormat format, const std::string& unitId,
                                     Reply<AdEvent> listener) override;
  void ReportPlayable(PlayableMoment moment) override;
  AdSurface* Surface() override { return this; }

 private:
  struct State;
  class Handle;

  bool IsAskingConsent() const override { return !m_FormReplies.empty(); }
  std::optional<Page> CurrentPage() const override;
  std::vector<BannerLayout> Banners() const override;
  std::vector<std::string> TestDeviceIds() const override { return m_TestDeviceIds; }
  void AnswerConsent(bool allowed) override;
  void ClickPage() override;
  void ClosePage() override;

  void Load(const std::shared_ptr<State>& ad);
  void Open(const std::shared_ptr<State>& ad);
  void CountImpression(State& ad);
  void Tell(const State& ad, AdEvent event);

  // A reference, not a copy: the context given to the constructor has to outlive this object.
  const ServiceContext& m_Context;
  class Form;

  // Empty until the player has answered, then true or false.
  std::optional<bool> m_Allowed;
  std::vector<std::string> m_TestDeviceIds;
  bool m_ConsentUpdated = false;
  // Replies owed once the consent form is answered; the form is on the screen while there are any.
  std::vector<Reply<ServiceError>> m_FormReplies;

  // The handles own the banners, so entries may have expired and must be locked before use.
  std::vector<std::weak_ptr<State>> m_Banners;
  // The one full-screen ad that is open, or null.
  std::shared_ptr<State> m_OnScreen;
  // Stays 0 for formats without a reward.
  double m_SecondsToReward = 0;
};

}  // namespace zelmar
