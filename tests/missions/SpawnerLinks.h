#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

class AIFighterSpawner;
class SceneObject;

/// The spawner on each object, each with the flight of `fighter` as its newest fighter where `launched` says
/// so, and none elsewhere. The spawners' header is kept out of the engine's tests, whose platform has a
/// `Route` of its own.
List<Ref<AIFighterSpawner>> LinkSpawners(const std::vector<Ref<SceneObject>>& spawners,
                                         const std::vector<bool>& launched, SceneObject& fighter);

}  // namespace zelmar
