/*
 * Runs a scene's opening steps in a fixed order from `OnStart`, after `OnCreate` has settled which
 * manager holds `Instance`. The additive scene is requested before the listed objects are switched
 * on, and `OnDestroy` closes the event stack if one was set.
 */
#include "framework/scenes/Scene_Manager.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "framework/calls/StaticMethods.h"
#include "framework/jobs/EventStack.h"
#include "framework/scenes/SO_Scenes.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void Scene_Manager::Describe(TypeInfo<Scene_Manager>& type) {
  type.Field("_firebaseEvent", &Scene_Manager::_firebaseEvent)
      .Field("_loadAdditiveScene", &Scene_Manager::_loadAdditiveScene)
      .Field("_additiveScenes", &Scene_Manager::_additiveScenes)
      .Field("_goActivationOrder", &Scene_Manager::_goActivationOrder)
      .Field("_currentEventStack", &Scene_Manager::_currentEventStack)
      .Operation("ActivateGOs", &Scene_Manager::ActivateGOs)
      .Operation("DebugMessage", &Scene_Manager::DebugMessage)
      .Operation("DebugSceneName", &Scene_Manager::DebugSceneName);
}

void Scene_Manager::OnCreate() {
  // A second manager destroys its own owner and leaves `Instance` as it was.
  if (Instance) return Destroy(Owner());
  Instance = this;
}

void Scene_Manager::OnStart() {
  StaticMethods::ForgetPausedTimeScale();
  StaticMethods::ResumeGame();
  Analytics::LogEvent(_firebaseEvent);
  if (_loadAdditiveScene && !_additiveScenes.empty()) LoadAdditiveScene();
  ActivateGOs();
}

void Scene_Manager::OnDestroy() {
  if (_currentEventStack) _currentEventStack->FncOnDestroy();
}

void Scene_Manager::LoadAdditiveScene() const {
  // `OnStart` has checked that the list is not empty. Later entries are ignored, and an empty
  // slot, the splash scene or a scene without a name loads nothing.
  const Ref<SO_Scene> scene = _additiveScenes[0];
  if (scene && scene != SO_Scenes::Instance()->Splash && !scene->_name.empty())
    SceneManager::Load(scene->_name, LoadMode::Additive);
}

void Scene_Manager::ActivateGOs() {
  // List order is activation order. Slots are used untested, so none may be empty.
  for (const Ref<SceneObject>& object : _goActivationOrder) object->SetActive(true);
}

void Scene_Manager::DebugMessage(std::string_view text) const { StaticMethods::DebugLog(text, Colors::Grey); }

void Scene_Manager::DebugSceneName() const {
  const SceneId& scene = SceneManager::Active();
  DebugMessage(fmt::format("SceneId: {}, SceneName:  {}", scene.number, scene.name));
}

}  // namespace zelmar
