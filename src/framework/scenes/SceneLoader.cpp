/*
 * Takes the game from one scene to another and keeps the load's state in step with the loading
 * screen. `LoadScene` raises the screen; after `sceneLoadDelay`, `BeginLoad` either switches
 * directly or starts `RunAsyncLoad`, which polls `_asyncOperation` once a frame. `_isDummyLoading`
 * decides who owns the bar: while it is set, timed progress draws it and the end of the load is
 * not announced from here. `NextSceneActivated` closes a load by clearing the shared state and
 * raising `OnActivated`. Scene events are listened to only between `OnEnable` and `OnDisable`.
 */
#include "framework/scenes/SceneLoader.h"

#include <fmt/core.h>

#include "engine/animation/AnimationSequence.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_SceneLoader.h"
#include "framework/scenes/SO_Scenes.h"
#include "services/ads/SO_SceneLoaderAd.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

// Real progress drives the bar here, since `useDummyLoading` stays false, and the loaded scene
// waits until `ActivateLoadedScene` lets it in.
constexpr SceneLoadOptions kLoadFromSplash{.allowSceneActivation = false, .hideLoadingUiAtCompletion = true};

int SceneAfterSplash() {
  const DB_Firebase::ClsData& remote = DB_Firebase::Instance()->Data;
  // Only a restored cloud save sets this key; having flown the tutorial does not.
  const bool newPlayer = Prefs::Store().GetInt(PrefKeys::GameInit) == 0;
  // All three must agree: with the tutorial switched on, a key of 0 and no jet selection, the
  // player lands in the tutorial. Turn on `IsSelectJetForTutorial` as well and the same player
  // goes to the hangar.
  const bool straightToTutorial = remote.IsTutorialSceneOn && newPlayer && !remote.IsSelectJetForTutorial;
  return straightToTutorial ? SO_Scenes::Instance()->Tutorial->BuildIndex() : Temp::GetHangarSceneIndex();
}

}  // namespace

void SceneLoader::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("LoadingCanvas", &ClsUi::LoadingCanvas)
      .Field("LoadingSequence", &ClsUi::LoadingSequence)
      .Field("ImgLoadingProgressFill", &ClsUi::ImgLoadingProgressFill)
      .Field("TxtLoadingProgressFill", &ClsUi::TxtLoadingProgressFill);
}

void SceneLoader::ClsSceneLoadingEvents::Describe(TypeInfo<ClsSceneLoadingEvents>& type) {
  type.Field("OnStart", &ClsSceneLoadingEvents::OnStart)
      .Field("OnLoaded", &ClsSceneLoadingEvents::OnLoaded)
      .Field("OnActivated", &ClsSceneLoadingEvents::OnActivated);
}

void SceneLoader::ClsDummyLoadingEvents::Describe(TypeInfo<ClsDummyLoadingEvents>& type) {
  type.Field("OnStart", &ClsDummyLoadingEvents::OnStart).Field("OnEnd", &ClsDummyLoadingEvents::OnEnd);
}

void SceneLoader::ClsBannerAdSettings::ClsBannerAd::Describe(TypeInfo<ClsBannerAd>& type) {
  type.Field("BannerAd", &ClsBannerAd::BannerAd)
      .Field("Position", &ClsBannerAd::Position)
      .Field("HideMethod", &ClsBannerAd::HideMethod);
}

void SceneLoader::ClsBannerAdSettings::Describe(TypeInfo<ClsBannerAdSettings>& type) {
  type.Field("LoadingStart", &ClsBannerAdSettings::LoadingStart)
      .Field("LoadingEnd", &ClsBannerAdSettings::LoadingEnd);
}

