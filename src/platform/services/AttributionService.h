#pragma once

#include "platform/Json.h"
#include "platform/services/Reply.h"

namespace zelmar {

struct AttributionConfig {
  std::string appKey;
  bool logEnabled = false;
  bool debugMode = false;
  // Code 0 is success.
  Reply<int> onInitialized;
  Reply<int, Json::Object> onAttribution;
};

/// An advertisement that was shown or clicked. Fields without a value are not sent.
struct AdReport {
  std::optional<std::string> ad_platform, mediation_platform, ad_appid, ad_id;
  std::optional<int> ad_type;
  std::optional<double> ad_ecpm;
  std::optional<std::string> currency_type;
  std::optional<bool> is_rendered;
  Json::Object customProperties;
};

/// Relates players, what they do and what their advertisements earn to the campaign that brought them.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  /// Makes the service known to the device under the game's key, before it is started.
  virtual void PreInitialize(const std::string& appKey) = 0;
  virtual void Initialize(AttributionConfig config) = 0;
  virtual std::string DistinctId() const = 0;

  virtual void Track(std::string_view name, const Json::Object& attributes) = 0;
  virtual void TrackAdImpression(const AdReport& report) = 0;
  virtual void TrackAdClick(const AdReport& report) = 0;

  /// An address that opened the game, for the campaign that carried it.
  virtual void HandleDeepLink(const std::string& url) = 0;
  /// Properties sent with the service's own remote-configuration requests.
  virtual void SetRemoteConfigEventProperties(const Json::Object& properties) = 0;
  virtual void SetRemoteConfigUserProperties(const Json::Object& properties) = 0;
  /// What the service's remote configuration answers until it has fetched; each value's kind is its type.
  virtual void SetRemoteDefaultConfig(const Json::Object& defaults) = 0;
};

}  // namespace zelmar
