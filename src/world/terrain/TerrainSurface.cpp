#include "world/terrain/TerrainSurface.h"

#include <array>

#include "engine/math/Random.h"
#include "world/forest/VerdexForestGenerator.h"

namespace zelmar {
namespace {

constexpr float kTilesAcross = 15.4f;
constexpr float kWaterHeight = 0.1f;
constexpr float kGroundHeight = 10;
constexpr float kLowestForest = 5;
constexpr float kForestMask = 0.3f;
constexpr float kShoreTint = 0.3f;

void AddVertices(const AdaptiveGrid& grid, const VerdexTerrainHeight& heights, Mesh& mesh) {
  for (const Vec3& point : grid.Vertices()) {
    const auto [height, forest] = heights.At(point.x, point.z);
    const Color masks{0, 0, height >= kLowestForest ? forest : 0, std::min((height + 4) / 20, 1.0f)};
    mesh.AddVertex({point.x, std::max(point.y, 0.0f), point.z}, masks,
                   Vec2(point.x, point.z) * kTilesAcross / heights.Size());
  }
}

// Lowers the shores and sorts the triangles into layers.
// A vertex is lowered once for each wet triangle that it is in, which flattens the land into beaches.
void Verdex_UpdateMesh(const AdaptiveGrid& grid, Mesh& mesh) {
  std::array<std::vector<Mesh::Index>, kTerrainLayerCount> layers;
  for (std::size_t first = 0; first < grid.Indices().size(); first += 3) {
    const std::span<const int> corners = grid.Indices().subspan(first, 3);
    const auto heightOf = [&](int corner) { return grid.Vertices()[corners[corner]].y; };
    const auto [lowest, highest] = std::minmax({heightOf(0), heightOf(1), heightOf(2)});
    const TerrainLayer layer = highest < kWaterHeight ? kWaterBed : lowest > kGroundHeight ? kGround : kShore;
    for (const int vertex : corners) {
      layers[layer].push_back(vertex);
      if (lowest >= kWaterHeight) continue;
      mesh.positions[vertex].y /= 2;
      mesh.colors[vertex].g = 1;
    }
  }
  mesh.indices.clear();
  for (const std::vector<Mesh::Index>& indices : layers) {
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    mesh.EndSubMesh();
  }
}

void Verdex_GenerateRockOnSlopes(Mesh& mesh) {
  for (int i = 0; i < mesh.VertexCount(); ++i) {
    if (mesh.positions[i].y <= kGroundHeight) continue;
    Color& masks = mesh.colors[i];
    const float grassTint = Random().Range(0.4f, 1.0f);
    if (mesh.normals[i].y < kRockOnSlope) {
      masks = {1, 1, 0, masks.a};
    } else if (masks.b > kForestMask) {
      masks = {0, 1, 1, masks.a};
    } else {
      masks = {0, grassTint, 0, masks.a};
    }
  }
  for (const Mesh::Index vertex : mesh.IndicesOf(kShore))
    mesh.colors[vertex] = {0, kShoreTint, 0, mesh.colors[vertex].a};
}

}  // namespace

void BuildTerrainSurface(const AdaptiveGrid& grid, const VerdexTerrainHeight& heights, Mesh& mesh) {
  mesh.Clear();
  AddVertices(grid, heights, mesh);
  mesh.indices.assign(grid.Indices().begin(), grid.Indices().end());
  // Before the shores are lowered, so that they keep the shading of the true relief.
  mesh.RecalculateNormals();
  Verdex_UpdateMesh(grid, mesh);
  Verdex_GenerateRockOnSlopes(mesh);
  mesh.Commit();
}

void PlantTrees(const Mesh& terrain) {
  const auto isWooded = [&](Mesh::Index vertex) { return terrain.colors[vertex].b > 0.2f; };
  const std::vector<Vec3>& at = terrain.positions;
  const std::span<const Mesh::Index> ground = terrain.IndicesOf(kGround);
  for (std::size_t first = 0; first < ground.size(); first += 3) {
    const Mesh::Index a = ground[first], b = ground[first + 1], c = ground[first + 2];
    if (isWooded(a) && isWooded(b) && isWooded(c))
      VerdexForestGenerator::AddTreesAroundPos((at[a] + at[b] + at[c]) / 3.0f, /*dense=*/true);
    for (const auto& [from, to] : {std::pair(a, b), std::pair(a, c), std::pair(c, b)}) {
      if (isWooded(from) && isWooded(to)) VerdexForestGenerator::AddTreesOnLine(at[from], at[to]);
    }
  }
}

}  // namespace zelmar