// Being a static member lets this name private fields such as `_isSceneLoading`. The pending
// operation, the routine handles and `m_LoadCount` are left out, and so are the `Register_`
// methods, though their `UnRegister_` partners are listed.
void SceneLoader::Describe(TypeInfo<SceneLoader>& type) {
  type.Field("_isCreateInstance", &SceneLoader::_isCreateInstance)
      .Field("_isDontDestroyOnLoad", &SceneLoader::_isDontDestroyOnLoad)
      .Field("_ads", &SceneLoader::_ads)
      .Field("_bannerAdSettings", &SceneLoader::_bannerAdSettings)
      .Field("_sceneLoadingSoInterstitialAd", &SceneLoader::_sceneLoadingSoInterstitialAd)
      .Field("_loadInterstitialAd", &SceneLoader::_loadInterstitialAd)
      .Field("_interstitialAdLoadCalled", &SceneLoader::_interstitialAdLoadCalled)
      .Field("_interstitialAdLoadPoint", &SceneLoader::_interstitialAdLoadPoint)
      .Field("_showInterstitialAd", &SceneLoader::_showInterstitialAd)
      .Field("_interstitialAdShowCalled", &SceneLoader::_interstitialAdShowCalled)
      .Field("_interstitialAdShowPoint", &SceneLoader::_interstitialAdShowPoint)
      .Field("_isRealtimeLoading", &SceneLoader::_isRealtimeLoading)
      .Field("_ui", &SceneLoader::_ui)
      .Field("_isSceneLoading", &SceneLoader::_isSceneLoading)
      .Field("_isDummyLoading", &SceneLoader::_isDummyLoading)
      .Field("_onStart", &SceneLoader::_onStart)
      .Field("_sceneLoadingEvents", &SceneLoader::_sceneLoadingEvents)
      .Field("_dummyLoadingEvents", &SceneLoader::_dummyLoadingEvents)
      .Field("_sceneId", &SceneLoader::_sceneId)
      .Field("_sceneActivationDelay", &SceneLoader::_sceneActivationDelay)
      .Field("_curDummyLoadingProgress", &SceneLoader::_curDummyLoadingProgress)
      .Field("_progressPercentage", &SceneLoader::_progressPercentage)
      .Field("_isLoadScnCalledFromSplashScn", &SceneLoader::_isLoadScnCalledFromSplashScn)
      .ReadOnly("SceneLoadingEvents", &SceneLoader::SceneLoadingEvents)
      .ReadOnly("DummyLoadingEvents", &SceneLoader::DummyLoadingEvents)
      .ReadOnly("_asyncProgressPercentage", &SceneLoader::_asyncProgressPercentage)
      .Operation("GetActiveSceneIndex", &SceneLoader::GetActiveSceneIndex)
      .Operation("LoadScene", &SceneLoader::LoadScene)
      .Operation("RestartScene", &SceneLoader::RestartScene)
      .Operation("LoadNextSceneFromSplash", &SceneLoader::LoadNextSceneFromSplash)
      .Operation("ActivateLoadedScene", &SceneLoader::ActivateLoadedScene)
      .Operation("ToggleSceneActivation", &SceneLoader::ToggleSceneActivation)
      .Operation("StartDummyLoading", &SceneLoader::StartDummyLoading)
      .Operation("EndDummyLoading", &SceneLoader::EndDummyLoading)
      .Operation("ResetProgress", &SceneLoader::ResetProgress)
      .Operation("ToggleLoadingUi", &SceneLoader::ToggleLoadingUi)
      .Operation("ShowLoadingUi", &SceneLoader::ShowLoadingUi)
      .Operation("HideLoadingUi", &SceneLoader::HideLoadingUi)
      .Operation("UnRegister_AsyncLoading_StartEvent", &SceneLoader::UnRegister_AsyncLoading_StartEvent)
      .Operation("UnRegister_AsyncLoading_LoadedEvent", &SceneLoader::UnRegister_AsyncLoading_LoadedEvent)
      .Operation("UnRegister_AsyncLoading_ActivatedEvent",
                 &SceneLoader::UnRegister_AsyncLoading_ActivatedEvent)
      .Operation("UnRegister_DummyLoading_StartedEvent", &SceneLoader::UnRegister_DummyLoading_StartedEvent)
      .Operation("UnRegister_DummyLoading_EndedEvent", &SceneLoader::UnRegister_DummyLoading_EndedEvent);
}

