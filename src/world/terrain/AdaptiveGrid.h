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
  std::span<const Vec3> Vertices() const { return {var_vr.data(), std::size_t(var_vIndex)}; }
  std::span<const int> Indices() const { return {var_tr.data(), std::size_t(var_tIndex)}; }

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

  const Vec3& Corner(int place) const { return var_vr[var_tr[place]]; }
  void AddTriangle(int a, int b, int c);
  void ReplaceTriangle(int triangle, int a, int b, int c);
  void SetCorner(int place, int vertex);
  void UnlinkCorner(int place);

  const VerdexTerrainHeight& m_Heights;
  const ClsTerrainGeneratorValues& m_Values;
  /// The working buffers of vertices and indices, which never grow.
  std::vector<Vec3> var_vr;
  std::vector<int> var_tr;
  /// A chain, for each vertex, of the places in the indices that use it: neighbours are found without a
  /// search.
  std::vector<int> m_FirstUse, m_NextUse;
  /// How much of each buffer is in use.
  int var_vIndex = 0;
  int var_tIndex = 0;
  /// The length of the present chain of forced splits.
  int var_Iterations = 0;
};

}  // namespace zelmar
