#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace zelmar {

/// Sends one score straight to the games service, for a caller that wants to hear how it went.
struct ScoreReporter {
  /// The callback hears true when the service took the score; it runs on the main thread.
  static void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback);
};

}  // namespace zelmar
