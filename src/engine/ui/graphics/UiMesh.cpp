/*
 * Collects triangles as vertices plus indices in threes, and cuts them along lines. `Clip` takes
 * one plane at a time and feeds the result to the next, so only what lies inside all of them
 * stays. Vertices that a cut drops remain in the list without an index, which keeps the other
 * indices valid.
 */
#include "engine/ui/graphics/UiMesh.h"

#include <utility>

namespace zelmar {
namespace {

UiVertex Blend(const UiVertex& from, const UiVertex& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)};
}

/// Adds what the plane keeps of one triangle: nothing, a triangle or a quad.
void ClipTriangle(UiMesh& mesh, std::span<const int> corners, const HalfPlane& plane) {
  std::array<int, 4> kept{};
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    // Copies, because `AddVertex` below may move the vertices in memory.
    const UiVertex from = mesh.vertices[corners[i]], to = mesh.vertices[corners[(i + 1) % 3]];
    const float fromDepth = plane.Depth(from.position), toDepth = plane.Depth(to.position);
    if (fromDepth >= 0) kept[count++] = corners[i];
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // Depths of 3 and -1 give 3 / 4, three quarters of the way. The signs differ here, so the
      // divisor is not zero, and the length of `inward` cancels out.
      kept[count++] = mesh.AddVertex(Blend(from, to, fromDepth / (fromDepth - toDepth)));
    }
  }
  for (int i = 2; i < count; ++i) mesh.AddTriangle(kept[0], kept[i - 1], kept[i]);
}

}  // namespace

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

int UiMesh::AddVertex(const UiVertex& vertex) {
  vertices.push_back(vertex);
  return VertexCount() - 1;
}

void UiMesh::AddQuad(std::span<const UiVertex, 4> corners) {
  const int first = VertexCount();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void UiMesh::AddRect(const Rect& area, Color color, const Rect& uv) {
  const UiVertex corners[] = {{area.min, color, uv.min},
                              {{area.min.x, area.max.y}, color, {uv.min.x, uv.max.y}},
                              {area.max, color, uv.max},
                              {{area.max.x, area.min.y}, color, {uv.max.x, uv.min.y}}};
  AddQuad(corners);
}

void UiMesh::Append(const UiMesh& other) {
  const int first = VertexCount();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const int index : other.indices) indices.push_back(first + index);
}

void UiMesh::Clip(std::span<const HalfPlane> planes) {
  for (const HalfPlane& plane : planes) {
    const auto outside = [&](int index) { return plane.Depth(vertices[index].position) < 0; };
    if (std::ranges::none_of(indices, outside)) continue;
    // Takes the old list away, since `ClipTriangle` appends the surviving triangles to `indices`
    // while this loop reads the old ones.
    const std::vector<int> whole = std::exchange(indices, {});
    for (std::size_t i = 0; i < whole.size(); i += 3) ClipTriangle(*this, {&whole[i], 3}, plane);
  }
}

}  // namespace zelmar
