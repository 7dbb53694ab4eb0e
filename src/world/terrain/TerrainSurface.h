#pragma once

#include "engine/render/resources/Mesh.h"
#include "world/terrain/AdaptiveGrid.h"

namespace zelmar {

/// Ground whose normal rises less than this is rock.
inline constexpr float kRockOnSlope = 0.82f;

/// The sub-meshes of a terrain.
enum TerrainLayer { kGround, kShore, kWaterBed, kTerrainLayerCount };

/// The lists that a terrain's mesh is made from, as its generator keeps them. Building fills each and hands
/// it to the mesh when the mesh takes it, leaving it empty, so that the terrain is held once; the shore's and
/// the ground's triangles stay until the trees are planted.
struct TerrainLists {
  std::vector<Vec3>& vertices;
  std::vector<Vec2>& uv;
  std::vector<Color>& colors;
  std::vector<int>& triangles;
  std::vector<int>& shore;
  std::vector<int>& ground;
  /// How far the last vertex set on the ground was off it.
  float& error;
};

/// Fills the mesh from the grid. In its colours red is rock, green a tint for grass, blue forest, and alpha
/// rises from the sea floor to the land.
void BuildTerrainSurface(const AdaptiveGrid& grid, const VerdexTerrainHeight& heights, TerrainLists lists,
                         Mesh& mesh);

/// Offers the forest trees for the wooded ground of such a mesh, and then lets the ground's and the shore's
/// triangles go.
void PlantTrees(const Mesh& terrain, TerrainLists lists);

}  // namespace zelmar
