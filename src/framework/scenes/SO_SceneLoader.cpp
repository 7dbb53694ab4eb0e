/*
 * Passes calls on to the one registered SceneLoader, so that callers need only this asset and not
 * the loader itself. A loader must first hand itself in through RegisterSceneLoader; until then
 * the loading calls return quietly, while the event calls and the two event getters have a loader
 * as their precondition. Events given as assets are wrapped by RaiserOf before they reach the
 * loader. The only step with timing of its own is FillProgressBarAndHideUI, which ends the dummy
 * loading and hides the screen a moment later.
 */
#include "framework/scenes/SO_SceneLoader.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/calls/Delay.h"
#include "framework/events/SO_Event.h"
#include "framework/scenes/SceneLoader.h"

namespace zelmar {
namespace {

// How long the loading screen stays up after the dummy loading is told to end.
constexpr float kFullBarSeconds = 0.2f;

/// An event that does what the asset's `OnTrigger` does, and nothing of the rest of its trigger.
Event<> RaiserOf(Ref<SO_Event> asset) {
  Event<> raiser;
  // The lambda keeps its own copy of the Ref, since it runs long after the registering call has
  // returned. OnTrigger is asked for at each raise, not once at registration.
  raiser += [asset] { asset->OnTrigger().Invoke(); };
  return raiser;
}

}  // namespace

// Wiring finds these entries by their text, so renaming a method here must leave the string as it
// is or existing wiring loses its target. RegisterSceneLoader is not listed, which leaves it to
// code alone.
void SO_SceneLoader::Describe(TypeInfo<SO_SceneLoader>& type) {
  using Relay = SO_SceneLoader;
  type.Operation("LoadScene", &Relay::LoadScene)
      .Operation("LoadNextSceneFromSplash", &Relay::LoadNextSceneFromSplash)
      .Operation("ActivateLoadedScene", &Relay::ActivateLoadedScene)
      .Operation("StartDummyLoading", &Relay::StartDummyLoading)
      .Operation("ToggleLoadingUi", &Relay::ToggleLoadingUi)
      .Operation("FillProgressBarAndHideUI", &Relay::FillProgressBarAndHideUI)
      .Operation("Register_AsyncLoading_StartEvent", &Relay::Register_AsyncLoading_StartEvent)
      .Operation("Register_AsyncLoading_LoadedEvent", &Relay::Register_AsyncLoading_LoadedEvent)
      .Operation("Register_AsyncLoading_ActivatedEvent", &Relay::Register_AsyncLoading_ActivatedEvent)
      .Operation("Register_DummyLoading_StartedEvent", &Relay::Register_DummyLoading_StartedEvent)
      .Operation("Register_DummyLoading_EndedEvent", &Relay::Register_DummyLoading_EndedEvent)
      .Operation("UnRegister_AsyncLoading_StartEvent", &Relay::UnRegister_AsyncLoading_StartEvent)
      .Operation("UnRegister_AsyncLoading_LoadedEvent", &Relay::UnRegister_AsyncLoading_LoadedEvent)
      .Operation("UnRegister_AsyncLoading_ActivatedEvent", &Relay::UnRegister_AsyncLoading_ActivatedEvent)
      .Operation("UnRegister_DummyLoading_StartedEvent", &Relay::UnRegister_DummyLoading_StartedEvent)
      .Operation("UnRegister_DummyLoading_EndedEvent", &Relay::UnRegister_DummyLoading_EndedEvent)
      .ReadOnly("_sceneLoader", &Relay::RegisteredLoader)
      .ReadOnly("_sceneLoadingEvents", &Relay::_sceneLoadingEvents)
      .ReadOnly("_dummyLoadingEvents", &Relay::_dummyLoadingEvents);
}

Ref<SO_SceneLoader> SO_SceneLoader::Instance() { return Assets::Singleton<SO_SceneLoader>(); }

void SO_SceneLoader::RegisterSceneLoader(Ref<SceneLoader> loader) {
  // A later loader is turned away without notice while the first is still held. A caller that
  // needs to know which one won can compare itself with RegisteredLoader().
  if (!_sceneLoader) _sceneLoader = loader;
}

// A request made before a loader has registered is dropped, not queued, so it has to be made again
// afterwards. The same holds for the four calls below.
void SO_SceneLoader::LoadScene(int sceneId, const SceneLoadOptions& options) {
  if (_sceneLoader) _sceneLoader->LoadScene(sceneId, options);
}

void SO_SceneLoader::LoadNextSceneFromSplash() {
  if (_sceneLoader) _sceneLoader->LoadNextSceneFromSplash();
}

void SO_SceneLoader::ActivateLoadedScene() {
  if (_sceneLoader) _sceneLoader->ActivateLoadedScene();
}

void SO_SceneLoader::StartDummyLoading(float targetProgress, bool isResetProgress) {
  if (_sceneLoader) _sceneLoader->StartDummyLoading(targetProgress, isResetProgress);
}

void SO_SceneLoader::ToggleLoadingUi(bool on) {
  if (_sceneLoader) _sceneLoader->ToggleLoadingUi(on);
}

void SO_SceneLoader::FillProgressBarAndHideUI() {
  // Returning here also keeps the delayed hide from being scheduled for a loader that was not
  // there at the start.
  if (!_sceneLoader) return;
  _sceneLoader->EndDummyLoading();
  // Hiding at once would cut off the end of the progress bar, so it waits 0.2 seconds. It goes
  // through ToggleLoadingUi, which tests the loader again, as the loader may have changed in the
  // meantime.
  Delay::Method_Realtime_Tocsa({this, [this] { ToggleLoadingUi(false); }}, kFullBarSeconds);
}

// The loader receives a wrapper and not the asset, so raising it runs only the asset's OnTrigger
// listeners. The other four register calls work alike, each for its own moment of loading.
void SO_SceneLoader::Register_AsyncLoading_StartEvent(Ref<SO_Event> event) {
  // A null asset never reaches the loader, so passing null does not clear an earlier registration;
  // the matching UnRegister call is there for that.
  if (event) _sceneLoader->Register_AsyncLoading_StartEvent(RaiserOf(event));
}

void SO_SceneLoader::Register_AsyncLoading_LoadedEvent(Ref<SO_Event> event) {
  if (event) _sceneLoader->Register_AsyncLoading_LoadedEvent(RaiserOf(event));
}

void SO_SceneLoader::Register_AsyncLoading_ActivatedEvent(Ref<SO_Event> event) {
  if (event) _sceneLoader->Register_AsyncLoading_ActivatedEvent(RaiserOf(event));
}

void SO_SceneLoader::Register_DummyLoading_StartedEvent(Ref<SO_Event> event) {
  if (event) _sceneLoader->Register_DummyLoading_StartedEvent(RaiserOf(event));
}

void SO_SceneLoader::Register_DummyLoading_EndedEvent(Ref<SO_Event> event) {
  if (event) _sceneLoader->Register_DummyLoading_EndedEvent(RaiserOf(event));
}

// Takes no asset, because the loader's event is dealt with as a whole and not listener by
// listener.
void SO_SceneLoader::UnRegister_AsyncLoading_StartEvent() {
  _sceneLoader->UnRegister_AsyncLoading_StartEvent();
}
void SO_SceneLoader::UnRegister_AsyncLoading_LoadedEvent() {
  _sceneLoader->UnRegister_AsyncLoading_LoadedEvent();
}
void SO_SceneLoader::UnRegister_AsyncLoading_ActivatedEvent() {
  _sceneLoader->UnRegister_AsyncLoading_ActivatedEvent();
}
void SO_SceneLoader::UnRegister_DummyLoading_StartedEvent() {
  _sceneLoader->UnRegister_DummyLoading_StartedEvent();
}
void SO_SceneLoader::UnRegister_DummyLoading_EndedEvent() {
  _sceneLoader->UnRegister_DummyLoading_EndedEvent();
}

// Reads through to the loader on each call and keeps nothing here, so there is no empty set to
// return before one has registered.
const SceneLoader::ClsSceneLoadingEvents& SO_SceneLoader::_sceneLoadingEvents() const {
  return _sceneLoader->SceneLoadingEvents();
}

const SceneLoader::ClsDummyLoadingEvents& SO_SceneLoader::_dummyLoadingEvents() const {
  return _sceneLoader->DummyLoadingEvents();
}

}  // namespace zelmar
