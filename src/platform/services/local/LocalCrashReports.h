/*
 * Records each report under the fixed mark `fatal: false`, which is the only kind of report that
 * this service takes.
 */
#pragma once

#include "platform/services/CrashReportService.h"
#include "platform/services/local/ServiceContext.h"

namespace zelmar {

/// Writes reports to `crash-reports.jsonl`.
class LocalCrashReports final : public CrashReportService {
 public:
  explicit LocalCrashReports(const ServiceContext& context) : m_Context(context) {}

  void RecordNonFatal(std::string_view report) override {
    m_Context.Record("crash-reports", {{"fatal", false}, {"report", report}});
  }

 private:
  ServiceContext m_Context;
};

}  // namespace zelmar
