#pragma once

#include "platform/services/AttributionService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Writes events and advertisement reports to `attribution.jsonl`. Every player counts as organic.
class LocalAttribution final : public AttributionService {
 public:
  explicit LocalAttribution(const ServiceContext& context) : m_Context(context) {}

  void PreInitialize(const std::string& appKey) override;
  void Initialize(AttributionConfig config) override;
  std::string DistinctId() const override { return "local"; }

  void Track(std::string_view name, const Json::Object& attributes) override;
  void TrackAdImpression(const AdReport& report) override;
  void TrackAdClick(const AdReport& report) override;
  // Written to the same file, as events of their own.
  void HandleDeepLink(const std::string& url) override;
  void SetRemoteConfigEventProperties(const Json::Object& properties) override;
  void SetRemoteConfigUserProperties(const Json::Object& properties) override;
  void SetRemoteDefaultConfig(const Json::Object& defaults) override;

 private:
  ServiceContext m_Context;
};

}  // namespace zelmar
