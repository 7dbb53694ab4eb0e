#pragma once

#include "platform/services/AttributionService.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

/// What one showing of an advertisement earned.
struct AdValue {
  /// Millionths of the currency's unit.
  std::int64_t micros = 0;
  std::string currencyCode;
};

/// Who served an advertisement; the texts are empty when that is not known.
struct AdResponseInfo {
  std::string adSourceName;
  std::string adSourceId;
};

/// Sends events to the attribution service under the names given, once `SO_SolarEngineManager` is ready.
namespace SolarEngineEventLogger {

void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string_view parameterName, const Json& parameterValue);
void LogEvent(std::string_view name, const Json::Object& parameters);

/// Revenue is the one thing that is sent whether or not the plug-in is ready.
void TrackAdImpressionAdmob(const AdValue& adValue, const AdResponseInfo& responseInfo,
                            const std::string& adId, EnmAdTypesSE adType);
void TrackAdImpression(const AdReport& report);
void TrackAdClick(const AdReport& report);
void TrackAdClickAdmob(const AdResponseInfo& responseInfo, const std::string& adId, EnmAdTypesSE adType);

}  // namespace SolarEngineEventLogger

}  // namespace zelmar
