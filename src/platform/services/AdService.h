#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/services/Reply.h"

namespace zelmar {

enum class AdFormat { AppOpen, Interstitial, Rewarded, RewardedInterstitial, Banner };

struct AdEvent {
  enum class Kind { Loaded, LoadFailed, Opened, Impression, Paid, Clicked, Rewarded, Closed, ShowFailed };

  Kind kind;
  /// The error, the currency paid in or the kind of reward.
  std::string text;
  /// Millionths of the currency's unit, or the size of the reward.
  std::int64_t amount = 0;
  /// Why a load or a show failed, by the service's numbering (`AdErrorCode`).
  int code = 0;
};

/// The service's numbers for the failures it reports.
enum class AdErrorCode { Internal, InvalidRequest, NetworkError, NoFill, AlreadyShown, NotReady };

/// Where a banner is and how large, in density-independent pixels.
struct BannerLayout {
  static constexpr int kFullWidth = -1;
  enum class Place { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, AtOffset };

  glm::ivec2 size{320, 50};
  Place place = Place::Top;
  /// From the top left corner of the screen.
  glm::ivec2 offset{0};
};

/// One advertisement. Destroying it ends its events, unless it is filling the screen.
class AdObject {
 public:
  virtual ~AdObject() = default;

  /// Ends in `Loaded` or `LoadFailed`. A banner appears once loaded, unless it has been hidden.
  virtual void Load() = 0;
  virtual bool CanShow() const = 0;
  /// A full-page ad shows once and ends in `Closed` or `ShowFailed`; any reward comes before the close.
  virtual void Show() = 0;
  /// Who served it.
  virtual std::string Source() const = 0;

  // For banners.
  virtual void Hide() = 0;
  virtual void SetLayout(const BannerLayout& layout) = 0;
};

/// What an ad service without screens of its own wants the game to draw, and the player's answers to it.
class AdSurface {
 public:
  struct Page {
    AdFormat format;
    /// Of a rewarded ad: 0 once the reward has been earned.
    float secondsToReward = 0;
    bool offersReward = false;
  };

  virtual bool IsAskingConsent() const = 0;
  virtual std::optional<Page> CurrentPage() const = 0;
  virtual std::vector<BannerLayout> Banners() const = 0;
  virtual std::vector<std::string> TestDeviceIds() const = 0;

  virtual void AnswerConsent(bool allowed) = 0;
  virtual void ClickPage() = 0;
  virtual void ClosePage() = 0;

 protected:
  ~AdSurface() = default;
};

enum class ConsentStatus { Unknown, Required, Obtained };

/// The consent form, loaded before it is shown. Showing it again after an answer shows nothing.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  /// Answers when the player has dismissed the form.
  virtual void Show(Reply<ServiceError> reply) = 0;
};

/// One source of advertisements inside the service, and whether it has started.
struct AdapterStatus {
  enum class State { NotReady, Ready };

  std::string name;
  State state = State::NotReady;
};

/// The moments that the runtime of a playable advertisement is told of.
enum class PlayableMoment { EndCardShown, GameEnded, InstallFullGame };

/// Advertisements, and the player's consent to them.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual ConsentStatus Consent() const = 0;
  /// Under the consent stored, which outlasts the run.
  virtual bool CanRequestAds() const = 0;
  virtual void UpdateConsent(Reply<ServiceError> reply) = 0;
  virtual void ShowConsentFormIfRequired(Reply<ServiceError> reply) = 0;
  /// Whether the latest update found a form to show.
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(Reply<ServiceError, std::shared_ptr<ConsentForm>> reply) = 0;

  /// Whether the player can reach the privacy options from the game; the answer of the latest update.
  virtual bool IsPrivacyOptionsRequired() const = 0;
  /// Devices that are always served test advertisements.
  virtual void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) = 0;
  /// Answers once, with each adapter's state when the service has started.
  virtual void Start(Reply<ServiceError, std::vector<AdapterStatus>> reply) = 0;
  virtual std::unique_ptr<AdObject> CreateAd(AdFormat format, const std::string& unitId,
                                             Reply<AdEvent> listener) = 0;

  virtual void ReportPlayable(PlayableMoment moment) = 0;

  /// Null for a service that draws its own screens.
  virtual AdSurface* Surface() = 0;
};

}  // namespace zelmar
