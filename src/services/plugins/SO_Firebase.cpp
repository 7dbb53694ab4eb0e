/*
 * Gives the crash and messaging plug-ins their start and their entries in the type descriptions.
 * Both first run the base start, which sets the state to false, and then pass in the same call,
 * since neither waits for a reply. A messaging request that ends later can still change that
 * outcome through `LogTaskCompletion`.
 */
#include "services/plugins/SO_Firebase.h"

#include <stdexcept>

#include "engine/reflection/TypeInfo.h"
#include "services/analytics/CrashReporter.h"

namespace zelmar {

void SO_FirebaseCrashlytics::Describe(TypeInfo<SO_FirebaseCrashlytics>& type) {
  type.Base<SO_Firebase>().Operation("ThrowExceptionForTest", &SO_FirebaseCrashlytics::ThrowExceptionForTest);
}

void SO_FirebaseCrashlytics::Initialize() {
  SO_Firebase::Initialize();
  CrashReporter::ReportUncaughtExceptions();
  InitializePassed();
}

void SO_FirebaseCrashlytics::ThrowExceptionForTest() {
  throw std::runtime_error("test exception please ignore");
}

void SO_FirebaseMessaging::ClsTask::Describe(TypeInfo<ClsTask>& type) {
  type.Field("IsCompleted", &ClsTask::IsCompleted)
      .Field("IsCanceled", &ClsTask::IsCanceled)
      .Field("IsFaulted", &ClsTask::IsFaulted)
      .Field("Errors", &ClsTask::Errors);
}

void SO_FirebaseMessaging::Describe(TypeInfo<SO_FirebaseMessaging>& type) {
  type.Base<SO_Firebase>()
      .Field("topic", &SO_FirebaseMessaging::topic)
      .Operation("LogTaskCompletion", &SO_FirebaseMessaging::LogTaskCompletion);
}

void SO_FirebaseMessaging::Initialize() {
  SO_Firebase::Initialize();
  InitializePassed();
}

bool SO_FirebaseMessaging::LogTaskCompletion(ClsTask task, std::string operation) {
  // Cancellation and fault are tested before completion, so a task with both `IsFaulted` and
  // `IsCompleted` set counts as failed.
  if (task.IsCanceled) {
    Trace(operation + " canceled.");
    InitializeFailed();
    return false;
  }
  if (task.IsFaulted) {
    Trace(operation + " encounted an error.");
    for (const std::string& error : task.Errors) Trace(error);
    InitializeFailed();
    return false;
  }
  // A task with no flag set raises neither event and leaves the ready state as it was.
  if (!task.IsCompleted) return false;
  Trace(operation + " completed");
  InitializePassed();
  return true;
}

}  // namespace zelmar
