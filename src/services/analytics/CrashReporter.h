#pragma once

#include <exception>

/// Non-fatal reports for the developers.
namespace zelmar::CrashReporter {

/// For an exception that the game has caught itself.
void LogException(const std::exception& error);
/// For the rest of the run, reports every exception that ends a callback.
void ReportUncaughtExceptions();

}  // namespace zelmar::CrashReporter
