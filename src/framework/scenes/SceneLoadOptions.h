#pragma once

namespace zelmar {

template <class T>
class TypeInfo;

/// How `SceneLoader` changes scene. All delays are real seconds.
struct SceneLoadOptions {
  static void Describe(TypeInfo<SceneLoadOptions>& type);

  /// Fills the bar by the clock rather than by the load's real progress.
  bool useDummyLoading = false;
  /// Otherwise timed progress goes on from where the bar last stood.
  bool resetProgress = false;
  /// The seconds that timed progress takes; without an activation delay, the scene waits as long.
  float targetProgress = 1;
  bool asyncLoad = true;
  float sceneLoadDelay = 0;
  /// False holds the loaded scene back until `ActivateLoadedScene`.
  bool allowSceneActivation = true;
  float sceneActivationDelay = 0;
  /// When timed progress has ended.
  bool hideLoadingUiAtCompletion = false;
  float loadingUiHideDelay = 0;
};

/// Into a mission, or a restart of one. The screen stays until the mission calls `FillProgressBarAndHideUI`.
inline constexpr SceneLoadOptions kLoadMission{
    .useDummyLoading = true, .resetProgress = true, .targetProgress = 10};
inline constexpr SceneLoadOptions kLoadHangar{
    .useDummyLoading = true, .resetProgress = true, .targetProgress = 10, .hideLoadingUiAtCompletion = true};

}  // namespace zelmar
