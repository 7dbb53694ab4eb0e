#pragma once

namespace zelmar {

/// `num` counts the others.
enum class eVerdexTerrainType { land, river, delta, seashore, strait, island, islands, sea, canal, num };

/// Sets the global "_beachSize": inland waters have narrow banks, the sea has beaches.
void PublishBeachSize(eVerdexTerrainType type);

}  // namespace zelmar
