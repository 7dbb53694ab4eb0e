/*
 * Ties scene assets to the engine's scenes in two ways: by the fixed number in _sceneEnm and by
 * _name. IsActive compares numbers, GetSceneBuildIndex compares names, and SO_Scenes gathers the
 * assets by role in one shared instance.
 */
#include "framework/scenes/SO_Scenes.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"

namespace zelmar {

void SO_Scene::Describe(TypeInfo<SO_Scene>& type) {
  type.Field("_name", &SO_Scene::_name)
      .Field("_sceneEnm", &SO_Scene::_sceneEnm)
      .ReadOnly("SceneEnm", &SO_Scene::SceneEnm)
      .ReadOnly("BuildIndex", &SO_Scene::BuildIndex)
      .Operation("GetSceneBuildIndex", &SO_Scene::GetSceneBuildIndex);
}

// A scene asset set to Hangar has number 2, so it is active exactly when the active scene's number
// is 2.
bool SO_Scene::IsActive() const { return SceneManager::Active().number == BuildIndex(); }

// Scenes loaded on top of the active one join it, so the active scene is the one loaded scene.
int SO_Scene::GetSceneBuildIndex() const {
  const SceneId& active = SceneManager::Active();
  // The number comes from the engine and not from _sceneEnm, so the name must match exactly,
  // including case. BuildIndex, by contrast, answers whether or not the scene is loaded.
  return active.name == _name ? active.number : -1;
}

void SO_Scenes::Describe(TypeInfo<SO_Scenes>& type) {
  type.Field("Splash", &SO_Scenes::Splash)
      .Field("Tutorial", &SO_Scenes::Tutorial)
      .Field("Hangar", &SO_Scenes::Hangar)
      .Field("JetSelection", &SO_Scenes::JetSelection)
      .Field("HangarAttack", &SO_Scenes::HangarAttack)
      .Field("GameplayCampaign", &SO_Scenes::GameplayCampaign)
      .Field("GameplaySeaOffensive", &SO_Scenes::GameplaySeaOffensive)
      .Field("GameplaySurvival", &SO_Scenes::GameplaySurvival)
      .Field("GameplayOneVsOne", &SO_Scenes::GameplayOneVsOne);
}

// Callers in this program use the result without a null test, so the asset must exist before any
// scene is asked about.
Ref<SO_Scenes> SO_Scenes::Instance() { return Assets::Singleton<SO_Scenes>(); }

}  // namespace zelmar
