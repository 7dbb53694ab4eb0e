#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace zelmar {

/// Collects the warnings and errors logged while it lives.
struct LoggedProblems {
  std::vector<std::string> lines;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) lines.emplace_back(line);
  }};
};

}  // namespace zelmar
