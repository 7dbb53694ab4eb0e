/*
 * Filters events before they reach the analytics service: a name must be present, the manager
 * ready and a parameter a text or a number.
 */
#include "services/analytics/FirebaseEventLogger.h"

#include "platform/Log.h"
#include "platform/services/AnalyticsService.h"
#include "services/OnlineServices.h"
#include "services/analytics/EventNames.h"
#include "services/plugins/SO_FirebaseManager.h"

namespace zelmar::FirebaseEventLogger {
namespace {

bool Accepts(std::string_view name) { return !name.empty() && IsReady(SO_FirebaseManager::Instance()); }

bool CanBeSent(const Json& value) { return value.As<std::string>() || value.As<double>(); }

void Send(std::string_view name, const Json::Object& parameters) {
  OnlineServices().Analytics().LogEvent(FitEventName(name), parameters);
}

}  // namespace

void LogEvent(std::string_view name) {
  if (Accepts(name)) Send(name, {});
}

void LogEvent(std::string_view name, std::string_view parameterName, const Json& parameterValue) {
  // An unsuitable value drops the whole event, not just the parameter.
  if (Accepts(name) && CanBeSent(parameterValue)) Send(name, {{std::string(parameterName), parameterValue}});
}

void LogEvent(std::string_view name, const Json::Object& parameters) {
  if (!Accepts(name) || parameters.empty()) return;
  // A single parameter follows the stricter rule of the overload above.
  if (parameters.size() == 1) return LogEvent(name, parameters[0].first, parameters[0].second);

  Json::Object sent;
  for (const auto& [key, value] : parameters) {
    LogInfo("Key: {}, Value: {}", key, value.As<std::string>().value_or(value.Text()));
    if (CanBeSent(value)) sent.emplace_back(key, value);
  }
  // Unsuitable values were left out one by one, so two or more parameters that are all unsuitable
  // still send the event, with none attached.
  Send(name, sent);
}

}  // namespace zelmar::FirebaseEventLogger
