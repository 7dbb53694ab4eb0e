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

/// Gives the memory of a list back.
template <class T>
void ReleaseList(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

/// Hands a complete list to the mesh, and leaves it empty.
template <class T>
void HandOver(std::vector<T>& list, std::vector<T>& into) {
  into = std::move(list);
  list.clear();
}

// Sets every vertex on the ground for good.
void AddVertices(const AdaptiveGrid& grid, const VerdexTerrainHeight& heights, TerrainLists lists) {
  const std::size_t count = grid.Vertices().size();
  lists.vertices.clear();
  lists.uv.clear();
  lists.colors.clear();
  lists.vertices.reserve(count);
  lists.uv.reserve(count);
  lists.colors.reserve(count);
  for (const Vec3& point : grid.Vertices()) {
    const auto [height, forest] = heights.At(point.x, point.z);
    lists.error = std::abs(height - point.y);
    lists.colors.push_back({0, 0, height >= kLowestForest ? forest : 0, std::min((height + 4) / 20, 1.0f)});
    lists.vertices.push_back({point.x, std::max(point.y, 0.0f), point.z});
    lists.uv.push_back(Vec2(point.x, point.z) * kTilesAcross / heights.Size());
  }
}

// Lowers the shores and sorts the triangles into layers.
// A vertex is lowered once for each wet triangle that it is in, which flattens the land into beaches.
void Verdex_UpdateMesh(const AdaptiveGrid& grid, TerrainLists lists, Mesh& mesh) {
  std::vector<int> waterBed;
  lists.ground.clear();
  lists.shore.clear();
  for (std::size_t first = 0; first < grid.Indices().size(); first += 3) {
    const std::span<const int> corners = grid.Indices().subspan(first, 3);
    const auto heightOf = [&](int corner) { return grid.Vertices()[corners[corner]].y; };
    const auto [lowest, highest] = std::minmax({heightOf(0), heightOf(1), heightOf(2)});
    std::vector<int>& layer = highest < kWaterHeight   ? waterBed
                              : lowest > kGroundHeight ? lists.ground
                                                       : lists.shore;
    for (const int vertex : corners) {
      layer.push_back(vertex);
      if (lowest >= kWaterHeight) continue;
      mesh.positions[vertex].y /= 2;
      lists.colors[vertex].g = 1;
    }
  }
  HandOver(lists.colors, mesh.colors);
  mesh.indices.clear();
  for (const std::vector<int>* indices : {&lists.ground, &lists.shore, &waterBed}) {
    mesh.indices.insert(mesh.indices.end(), indices->begin(), indices->end());
    mesh.EndSubMesh();
  }
}

void Verdex_GenerateRockOnSlopes(TerrainLists lists, Mesh& mesh) {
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
  for (const int vertex : lists.shore) mesh.colors[vertex] = {0, kShoreTint, 0, mesh.colors[vertex].a};
}

}  // namespace

void BuildTerrainSurface(const AdaptiveGrid& grid, const VerdexTerrainHeight& heights, TerrainLists lists,
                         Mesh& mesh) {
  mesh.Clear();
  AddVertices(grid, heights, lists);
  lists.triangles.assign(grid.Indices().begin(), grid.Indices().end());
  HandOver(lists.vertices, mesh.positions);
  HandOver(lists.uv, mesh.uvs);
  // The mesh keeps its indices unsigned, so this one list is copied, and let go at once.
  mesh.indices.assign(lists.triangles.begin(), lists.triangles.end());
  ReleaseList(lists.triangles);
  // Before the shores are lowered, so that they keep the shading of the true relief.
  mesh.RecalculateNormals();
  Verdex_UpdateMesh(grid, lists, mesh);
  Verdex_GenerateRockOnSlopes(lists, mesh);
  mesh.Commit();
}

void PlantTrees(const Mesh& terrain, TerrainLists lists) {
  const auto isWooded = [&](int vertex) { return terrain.colors[vertex].b > 0.2f; };
  const std::vector<Vec3>& at = terrain.positions;
  const std::vector<int>& ground = lists.ground;
  for (std::size_t first = 0; first < ground.size(); first += 3) {
    const int a = ground[first], b = ground[first + 1], c = ground[first + 2];
    if (isWooded(a) && isWooded(b) && isWooded(c))
      VerdexForestGenerator::AddTreesAroundPos((at[a] + at[b] + at[c]) / 3.0f, /*dense=*/true);
    for (const auto& [from, to] : {std::pair(a, b), std::pair(a, c), std::pair(c, b)}) {
      if (isWooded(from) && isWooded(to)) VerdexForestGenerator::AddTreesOnLine(at[from], at[to]);
    }
  }
  // The mesh holds both in its sub-meshes.
  ReleaseList(lists.ground);
  ReleaseList(lists.shore);
}

}  // namespace zelmar
