#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace zelmar {

struct Vertex {
  glm::vec3 position{0};
  /// Place on the shape's plating: seams run along whole numbers.
  glm::vec2 plate{0};
  glm::vec3 color{1};
  glm::vec3 normal{0, 1, 0};
  glm::vec2 uv{0};
};

/// Corners in the game's order: clockwise from the front, in left-handed space.
using Triangle = std::array<Vertex, 3>;
/// Loose triangles; shared corners are only welded on export.
using Mesh = std::vector<Triangle>;
/// A closed cross-section.
using Ring = std::vector<Vertex>;

/// A box around points, empty at first.
template <typename Point>
struct Extent {
  void Add(Point point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  bool IsEmpty() const { return low.x > high.x; }
  Point Size() const { return high - low; }
  Point Centre() const { return (low + high) * 0.5f; }
  float Diagonal() const { return IsEmpty() ? 0 : glm::length(Size()); }

  Point low{std::numeric_limits<float>::max()};
  Point high{std::numeric_limits<float>::lowest()};
};
using Bounds = Extent<glm::vec3>;

Bounds BoundsOf(const Mesh& mesh);
glm::vec3 FaceNormal(const Triangle& triangle);
Vertex Interpolate(const Triangle& triangle, glm::vec3 weights);
/// Negative when the mesh is inside out.
float SignedVolume(const Mesh& mesh);

/// Joins two rings of equal size with a band of triangles.
void Stitch(Mesh& mesh, const Ring& from, const Ring& to);
/// Closes the first ring of a stitched run. The ring may be concave.
void CapStart(Mesh& mesh, const Ring& ring);
/// Closes the last ring of a stitched run.
void CapEnd(Mesh& mesh, const Ring& ring);
/// A run of rings stitched together and closed at both ends.
Mesh Solid(std::span<const Ring> rings);
/// Leaves out the rings that a straight run between their neighbours would miss by less than `tolerance`.
std::vector<Ring> Simplify(std::span<const Ring> rings, float tolerance);

void FaceOutward(Mesh& mesh);
/// Shades smoothly across every edge that bends by less than `creaseDegrees`.
void ComputeNormals(Mesh& mesh, float creaseDegrees);
/// Keeps the faces pointing outward under a reflection.
void Transform(Mesh& mesh, const glm::mat4& matrix);
void Tint(Mesh& mesh, glm::vec3 color);

}  // namespace zelmar
