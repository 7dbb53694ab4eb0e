/*
 * Passes caught and uncaught exceptions through one function to the crash report service as
 * non-fatal reports.
 */
#include "services/analytics/CrashReporter.h"

#include "platform/services/CrashReportService.h"
#include "services/OnlineServices.h"

namespace zelmar::CrashReporter {
namespace {
void Record(const std::string& report) { OnlineServices().CrashReports().RecordNonFatal(report); }
}  // namespace

void LogException(const std::exception& error) { Record(error.what()); }

void ReportUncaughtExceptions() {
  auto& onException = Engine::Get().onException;
  // Without this check a second call would subscribe Record again and report an exception twice.
  if (!onException.Contains(&Record)) onException += &Record;
}

}  // namespace zelmar::CrashReporter
