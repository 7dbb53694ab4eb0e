#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "platform/Json.h"

namespace zelmar {

/// The one way to log an analytics event. Pass the bare name: the version is put in front of it here.
/// An empty name logs nothing, and a back-end that is not ready drops the event for good.
class Analytics {
 public:
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view parameterName, const Json& parameterValue);
  /// Without any parameter nothing is sent.
  static void LogEvent(std::string_view name, const Json::Object& parameters);

  /// Raised with each event's final name, whether or not a back-end takes it.
  static inline RunWide<Action<const std::string&>> onLogged;
};

// Older names for the facade and its two back-ends; they are empty and nothing uses them.
class Main_Analytics {};
class Firebase_Analytics {};
class SolarEngine_Analytics {};

}  // namespace zelmar
