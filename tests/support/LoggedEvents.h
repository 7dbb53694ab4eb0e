#pragma once

#include <string>
#include <vector>

#include "services/analytics/Analytics.h"

namespace zelmar {

/// Collects the analytics events logged while it lives, without their version. One at a time.
struct LoggedEvents {
  LoggedEvents() {
    *Analytics::onLogged +=
        [this](const std::string& name) { names.push_back(name.substr(name.find('_') + 1)); };
  }
  LoggedEvents(const LoggedEvents&) = delete;
  ~LoggedEvents() { Analytics::onLogged->RemoveAllListeners(); }

  /// The names logged since the last call.
  std::vector<std::string> Take() { return std::exchange(names, {}); }

  std::vector<std::string> names;
};

}  // namespace zelmar
