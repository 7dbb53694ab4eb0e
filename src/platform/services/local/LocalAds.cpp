/*
 * Serves placeholder ads whose state is shared between the handle that CreateAd returns and this
 * class. Load marks that state loaded, Open puts a full-screen ad into m_OnScreen, and Update runs
 * the reward countdown and counts banners that have come into view. What happens on the screen
 * reaches the listener through Tell, which goes by way of the link as requests do. Consent
 * questions wait in m_FormReplies until AnswerConsent settles them. A full-screen ad has to be
 * loaded again before each show.
 */
#include "platform/services/local/LocalAds.h"

#include <array>

namespace zelmar {
namespace {

using Kind = AdEvent::Kind;

constexpr const char* kConsentFile = "ad-consent.json";
constexpr double kRewardSeconds = 4;
// In millionths of the currency that the Paid event names, so 1000 is 0.001 USD for one
// impression.
constexpr std::int64_t kMicrosPerImpression = 1000;

bool OffersReward(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace

struct LocalAds::State {
  AdFormat format;
  std::string unitId;
  Reply<AdEvent> listener;
  BannerLayout layout;
  bool loaded = false;
  bool hidden = false;
  // Set once the impression has been counted; the answer to the next load clears it.
  bool counted = false;
};

// Owns the state on the game's behalf: once the handle is gone, a banner's weak entry expires and
// a load still under way goes unanswered. It refers to the LocalAds and must not outlive it.
class LocalAds::Handle final : public AdObject {
 public:
  Handle(LocalAds& ads, std::shared_ptr<State> state) : m_Ads(ads), m_State(std::move(state)) {}

  void Load() override { m_Ads.Load(m_State); }
  bool CanShow() const override { return m_State->loaded; }
  std::string Source() const override { return "Placeholder"; }
  void Hide() override { m_State->hidden = true; }
  void SetLayout(const BannerLayout& layout) override { m_State->layout = layout; }

  void Show() override {
    m_State->hidden = false;
    // A banner takes no screen of its own. Clearing `hidden` is enough, since Update and Banners
    // look for whatever is loaded and not hidden.
    if (m_State->format != AdFormat::Banner) m_Ads.Open(m_State);
  }

 private:
  LocalAds& m_Ads;
  std::shared_ptr<State> m_State;
};

LocalAds::LocalAds(const ServiceContext& context) : m_Context(context) {
  // Without a stored answer m_Allowed stays empty, which Consent tells apart from a stored
  // refusal.
  if (const std::optional<Json> stored = context.profile.Load(kConsentFile))
    m_Allowed = (*stored)["allowed"].As<bool>();
}

void LocalAds::Update(double realSeconds) {
  if (m_OnScreen && m_SecondsToReward > 0) {
    // The clamp makes the countdown end on exactly 0, so the test below holds once and the check
    // above stops a second reward. From 4 seconds with frames of 0.5, the eighth frame gives it.
    m_SecondsToReward = std::max(0.0, m_SecondsToReward - realSeconds);
    if (m_SecondsToReward == 0) Tell(*m_OnScreen, {Kind::Rewarded, "Reward", 1});
  }
  // Expired entries go first, so that each lock in the loop below yields a banner.
  std::erase_if(m_Banners, [](const auto& banner) { return banner.expired(); });
  for (const auto& entry : m_Banners) {
    const std::shared_ptr<State> banner = entry.lock();
    if (banner->loaded && !banner->hidden) CountImpression(*banner);
  }
}

ConsentStatus LocalAds::Consent() const {
  // This asks whether there is an answer, not which one: a refusal is Obtained too, and
  // CanRequestAds tells the two apart.
  if (m_Allowed) return ConsentStatus::Obtained;
  return m_ConsentUpdated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

void LocalAds::UpdateConsent(Reply<ServiceError> reply) {
  m_Context.link.Request("consent/update", Route::Network, [this, reply](ServiceError error) {
    // One success is enough; a later failed update does not take it back.
    m_ConsentUpdated |= !error;
    reply(error);
  });
}

void LocalAds::ShowConsentFormIfRequired(Reply<ServiceError> reply) {
  m_Context.link.Request("consent/form", Route::Network, [this, reply](ServiceError error) {
    // With an answer already given, or no successful update yet, the reply comes at once and
    // without an error. Otherwise it is held, and a held reply is what makes IsAskingConsent true.
    if (error || Consent() != ConsentStatus::Required) return reply(error);
    m_FormReplies.push_back(reply);
  });
}

/// The same screen as the form shown when required, shown whenever asked.
class LocalAds::Form final : public ConsentForm {
 public:
  explicit Form(LocalAds& ads) : m_Ads(ads) {}
  void Show(Reply<ServiceError> reply) override { m_Ads.m_FormReplies.push_back(std::move(reply)); }

 private:
  LocalAds& m_Ads;
};

void LocalAds::LoadConsentForm(Reply<ServiceError, std::shared_ptr<ConsentForm>> reply) {
  m_Context.link.Request("consent/form", Route::Network, [this, reply](ServiceError error) {
    // The form exists only after a successful UpdateConsent, so loading it earlier fails even when
    // the link reports no error.
    if (!error && !IsConsentFormAvailable()) error = "no consent form is available";
    reply(error, error ? nullptr : std::make_shared<Form>(*this));
  });
}

void LocalAds::AnswerConsent(bool allowed) {
  if (!IsAskingConsent()) return;
  m_Allowed = allowed;
  m_Context.profile.Save(kConsentFile, Json::Object{{"allowed", allowed}});
  // One answer settles everybody who is waiting. Emptying the list also ends IsAskingConsent, so a
  // second answer is ignored.
  for (const auto& reply : std::exchange(m_FormReplies, {})) {
    m_Context.link.Request("consent/answer", Route::OnDevice, reply);
  }
}

void LocalAds::Start(Reply<ServiceError, std::vector<AdapterStatus>> reply) {
  m_Context.link.Request("ads/start", Route::OnDevice, [reply](ServiceError error) {
    reply(error, error ? std::vector<AdapterStatus>{}
                       : std::vector<AdapterStatus>{{"Placeholder", AdapterStatus::State::Ready}});
  });
}

std::unique_ptr<AdObject> LocalAds::CreateAd(AdFormat format, const std::string& unitId,
                                             Reply<AdEvent> listener) {
  const auto state = std::make_shared<State>(State{format, unitId, std::move(listener)});
  // The list holds weak references, so it does not keep a banner alive after its handle.
  if (format == AdFormat::Banner) m_Banners.push_back(state);
  return std::make_unique<Handle>(*this, state);
}

void LocalAds::ReportPlayable(PlayableMoment moment) {
  // Picked by the number of the moment, so the names have to stay in the order of PlayableMoment.
  constexpr std::array kNames{"end-card-shown", "game-ended", "install-full-game"};
  m_Context.Record("ads", {{"playable", kNames[static_cast<int>(moment)]}});
}

std::optional<AdSurface::Page> LocalAds::CurrentPage() const {
  if (!m_OnScreen) return std::nullopt;
  return Page{m_OnScreen->format, static_cast<float>(m_SecondsToReward), OffersReward(m_OnScreen->format)};
}

std::vector<BannerLayout> LocalAds::Banners() const {
  std::vector<BannerLayout> shown;
  for (const auto& entry : m_Banners) {
    const std::shared_ptr<State> banner = entry.lock();
    if (banner && banner->loaded && !banner->hidden) shown.push_back(banner->layout);
  }
  return shown;
}

void LocalAds::ClickPage() {
  if (m_OnScreen) Tell(*m_OnScreen, {Kind::Clicked});
}

void LocalAds::ClosePage() {
  // m_OnScreen is emptied before the listener is told, while the exchanged pointer keeps the state
  // alive for the call. Closing before the countdown ends forfeits the reward, because Update
  // counts only while an ad is on the screen.
  if (m_OnScreen) Tell(*std::exchange(m_OnScreen, {}), {Kind::Closed});
}

void LocalAds::Load(const std::shared_ptr<State>& ad) {
  m_Context.Record("ads", {{"request", ad->unitId}});
  // A weak reference, so that a request under way does not prolong the life of an ad that the game
  // has dropped.
  m_Context.link.Request("ads/load", Route::Network, [wanted = std::weak_ptr(ad)](ServiceError error) {
    const std::shared_ptr<State> state = wanted.lock();
    if (!state) return;
    // The code matters only if there is an error: a failure of the link gives NetworkError, and an
    // empty unit id, checked next, gives InvalidRequest.
    const AdErrorCode code = error ? AdErrorCode::NetworkError : AdErrorCode::InvalidRequest;
    if (!error && state->unitId.empty()) error = "the ad unit id is empty";
    state->loaded = !error;
    state->counted = false;
    if (error) return state->listener({Kind::LoadFailed, *error, 0, static_cast<int>(code)});
    state->listener({Kind::Loaded});
  });
}

void LocalAds::Open(const std::shared_ptr<State>& ad) {
  // The load is used up when the show is asked for, not when it succeeds. A second Show before the
  // answer finds `loaded` false and fails with NotReady, and an ad refused because another is open
  // must be loaded again.
  const bool wasLoaded = std::exchange(ad->loaded, false);
  m_Context.link.Request("ads/show", Route::OnDevice, [this, ad, wasLoaded](ServiceError error) {
    AdErrorCode code = AdErrorCode::Internal;
    if (!error && !wasLoaded) error = "the ad is not loaded", code = AdErrorCode::NotReady;
    if (!error && m_OnScreen) error = "another ad is on the screen", code = AdErrorCode::AlreadyShown;
    if (error) return ad->listener({Kind::ShowFailed, *error, 0, static_cast<int>(code)});

    // Shared ownership keeps the ad on the screen until ClosePage, even if its handle is destroyed
    // meanwhile.
    m_OnScreen = ad;
    m_SecondsToReward = OffersReward(ad->format) ? kRewardSeconds : 0;
    Tell(*ad, {Kind::Opened});
    CountImpression(*ad);
  });
}

void LocalAds::CountImpression(State& ad) {
  // Update calls this every frame for a visible banner, so the flag is what keeps it to one
  // impression and one payment a load.
  if (std::exchange(ad.counted, true)) return;
  m_Context.Record("ads", {{"impression", ad.unitId}});
  Tell(ad, {Kind::Impression});
  Tell(ad, {Kind::Paid, "USD", kMicrosPerImpression});
}

// What has happened on the screen cannot fail; it can only be late.
void LocalAds::Tell(const State& ad, AdEvent event) {
  // The listener is copied, so the event can still be delivered after the state is gone.
  m_Context.link.Request("ads/event", Route::OnDevice,
                         [listener = ad.listener, event](ServiceError) { listener(event); });
}

}  // namespace zelmar
