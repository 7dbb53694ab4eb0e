/*
 * Logs the launch and the state of the connection, keeps the display awake and then starts the job
 * held in `_soJobToPerform`.
 */
#include "framework/scenes/ScnSplashHandler.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/jobs/SO_JobsManager.h"
#include "framework/run/Is.h"
#include "platform/Platform.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void ScnSplashHandler::Describe(TypeInfo<ScnSplashHandler>& type) {
  type.Field("_soJobToPerform", &ScnSplashHandler::_soJobToPerform)
      .Operation("InvokeJobManager", &ScnSplashHandler::InvokeJobManager);
}

void ScnSplashHandler::OnStart() {
  Analytics::LogEvent("Game_Launched");
  Analytics::LogEvent(Is::InternetReachable() ? "Internet_On" : "Internet_Off");
  // Holds from the splash on; nothing in this class allows sleep again.
  Engine::Get().GetPlatform().GetDisplay().SetSleepAllowed(false);
  InvokeJobManager();
}

void ScnSplashHandler::InvokeJobManager() { SO_JobsManager::Instance()->TryJob(_soJobToPerform); }

}  // namespace zelmar
