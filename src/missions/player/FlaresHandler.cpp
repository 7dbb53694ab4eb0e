/*
 * Copies one flare object to the position and rotation of each listed point on every enabling.
 */
#include "missions/player/FlaresHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {

void FlaresHandler::Describe(TypeInfo<FlaresHandler>& type) {
  type.Field("_flareGo", &FlaresHandler::_flareGo)
      .Field("_flareSpawnPointsHolder", &FlaresHandler::_flareSpawnPointsHolder)
      .Field("_flareSpawnPoints", &FlaresHandler::_flareSpawnPoints);
}

void FlaresHandler::OnEnable() {
  // Keeps no reference to the copies, so enabling again adds a further set.
  for (const Ref<SceneObject>& point : _flareSpawnPoints)
    Instantiate(_flareGo, point->Position(), point->Rotation(), _flareSpawnPointsHolder);
}

}  // namespace zelmar
