#pragma once

#include "platform/Json.h"

/// Sends events to the analytics service under the names given, once `SO_FirebaseManager` is ready.
/// Only texts and numbers can be parameters.
namespace zelmar::FirebaseEventLogger {

void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string_view parameterName, const Json& parameterValue);
void LogEvent(std::string_view name, const Json::Object& parameters);

}  // namespace zelmar::FirebaseEventLogger
