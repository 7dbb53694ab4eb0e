/*
 * Writes each report as a named event through Track, so that all of them share one record shape.
 * Initialize is the exception: it goes through the link and answers by the callbacks in its
 * config.
 */
#include "platform/services/local/LocalAttribution.h"

namespace zelmar {
namespace {

constexpr int kSuccessCode = 0;
constexpr int kFailureCode = 1;

// Keeps the member names as keys, and nests the custom properties under a key of their own so that
// they cannot collide with the fixed ones.
Json::Object Fields(const AdReport& report) {
  Json::Object fields;
  const auto add = [&fields](const char* name, const auto& value) {
    // Tests whether the optional holds a value, not the value itself: an `ad_type` of 0 or an
    // `is_rendered` of false is still written.
    if (value) fields.emplace_back(name, *value);
  };
  add("ad_platform", report.ad_platform);
  add("mediation_platform", report.mediation_platform);
  add("ad_appid", report.ad_appid);
  add("ad_id", report.ad_id);
  add("ad_type", report.ad_type);
  add("ad_ecpm", report.ad_ecpm);
  add("currency_type", report.currency_type);
  add("is_rendered", report.is_rendered);
  if (!report.customProperties.empty()) fields.emplace_back("customProperties", report.customProperties);
  return fields;
}

}  // namespace

void LocalAttribution::PreInitialize(const std::string& /*appKey*/) { Track("pre_initialize", {}); }

void LocalAttribution::Initialize(AttributionConfig config) {
  // The config is copied into the request, because the callbacks run after this call has returned.
  m_Context.link.Request("attribution/initialize", Route::Network, [config](const ServiceError& error) {
    const int code = error ? kFailureCode : kSuccessCode;
    config.onInitialized(code);
    // Only this callback may be left empty; onInitialized is called without a check. A failure
    // gives code 1 and no attribution data, a success code 0 and the organic channel.
    if (config.onAttribution)
      config.onAttribution(code, error ? Json::Object{} : Json::Object{{"channel", "organic"}});
  });
}

void LocalAttribution::Track(std::string_view name, const Json::Object& attributes) {
  m_Context.Record("attribution", {{"event", name}, {"parameters", attributes}});
}

void LocalAttribution::TrackAdImpression(const AdReport& report) { Track("ad_impression", Fields(report)); }

void LocalAttribution::TrackAdClick(const AdReport& report) { Track("ad_click", Fields(report)); }

void LocalAttribution::HandleDeepLink(const std::string& url) { Track("deep_link", {{"url", url}}); }

void LocalAttribution::SetRemoteConfigEventProperties(const Json::Object& properties) {
  Track("remote_config_event_properties", properties);
}

void LocalAttribution::SetRemoteConfigUserProperties(const Json::Object& properties) {
  Track("remote_config_user_properties", properties);
}

void LocalAttribution::SetRemoteDefaultConfig(const Json::Object& defaults) {
  Track("remote_config_defaults", defaults);
}

}  // namespace zelmar
