#pragma once

#include "engine/render/resources/Mesh.h"
#include "world/terrain/AdaptiveGrid.h"

namespace zelmar {

/// Ground whose normal rises less than this is rock.
inline constexpr float kRockOnSlope = 0.82f;

/// The sub-meshes of a terrain.
enum TerrainLayer { kGround, kShore, kWaterBed, kTerrainLayerCount };

/// Fills the mesh from the grid. In its colours red is rock, green a tint for grass, blue forest, and alpha
/// rises from the sea floor to the land.
void BuildTerrainSurface(const AdaptiveGrid& grid, const VerdexTerrainHeight& heights, Mesh& mesh);

/// Offers the forest trees for the wooded ground of such a mesh.
void PlantTrees(const Mesh& terrain);

}  // namespace zelmar
