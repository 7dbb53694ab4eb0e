#pragma once

#include <span>
#include <vector>

#include "world/terrain/VerdexTerrainHeight.h"

namespace zelmar {

/// A square of right triangles, split where the relief asks for it and more finely near the centre. A
/// triangle is named by the place of its first index, and lists its long edge first.
class AdaptiveGrid {
 public:
  /// Refinement ends with the split that passes this.
  static constexpr int kIndexBudget = 60000;

  AdaptiveGrid(const VerdexTerrainHeight& heights, const ClsTerrainGeneratorValues& values);

  void Refine();
  /// Turns the diagonal of each pair of triangles to where the ground, as drawn, is more level.
  void FlipDiagonals();

  /// Their heights go below 0 at sea.
  std::span<const Vec3> Vertices() const { return {m_Vertices.data(), std::size_t(m_VertexCount)}; }
  std::span<const int> Indices() const { return {m_Indices.data(), std::size_t(m_IndexCount)}; }

 private:
  static constexpr int kNone = -1;

  void LayStartingGrid(int side);
  /// Puts the vertex on the ground, and returns how far off it was.
  float Verdex_SetupVertex(int vertex);
  /// Sets up the first free vertex at the middle of the triangle's long edge.
  float SampleMiddle(int triangle);
  bool Verdex_CanBreakEdge(int triangle, float error) const;
  void Verdex_BreakTriangles(int triangle);
  void Verdex_BreakTriangle(int triangle, int middle);
  void Verdex_FlipIfNeeded(int triangle, int neighbour);
  /// The triangle that has this one's long edge as its own long edge.
  int Verdex_FindConnectedTriangle(int triangle) const;
  /// The triangle that has this one's long edge as a short side.
  int Verdex_FindAnyConnectedTriangle(int triangle) const;
  /// The place in the indices where this triangle's long edge begins in the opposite direction.
  int OppositeCorner(int triangle) const;

  const Vec3& Corner(int place) const { return m_Vertices[m_Indices[place]]; }
  void AddTriangle(int a, int b, int c);
  void ReplaceTriangle(int triangle, int a, int b, int c);
  void SetCorner(int place, int vertex);
  void UnlinkCorner(int place);

  const VerdexTerrainHeight& m_Heights;
  const ClsTerrainGeneratorValues& m_Values;
  std::vector<Vec3> m_Vertices;
  std::vector<int> m_Indices;
  /// A chain, for each vertex, of the places in the indices that use it: neighbours are found without a
  /// search.
  std::vector<int> m_FirstUse, m_NextUse;
  int m_VertexCount = 0;
  int m_IndexCount = 0;
  int m_ChainedSplits = 0;
};

}  // namespace zelmar
