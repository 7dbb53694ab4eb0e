/*
 * Reaches a spawner through its object's name and hands back plain values; neither lookup is
 * checked, so the object must exist and carry an AIFighterSpawner.
 */
#include "ai/SpawnerRounds.h"

#include "ai/spawning/AIFighterSpawner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace zelmar {

std::vector<int> RoundSizes(std::string_view spawner) {
  std::vector<int> sizes;
  for (const auto& round : FindObject(spawner)->GetComponent<AIFighterSpawner>()->spawnAIFighterRoundArray)
    sizes.push_back(round.spawnNum);
  return sizes;
}

Vec3 SpawnPoint(std::string_view spawner, float radius) {
  return FindObject(spawner)->GetComponent<AIFighterSpawner>()->RandomPos(radius);
}

}  // namespace zelmar
