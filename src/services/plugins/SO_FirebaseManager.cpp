/*
 * Starts the Firebase side in two steps: the back end checks its dependencies, and the reply,
 * brought to the main thread, starts the listed plug-ins and reports the manager's own outcome. A
 * failed check starts none of them. The level reports go out only once the manager is ready and
 * the internet is reachable; otherwise they are dropped, not queued.
 */
#include "services/plugins/SO_FirebaseManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/services/BackendService.h"
#include "services/OnlineServices.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FirebaseEventLogger.h"

namespace zelmar {

void SO_FirebaseManager::Describe(TypeInfo<SO_FirebaseManager>& type) {
  type.Base<SO_Plugin>()
      .Field("_isAutoInitializeFirebasePlugins", &SO_FirebaseManager::_isAutoInitializeFirebasePlugins)
      .Field("_soFirebasePluginsToInitialize", &SO_FirebaseManager::_soFirebasePluginsToInitialize)
      .Operation("ReportLevelFailed", &SO_FirebaseManager::ReportLevelFailed)
      .Operation("ReportLevelComplete", &SO_FirebaseManager::ReportLevelComplete);
}

Ref<SO_FirebaseManager> SO_FirebaseManager::Instance() { return Assets::Singleton<SO_FirebaseManager>(); }

void SO_FirebaseManager::Initialize() {
  SO_Plugin::Initialize();
  OnlineServices().Backend().CheckDependencies(
      OnMainThread<ServiceError>({this, &SO_FirebaseManager::OnDependenciesChecked}));
}

void SO_FirebaseManager::OnDependenciesChecked(const ServiceError& error) {
  if (error) {
    LogError("Could not resolve all Firebase dependencies: {}", *error);
    InitializeFailed();
    return;
  }
  if (_isAutoInitializeFirebasePlugins) {
    // The plug-ins are started before the manager passes, but their own outcomes are not looked
    // at: one that fails does not make the manager fail.
    for (const Ref<SO_Firebase>& plugin : _soFirebasePluginsToInitialize) plugin->Initialize();
  }
  // This has to come before the events below, because `FirebaseEventLogger` drops whatever it gets
  // while the manager is not ready.
  InitializePassed();
  Analytics::LogEvent("Firebase_Initialized");
  // The exchange clears the flag as it reads it, so a second successful start in the same run does
  // not log the opening again.
  if (std::exchange(*IsAppOpenFirstTime, false))
    FirebaseEventLogger::LogEvent(Is::InternetReachable() ? "AppOpenWithNetwork" : "AppOpenWithOutNetwork");
}

void SO_FirebaseManager::ReportLevelFailed(int levelNumber) const { ReportLevel("failed", levelNumber); }

void SO_FirebaseManager::ReportLevelComplete(int levelNumber) const { ReportLevel("completed", levelNumber); }

void SO_FirebaseManager::ReportLevel(std::string_view outcome, int levelNumber) const {
  // Level 7 failed gives the event `level_failed_7`; the number is part of the name, not a
  // parameter.
  if (IsPluginInitialized() && Is::InternetReachable())
    FirebaseEventLogger::LogEvent(fmt::format("level_{}_{}", outcome, levelNumber));
}

void SO_FirebaseManager::OnDisable() {
  for (const Ref<SO_Firebase>& plugin : _soFirebasePluginsToInitialize) plugin->Terminate();
}

}  // namespace zelmar
