/*
 * Collects the spawner components of a mission's objects and sets which of them count `fighter` as
 * their own.
 */
#include "missions/SpawnerLinks.h"

#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

List<Ref<AIFighterSpawner>> LinkSpawners(const std::vector<Ref<SceneObject>>& spawners,
                                         const std::vector<bool>& launched, SceneObject& fighter) {
  List<Ref<AIFighterSpawner>> side;
  // `launched` sets the count, so `spawners` needs an entry, with a spawner on it, for each index.
  for (std::size_t i = 0; i < launched.size(); ++i) {
    const Ref<AIFighterSpawner> spawner = spawners[i]->GetComponent<AIFighterSpawner>();
    spawner->aIFighterFlightSystem = launched[i] ? fighter.GetComponent<AIFighterFlightSystem>() : nullptr;
    side.push_back(spawner);
  }
  return side;
}

}  // namespace zelmar
