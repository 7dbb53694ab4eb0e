/*
 * Picks the beach size by enum order: land, river and delta give 0.1, the rest 1.
 */
#include "world/terrain/TerrainType.h"

#include "engine/render/resources/ShaderParameters.h"

namespace zelmar {

void PublishBeachSize(eVerdexTerrainType type) {
  const bool inland = type < eVerdexTerrainType::seashore;
  ShaderGlobals().SetFloat("_beachSize", inland ? 0.1f : 1);
}

}  // namespace zelmar
