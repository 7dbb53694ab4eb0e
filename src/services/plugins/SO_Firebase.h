#pragma once

#include <string>

#include "engine/core/List.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

/// A plug-in that `SO_FirebaseManager` can start.
class SO_Firebase : public SO_Plugin {};

/// Never reports an outcome, so no start-up task can wait for it.
class SO_FirebaseAnalytics : public SO_Firebase {};

/// From its start on, exceptions that leave a callback are reported as non-fatal.
class SO_FirebaseCrashlytics : public SO_Firebase {
 public:
  static void Describe(TypeInfo<SO_FirebaseCrashlytics>& type);

  void Initialize() override;

 private:
  /// Lets a tester see a report arrive; the game never calls it.
  void ThrowExceptionForTest();
};

/// Passes at once; it subscribes to no topic.
class SO_FirebaseMessaging : public SO_Firebase {
 public:
  /// How a request to the messaging service ended.
  struct ClsTask {
    static void Describe(TypeInfo<ClsTask>& type);

    bool IsCompleted = false;
    bool IsCanceled = false;
    bool IsFaulted = false;
    /// The inner errors of a faulted request, one line each.
    List<std::string> Errors;
  };

  static void Describe(TypeInfo<SO_FirebaseMessaging>& type);

  void Initialize() override;

  std::string topic = "/topics/Vantorix";

 private:
  /// Reports a finished request as the plug-in's outcome; an unfinished one reports nothing.
  bool LogTaskCompletion(ClsTask task, std::string operation);
};

}  // namespace zelmar
