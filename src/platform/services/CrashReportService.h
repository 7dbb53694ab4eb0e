#pragma once

#include <string_view>

namespace zelmar {

/// Tells the developers what went wrong on a player's device.
class CrashReportService {
 public:
  virtual ~CrashReportService() = default;

  virtual void RecordNonFatal(std::string_view report) = 0;
};

}  // namespace zelmar
