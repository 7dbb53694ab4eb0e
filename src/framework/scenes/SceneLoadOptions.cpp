/*
 * Makes the options of a scene load known to reflection, so that they can be set by name as well
 * as from code.
 */
#include "framework/scenes/SceneLoadOptions.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

// Each string repeats its member's name. A new option needs an entry here too, or it can be
// reached from code only.
void SceneLoadOptions::Describe(TypeInfo<SceneLoadOptions>& type) {
  type.Field("useDummyLoading", &SceneLoadOptions::useDummyLoading)
      .Field("resetProgress", &SceneLoadOptions::resetProgress)
      .Field("targetProgress", &SceneLoadOptions::targetProgress)
      .Field("asyncLoad", &SceneLoadOptions::asyncLoad)
      .Field("sceneLoadDelay", &SceneLoadOptions::sceneLoadDelay)
      .Field("allowSceneActivation", &SceneLoadOptions::allowSceneActivation)
      .Field("sceneActivationDelay", &SceneLoadOptions::sceneActivationDelay)
      .Field("hideLoadingUiAtCompletion", &SceneLoadOptions::hideLoadingUiAtCompletion)
      .Field("loadingUiHideDelay", &SceneLoadOptions::loadingUiHideDelay);
}

}  // namespace zelmar