void SceneLoader::OnCreate() {
  // Once `Instance` is set, a scene that brings another loader has that one's owner destroyed
  // before it can replace `Instance` or register with `SO_SceneLoader`.
  if (Instance) return Destroy(Owner());
  if (_isCreateInstance) {
    Instance = this;
    SO_SceneLoader::Instance()->RegisterSceneLoader(this);
  }
  if (_isDontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void SceneLoader::OnEnable() {
  SceneManager::Get().onSceneLoaded += {this, &SceneLoader::SceneLoaded};
  SceneManager::Get().onActiveSceneChanged += {this, &SceneLoader::ActiveSceneChanged};
}

void SceneLoader::OnDisable() {
  SceneManager::Get().onSceneLoaded.RemoveListenersOf(this);
  SceneManager::Get().onActiveSceneChanged.RemoveListenersOf(this);
  // `Start` puts its routines in the owner's group, so this ends the load polling and the timed
  // bar together.
  Scheduler::StopGroup(Owner());
}

void SceneLoader::LoadNextSceneFromSplash() {
  // `LoadScene` does not refuse a second load, so repeated calls are stopped here. A held load
  // keeps `_isSceneLoading` set, and scene 0 is the only one this may start from.
  if (_isSceneLoading || GetActiveSceneIndex() != 0 || _asyncOperation) return;
  // Kept until `NextSceneActivated`, which logs the landing scene and clears it.
  _isLoadScnCalledFromSplashScn = true;
  const int scene = SceneAfterSplash();
  Trace(fmt::format("SceneLoader.LoadNextSceneFromSplash(). sceneToLoad {}", scene));
  LoadScene(scene, kLoadFromSplash);
}

void SceneLoader::LoadScene(int sceneId, const SceneLoadOptions& options) {
  // Tells `RunDummyLoading` whether a newer load began while it waited.
  ++m_LoadCount;
  _sceneId = sceneId;
  _sceneActivationDelay = options.sceneActivationDelay;
  _isSceneLoading = true;
  ToggleLoadingUi(true);
  SceneLoadState = EnmSceneLoadStates::Started;
  _sceneLoadingEvents.OnStart.Invoke();

  if (options.resetProgress) ResetProgress();
  // Set before the load can begin; otherwise `RunAsyncLoad` would draw real progress over the
  // timed bar and hide the screen itself.
  if (options.useDummyLoading) _isDummyLoading = true;
  // `options` is captured by value because the caller's object may be gone when the delay ends.
  Delay::Method_Realtime_Tocsa({this, [this, sceneId, options] { BeginLoad(sceneId, options); }},
                               options.sceneLoadDelay);
  // Timed progress does not wait for `sceneLoadDelay`: with a delay of 2 and a target of 10, the
  // bar is about 2 seconds in when the load begins.
  if (options.useDummyLoading) _handleDummyLoading = Start(RunDummyLoading(options));
}

RoutineHandle SceneLoader::Start(Routine routine) {
  return Scheduler::Start(std::move(routine), {.group = Owner()});
}

void SceneLoader::BeginLoad(int sceneId, const SceneLoadOptions& options) {
  // A direct load gives no operation to poll or hold, so `allowSceneActivation` and the activation
  // delay have no effect. `SceneLoaded` closes it unless timed progress is still running.
  if (!options.asyncLoad) return SceneManager::Load(sceneId);
  // An explicit activation delay wins over the bar's length. `kLoadMission` has a target of 10 and
  // no delay, so activation is allowed after 10 seconds; with a delay of 3 it would be 3.
  const bool waitsForBar = options.useDummyLoading && options.sceneActivationDelay <= 0;
  _handleSceneAsyncLoading =
      Start(RunAsyncLoad(sceneId, options.allowSceneActivation,
                         waitsForBar ? options.targetProgress : options.sceneActivationDelay));
}

Routine SceneLoader::RunAsyncLoad(int sceneId, bool allowActivation, float activationDelay) {
  const Ref<SceneLoad> load = _asyncOperation = SceneManager::LoadAsync(sceneId);
  // `SetActivationAfter` uses the operation untested, so a load that did not start must end here.
  if (!load) co_return;
  load->onCompleted += {this, &SceneLoader::AsyncOperationCompleted};
  SetActivationAfter(allowActivation, activationDelay);

  bool loaded = false;
  // A later load supersedes this one, and then has the screen to itself.
  while (load && _asyncOperation && !load->IsDone()) {
    if (!_isDummyLoading) UpdateLoadingUi(_asyncProgressPercentage());
    // The order of the two tests matters: `loaded` flips only once the threshold is reached, so
    // `OnLoaded` is raised once, in the first frame that sees it.
    if (load->Progress() >= SCENE_READY_THRESHOLD && !std::exchange(loaded, true)) {
      SceneLoadState = EnmSceneLoadStates::Loaded;
      _sceneLoadingEvents.OnLoaded.Invoke();
    }
    co_await NextFrame();
  }
  // With timed progress the routine stops here, and hiding the screen is left to `RunDummyLoading`
  // or an outside call.
  if (!load || _isDummyLoading) co_return;

  NextSceneActivated();
  // The screen stays up for one more frame after `OnActivated`, and the load is tested again
  // because of that wait.
  co_await NextFrame();
  if (load) ToggleLoadingUi(false);
}

void SceneLoader::SetActivationAfter(bool allow, float delay) {
  // Held first whatever the options say, so the scene cannot come in before the delay has passed.
  _asyncOperation->allowActivation = false;
  if (!allow) return;
  // The lambda keeps its own reference instead of reading the member later, so a delay left from
  // an earlier load cannot release a newer one.
  Delay::Method_Realtime_Tocsa(
      [load = _asyncOperation] {
        if (load) load->allowActivation = true;
      },
      delay);
}

void SceneLoader::ToggleSceneActivation(bool on) {
  if (_asyncOperation) _asyncOperation->allowActivation = on;
}

float SceneLoader::_asyncProgressPercentage() const {
  // A held load stops at the threshold, so dividing by it lets the bar reach 1 while the scene
  // waits; half the threshold gives 0.5. The clamp covers progress beyond the threshold once
  // activation is allowed.
  return _asyncOperation ? Clamp01(_asyncOperation->Progress() / SCENE_READY_THRESHOLD) : 0;
}

void SceneLoader::SceneLoaded(const SceneId& scene, LoadMode mode) {
  Trace(fmt::format("{}.SceneLoaded().scn.name: {} | scnLoadMode: {}", Name(), scene.name, EnumName(mode)));
  if (!_isDummyLoading) NextSceneActivated();
}

void SceneLoader::ActiveSceneChanged(const SceneId& previous, const SceneId& next) {
  Trace(
      fmt::format("{}.ActiveSceneChanged().scn0.name: {} | scn1.name: {}", Name(), previous.name, next.name));
}

void SceneLoader::AsyncOperationCompleted() {
  Trace(Name() + ".AsyncOperationCompleted().asyncOperation: 1");
}

void SceneLoader::NextSceneActivated() {
  // The state is cleared before the event is raised, so a listener that starts another load does
  // not have it overwritten afterwards.
  _asyncOperation = nullptr;
  _isSceneLoading = false;
  // `SceneLoaded` and `RunAsyncLoad` can both come here for one load; the exchange lets only the
  // first of them log the landing scene.
  if (std::exchange(_isLoadScnCalledFromSplashScn, false))
    Analytics::LogEvent("LandingPage_" + Temp::GetActiveSceneName());
  SceneLoadState = EnmSceneLoadStates::Ended;
  _sceneLoadingEvents.OnActivated.Invoke();
}

void SceneLoader::Trace(std::string_view message) const {
  ExtensionMethods::DebugLog(*this, message, Colors::Grey);
}

}  // namespace zelmar
