#pragma once

#include "engine/data/DataAsset.h"
#include "framework/scenes/SceneLoader.h"

namespace zelmar {

class SO_Event;

/// Lets assets, and wiring in any scene, reach the scene loader. Without a loader the calls do nothing.
class SO_SceneLoader : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_SceneLoader>& type);
  static Ref<SO_SceneLoader> Instance();

  /// The first live loader stays.
  void RegisterSceneLoader(Ref<SceneLoader> loader);
  Ref<SceneLoader> RegisteredLoader() const { return _sceneLoader; }

  void LoadScene(int sceneId, const SceneLoadOptions& options);
  void LoadNextSceneFromSplash();
  void ActivateLoadedScene();
  void StartDummyLoading(float targetProgress, bool isResetProgress);
  void ToggleLoadingUi(bool on);
  /// How a mission closes the loading screen, once its world is ready.
  void FillProgressBarAndHideUI();

  // These need a loader. Each replaces all that one of its events does by the asset's `OnTrigger` calls.
  void Register_AsyncLoading_StartEvent(Ref<SO_Event> event);
  void Register_AsyncLoading_LoadedEvent(Ref<SO_Event> event);
  void Register_AsyncLoading_ActivatedEvent(Ref<SO_Event> event);
  void Register_DummyLoading_StartedEvent(Ref<SO_Event> event);
  void Register_DummyLoading_EndedEvent(Ref<SO_Event> event);

  void UnRegister_AsyncLoading_StartEvent();
  void UnRegister_AsyncLoading_LoadedEvent();
  void UnRegister_AsyncLoading_ActivatedEvent();
  void UnRegister_DummyLoading_StartedEvent();
  void UnRegister_DummyLoading_EndedEvent();

  const SceneLoader::ClsSceneLoadingEvents& _sceneLoadingEvents() const;
  const SceneLoader::ClsDummyLoadingEvents& _dummyLoadingEvents() const;

 private:
  Ref<SceneLoader> _sceneLoader;
};

}  // namespace zelmar
