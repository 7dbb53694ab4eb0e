/*
 * Builds an event's final name once and hands it to the listeners, then to Firebase and last to
 * SolarEngine, so the three see the same name.
 */
#include "services/analytics/Analytics.h"

#include <fmt/core.h>

#include "framework/calls/StaticMethods.h"
#include "framework/database/DB.h"
#include "services/analytics/EventNames.h"
#include "services/analytics/FirebaseEventLogger.h"
#include "services/analytics/SolarEngineEventLogger.h"

namespace zelmar {
namespace {

template <class... Parameters>
void Log(std::string_view bareName, const Parameters&... parameters) {
  if (bareName.empty()) return;
  // The prefix counts towards the length limit. With version code 354, level_start becomes
  // v354_level_start, and the five units of v354_ leave 35 for the bare name.
  const std::string name = FitEventName(fmt::format("v{}_{}", DB::Instance()->BundleVersionCode, bareName));
  StaticMethods::DebugLog("AnalyticEvent:  " + name, "#000000");
  Analytics::onLogged->InvokeGuarded(name);
  FirebaseEventLogger::LogEvent(name, parameters...);
  SolarEngineEventLogger::LogEvent(name, parameters...);
}

}  // namespace

void Analytics::LogEvent(std::string_view name) { Log(name); }

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, const Json& parameterValue) {
  Log(name, parameterName, parameterValue);
}

void Analytics::LogEvent(std::string_view name, const Json::Object& parameters) { Log(name, parameters); }

}  // namespace zelmar
