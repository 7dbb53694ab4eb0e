#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace zelmar {

struct UiVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

/// The side of a line that a clip keeps.
struct HalfPlane {
  /// What lies to the right on the way from one point to the other.
  static HalfPlane RightOf(Vec2 from, Vec2 to) { return {from, {to.y - from.y, from.x - to.x}}; }
  /// Negative outside.
  float Depth(Vec2 position) const { return Dot(position - point, inward); }

  Vec2 point, inward;
};

/// Flat triangles. Both faces are drawn.
struct UiMesh {
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  void Clear();

  /// Returns its index.
  int AddVertex(const UiVertex& vertex);
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  /// The corners go round the edge.
  void AddQuad(std::span<const UiVertex, 4> corners);
  void AddRect(const Rect& area, Color color, const Rect& uv = {});
  void Append(const UiMesh& other);

  /// Keeps what lies inside all of the planes.
  void Clip(std::span<const HalfPlane> planes);

  std::vector<UiVertex> vertices;
  std::vector<int> indices;
};

}  // namespace zelmar
