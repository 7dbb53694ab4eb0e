/*
 * Turns each analytics event into one record that holds its name and its parameters, with the
 * parameters nested under their own key so they cannot clash with `event`.
 */
#pragma once

#include "platform/services/AnalyticsService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Writes events to `analytics.jsonl`.
class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(const ServiceContext& context) : m_Context(context) {}

  void LogEvent(std::string_view name, const Json::Object& parameters) override {
    m_Context.Record("analytics", {{"event", name}, {"parameters", parameters}});
  }

 private:
  ServiceContext m_Context;
};

}  // namespace zelmar
