/*
 * Brings on the chosen level and passes the level's turning points on to listeners.
 * `ActivateLevel` has the handler set up terrain and water before it switches a group of objects,
 * and the remaining methods raise events.
 */
#include "missions/levels/LevelsManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/World.h"
#include "missions/levels/LevelHandler.h"
#include "world/terrain/VerdexTerrainGenerator.h"

namespace zelmar {

void LevelsManager::ClsEvents::Describe(TypeInfo<ClsEvents>& type) {
  type.Field("OnLevelReset", &ClsEvents::OnLevelReset)
      .Field("OnLevelStart", &ClsEvents::OnLevelStart)
      .Field("OnLevelPass", &ClsEvents::OnLevelPass)
      .Field("OnLevelFail", &ClsEvents::OnLevelFail)
      .Field("OnLevelEnd", &ClsEvents::OnLevelEnd);
}

void LevelsManager::Describe(TypeInfo<LevelsManager>& type) {
  type.Field("_terrainGenerator", &LevelsManager::_terrainGenerator)
      .Field("_waterRenderer", &LevelsManager::_waterRenderer)
      .Field("_levelActivationDelay", &LevelsManager::_levelActivationDelay)
      .Field("_levelHandlers", &LevelsManager::_levelHandlers)
      .Field("_isActivated", &LevelsManager::_isActivated)
      .Field("_events", &LevelsManager::_events)
      .Operation("ResetLevel", &LevelsManager::ResetLevel)
      .Operation("StartLevel", &LevelsManager::StartLevel)
      .Operation("LevelCompleted", &LevelsManager::LevelCompleted)
      .Operation("LevelPass", &LevelsManager::LevelPass)
      .Operation("LevelFail", &LevelsManager::LevelFail);
}

void LevelsManager::OnCreate() {
  // The first manager keeps its place; a later one destroys its whole object and leaves `Instance`
  // alone.
  if (Instance) return Destroy(Owner());
  Instance = this;
}

void LevelsManager::ActivateLevel(int levelIndex, int groupIndex) {
  // A negative index or an empty list means there is nothing to activate. The caller must keep the
  // index below the number of handlers.
  if (levelIndex < 0 || _levelHandlers.empty()) return;
  LevelHandler& level = *_levelHandlers[levelIndex];
  // Called for each group, but the handler acts on the first call alone, so a second call with
  // group 1 just switches that group.
  level.SetupLevel(_terrainGenerator, _waterRenderer);
  _waterRenderer->Owner().SetActive(true);
  level.FncEnable(groupIndex);
}

void LevelsManager::LevelPass() {
  // The outcome is raised before the common end, so `OnLevelEnd` listeners run second, after a
  // pass and a failure alike.
  _events.OnLevelPass.Invoke();
  LevelCompleted();
}

void LevelsManager::LevelFail() {
  _events.OnLevelFail.Invoke();
  LevelCompleted();
}

}  // namespace zelmar
