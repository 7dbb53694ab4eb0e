/*
 * Sends events, ad impressions and ad clicks to the attribution service. Plain events pass through
 * Send, which checks the name and the manager's readiness. Ready-made ad reports pass through
 * AcceptsReport instead, while the AdMob variants first build a report from what the ad returned.
 */
#include "services/analytics/SolarEngineEventLogger.h"

#include "framework/run/Is.h"
#include "platform/Log.h"
#include "services/OnlineServices.h"
#include "services/analytics/EventNames.h"
#include "services/plugins/SO_SolarEngineManager.h"

namespace zelmar::SolarEngineEventLogger {
namespace {

/// Revenue is reported for a thousand showings, in whole units of the currency.
constexpr std::int64_t kMicrosPerEcpm = 1000;

void Send(std::string_view name, const Json::Object& attributes) {
  if (name.empty() || !IsReady(SO_SolarEngineManager::Instance())) return;
  OnlineServices().Attribution().Track(FitEventName(name), attributes);
}

// Gates the ready-made reports, and in debug builds also logs the operation's name once the gate
// is passed.
bool AcceptsReport(std::string_view operation) {
  if (!IsReady(SO_SolarEngineManager::Instance())) return false;
  if (Is::DebugBuild()) LogInfo("SolarEngine.{}()", operation);
  return true;
}

std::string Or(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

// Fills only what impressions and clicks have in common. The impression adds its revenue, currency
// and app id afterwards; a click is sent without them.
AdReport ReportOn(const AdResponseInfo& responseInfo, const std::string& adId, EnmAdTypesSE adType) {
  return {.ad_platform = Or(responseInfo.adSourceName, "unknown_adSource"),
          .mediation_platform = "admob",
          .ad_id = adId,
          .ad_type = static_cast<int>(adType)};
}

}  // namespace

void LogEvent(std::string_view name) { Send(name, {}); }

void LogEvent(std::string_view name, std::string_view parameterName, const Json& parameterValue) {
  Send(name, {{std::string(parameterName), parameterValue}});
}

void LogEvent(std::string_view name, const Json::Object& parameters) {
  // An empty list sends nothing, whereas the overload with a name alone sends the event without
  // attributes.
  if (!parameters.empty()) Send(name, parameters);
}

void TrackAdImpressionAdmob(const AdValue& adValue, const AdResponseInfo& responseInfo,
                            const std::string& adId, EnmAdTypesSE adType) {
  if (responseInfo.adSourceName.empty()) LogWarning("[AdManager] Missing ad source info in ResponseInfo.");
  // The integer division drops the fraction: 12,345 micros for one showing is 0.012345 of a unit,
  // or 12.345 for a thousand, and is reported as 12. Anything under 1,000 micros is reported as 0.
  const std::int64_t ecpm = adValue.micros / kMicrosPerEcpm;
  AdReport report = ReportOn(responseInfo, adId, adType);
  report.ad_appid = Or(responseInfo.adSourceId, "unknown_id");
  report.ad_ecpm = static_cast<double>(ecpm);
  report.currency_type = Or(adValue.currencyCode, "unknown_currency_type");
  report.is_rendered = true;
  LogInfo(
      "[SendImpressionData] ImpressionAttributes: Platform={}, AdID={}, AdType={}, Revenue={}, Currency={}",
      *report.ad_platform, adId, *report.ad_type, ecpm, *report.currency_type);
  // A failed report is logged and goes no further, so a standard exception here does not reach the
  // caller.
  try {
    OnlineServices().Attribution().TrackAdImpression(report);
  } catch (const std::exception& error) {
    LogError("Error sending impression data: {}", error.what());
  }
}

void TrackAdImpression(const AdReport& report) {
  if (AcceptsReport("TrackAdImpression")) OnlineServices().Attribution().TrackAdImpression(report);
}

void TrackAdClick(const AdReport& report) {
  if (AcceptsReport("TrackAdClick")) OnlineServices().Attribution().TrackAdClick(report);
}

void TrackAdClickAdmob(const AdResponseInfo& responseInfo, const std::string& adId, EnmAdTypesSE adType) {
  // Goes through TrackAdClick, so the readiness check applies here, unlike for the AdMob
  // impression.
  TrackAdClick(ReportOn(responseInfo, adId, adType));
}

}  // namespace zelmar::SolarEngineEventLogger
