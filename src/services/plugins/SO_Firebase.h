#pragma once

#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// A plug-in that `SO_FirebaseManager` can start.
class SO_Firebase : public SO_Plugin {};

/// Never reports an outcome, so no start-up task can wait for it.
class SO_FirebaseAnalytics : public SO_Firebase {};

/// From its start on, exceptions that leave a callback are reported as non-fatal.
class SO_FirebaseCrashlytics : public SO_Firebase {
 public:
  void Initialize() override;
};

/// Passes at once; it subscribes to no topic.
class SO_FirebaseMessaging : public SO_Firebase {
 public:
  void Initialize() override;
};

}  // namespace zelmar
