#include "services/plugins/SO_Firebase.h"

#include "services/analytics/CrashReporter.h"

namespace zelmar {

void SO_FirebaseCrashlytics::Initialize() {
  SO_Firebase::Initialize();
  CrashReporter::ReportUncaughtExceptions();
  InitializePassed();
}

void SO_FirebaseMessaging::Initialize() {
  SO_Firebase::Initialize();
  InitializePassed();
}

}  // namespace zelmar
