/*
 * Registers the framework's types for reflection, with one template call for each.
 * RegisterFrameworkTypes takes no input, tests no condition and returns nothing, so a call goes
 * through the whole list from top to bottom. The includes are there because a type has to be
 * declared before it can be a template argument. Nothing here finds types by itself: a new one
 * needs its own line, and its header if none of these brings it in.
 */
#include "framework/FrameworkTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/app/BuildVersionCheck.h"
#include "framework/app/ForceCloseDetector.h"
#include "framework/app/ForceImmersiveFullscreen.h"
#include "framework/app/GameQualityHandler.h"
#include "framework/app/InternetManager.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/app/SO_GameSettings.h"
#include "framework/calls/Relays.h"
#include "framework/database/DB.h"
#include "framework/database/SO_zzzTest.h"
#include "framework/events/EventExecuter.h"
#include "framework/events/EventListener.h"
#include "framework/events/FlagBoolHandler.h"
#include "framework/events/PlayRandomEvent.h"
#include "framework/events/SO_Event.h"
#include "framework/jobs/EventStack.h"
#include "framework/jobs/JobHandler.h"
#include "framework/jobs/JobsManager.h"
#include "framework/jobs/SO_JobHandler.h"
#include "framework/jobs/SO_JobsManager.h"
#include "framework/jobs/TaskOrganizer.h"
#include "framework/jobs/TestHandler.h"
#include "framework/legacy/DebugTools.h"
#include "framework/legacy/InternetRequired.h"
#include "framework/legacy/Loading.h"
#include "framework/legacy/MainThreadDispatcherBenchmark.h"
#include "framework/legacy/SceneManage.h"
#include "framework/legacy/SplashManager.h"
#include "framework/legacy/TemplateSceneLoader.h"
#include "framework/run/GeneralClasses.h"
#include "framework/scenes/AnimateLoadingText.h"
#include "framework/scenes/AnimateLoadingUI.h"
#include "framework/scenes/SO_SceneLoader.h"
#include "framework/scenes/SO_Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/Scene_Manager.h"
#include "framework/scenes/ScnSplashHandler.h"

namespace zelmar {

void RegisterFrameworkTypes() {
  // None of these five has a header of its own name above; they come in through one that is named
  // otherwise.
  RegisterType<CreationHandler>();
  RegisterType<EnableHandler>();
  RegisterType<BeginHandler>();
  RegisterType<FrameHandler>();
  RegisterType<DisableHandler>();
  RegisterType<BuildVersionCheck>();
  RegisterType<ForceCloseDetector>();
  RegisterType<SampleLoggerForForceClose>();
  RegisterType<ForceImmersiveFullscreen>();
  RegisterType<InternetManager>();
  RegisterType<MainThreadRunner>();
  RegisterType<SO_GameSettings>();
  RegisterType<GameQualityHandler>();
  RegisterType<DB>();
  // The list has no build condition, so this type and TestHandler are registered in release builds
  // too.
  RegisterType<SO_zzzTest>();
  RegisterType<EventExecuter>();
  RegisterType<EventListener>();
  RegisterType<FlagBoolHandler>();
  RegisterType<PlayRandomEvent>();
  RegisterType<SO_Event>();
  RegisterType<EventStack>();
  RegisterType<JobHandler>();
  RegisterType<JobsManager>();
  RegisterType<SO_JobHandler>();
  RegisterType<SO_JobsManager>();
  RegisterType<TestHandler>();
  RegisterType<TaskOrganizer>();
  RegisterType<TimelineHandler>();
  RegisterType<InternetRequired>();
  RegisterType<MainThreadDispatcherBenchmark>();
  // A type of its own to the template: the line for MainThreadDispatcherBenchmark does not cover
  // it.
  RegisterType<MainThreadDispatcherBenchmark_GC>();
  RegisterType<FakeLoading>();
  RegisterType<FPSCounter>();
  RegisterType<IsDebugOnly>();
  RegisterType<EditorInputHandler>();
  RegisterType<Native>();
  RegisterType<SplashLoading>();
  RegisterType<GeneralClasses>();
  RegisterType<Loading>();
  RegisterType<MoveTransform>();
  RegisterType<SceneManage>();
  RegisterType<SplashManager>();
  RegisterType<TemplateSceneLoader>();
  RegisterType<AnimateLoadingText>();
  RegisterType<AnimateLoadingUI>();
  // SceneLoader and SO_SceneLoader, SceneManage and Scene_Manager, SO_Scene and SO_Scenes are
  // different types with nearly the same names, so a mistyped edit can still compile and leave one
  // out.
  RegisterType<SceneLoader>();
  RegisterType<Scene_Manager>();
  RegisterType<ScnSplashHandler>();
  RegisterType<SO_SceneLoader>();
  RegisterType<SO_Scene>();
  RegisterType<SO_Scenes>();
}

}  // namespace zelmar
