#pragma once

#include "platform/Json.h"

namespace zelmar {

/// Counts what players do.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(std::string_view name, const Json::Object& parameters) = 0;
};

}  // namespace zelmar
