/*
 * Builds and reshapes loose triangle meshes. Solid closes a run of rings with two caps, joins
 * neighbours with Stitch and lets FaceOutward settle which side is out, while Simplify thins such
 * a run beforehand. ComputeNormals then shades the result, and Transform and Tint place and color
 * it. The winding carries the facing throughout: the cross product of a triangle's edges points to
 * its front, so whatever reverses the corners turns the surface over.
 */
#include "bake/models/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zelmar {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastArea = 1e-8f;
constexpr float kWeldsPerMetre = 4096;

glm::vec3 AreaVector(glm::vec3 a, glm::vec3 b, glm::vec3 c) { return glm::cross(b - a, c - a); }

void AddTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Slivers are dropped here, so callers may pass rings with coinciding corners. Where a ring
  // shrinks to a point, each side of the band keeps one triangle instead of two.
  if (glm::length(AreaVector(a.position, b.position, c.position)) > kLeastArea) mesh.push_back({a, b, c});
}

void Flip(Mesh& mesh) {
  for (Triangle& triangle : mesh) std::swap(triangle[1], triangle[2]);
}

bool IsEar(const Ring& ring, size_t corner, glm::vec3 facing) {
  const glm::vec3 a = ring[(corner + ring.size() - 1) % ring.size()].position;
  const glm::vec3 b = ring[corner].position;
  const glm::vec3 c = ring[(corner + 1) % ring.size()].position;
  const auto turnsIn = [facing](glm::vec3 p, glm::vec3 q, glm::vec3 r) {
    return glm::dot(AreaVector(p, q, r), facing) >= 0;
  };
  // A straight corner counts as an ear, and its flat triangle is dropped later. Points at the same
  // place as a corner are skipped, or a ring that touches itself could block its own ears.
  return turnsIn(a, b, c) && std::ranges::none_of(ring, [&](const Vertex& other) {
           const glm::vec3 p = other.position;
           return p != a && p != b && p != c && turnsIn(a, b, p) && turnsIn(b, c, p) && turnsIn(c, a, p);
         });
}

float DistanceToSegment(glm::vec3 point, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 run = to - from;
  // The lower limit covers a segment of no length, where the result is the distance to its one
  // point.
  const float along = glm::dot(point - from, run) / std::max(glm::dot(run, run), kLeastArea);
  return glm::distance(point, from + run * std::clamp(along, 0.0f, 1.0f));
}

/// Appends what must be kept of `rings`, apart from the first.
void KeepBends(std::span<const Ring> rings, float tolerance, std::vector<Ring>& kept) {
  // Zero means that no ring strays too far, as the search starts at 1. Corners are compared by
  // index, so the rings must be equal in size.
  size_t sharpest = 0;
  float worst = tolerance;
  for (size_t i = 1; i + 1 < rings.size(); ++i) {
    for (size_t j = 0; j < rings[i].size(); ++j) {
      const float miss =
          DistanceToSegment(rings[i][j].position, rings.front()[j].position, rings.back()[j].position);
      if (miss <= worst) continue;
      worst = miss;
      sharpest = i;
    }
  }
  if (sharpest == 0) return kept.push_back(rings.back());
  // Both halves contain the sharpest ring, but only the first appends it. With five rings split at
  // 2, the first call ends by adding ring 2 and the second by adding ring 4, so the order is kept.
  KeepBends(rings.first(sharpest + 1), tolerance, kept);
  KeepBends(rings.subspan(sharpest), tolerance, kept);
}

float CornerAngle(const Triangle& triangle, int corner) {
  const glm::vec3 at = triangle[corner].position;
  const glm::vec3 a = triangle[(corner + 1) % 3].position - at;
  const glm::vec3 b = triangle[(corner + 2) % 3].position - at;
  // Unlike an arc cosine, this stays exact for very small angles and gives 0 for a collapsed
  // corner.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

}  // namespace

Bounds BoundsOf(const Mesh& mesh) {
  Bounds bounds;
  for (const Triangle& triangle : mesh) {
    for (const Vertex& vertex : triangle) bounds.Add(vertex.position);
  }
  return bounds;
}

glm::vec3 FaceNormal(const Triangle& triangle) {
  const glm::vec3 area = AreaVector(triangle[0].position, triangle[1].position, triangle[2].position);
  // A triangle without area gets an upward normal instead of an undefined one.
  return glm::length(area) > 0 ? glm::normalize(area) : glm::vec3(0, 1, 0);
}

Vertex Interpolate(const Triangle& triangle, glm::vec3 weights) {
  // Takes a pointer to a member, so one formula serves all the attributes. The weights should add
  // up to 1: (0.5, 0.5, 0) gives the middle of the first edge.
  const auto blend = [&](auto member) {
    return triangle[0].*member * weights.x + triangle[1].*member * weights.y +
           triangle[2].*member * weights.z;
  };
  return {blend(&Vertex::position), blend(&Vertex::plate), blend(&Vertex::color),
          glm::normalize(blend(&Vertex::normal)), blend(&Vertex::uv)};
}

float SignedVolume(const Mesh& mesh) {
  const glm::vec3 centre = BoundsOf(mesh).Centre();
  float volume = 0;
  for (const auto& [a, b, c] : mesh) {
    // Adds up the tetrahedra between the centre and each face. In a unit cube each of the 12
    // triangles gives 0.5 * 1 / 6, which makes 1 in all.
    volume += glm::dot(a.position - centre, AreaVector(a.position, b.position, c.position)) / 6;
  }
  return volume;
}

void Stitch(Mesh& mesh, const Ring& from, const Ring& to) {
  for (size_t i = 0; i < from.size(); ++i) {
    const size_t next = (i + 1) % from.size();
    // Opposite diagonals on the two halves keep a symmetric body symmetric.
    if (i < from.size() / 2) {
      AddTriangle(mesh, from[i], from[next], to[next]);
      AddTriangle(mesh, from[i], to[next], to[i]);
    } else {
      AddTriangle(mesh, from[i], from[next], to[i]);
      AddTriangle(mesh, from[next], to[next], to[i]);
    }
  }
}

void CapStart(Mesh& mesh, const Ring& ring) { CapEnd(mesh, Ring(ring.rbegin(), ring.rend())); }

void CapEnd(Mesh& mesh, const Ring& ring) {
  // Triangles that a concave ring turns the wrong way subtract from the sum, so it still shows the
  // ring's overall facing.
  glm::vec3 facing{0};
  for (size_t i = 2; i < ring.size(); ++i) {
    facing += AreaVector(ring[0].position, ring[i - 1].position, ring[i].position);
  }
  Ring left = ring;
  while (left.size() >= 3) {
    size_t ear = 0;
    while (ear + 1 < left.size() && !IsEar(left, ear, facing)) ++ear;
    // If no ear was found, the search stopped at the last corner and that one is cut. Every pass
    // thus removes one corner and the loop ends.
    AddTriangle(mesh, left[(ear + left.size() - 1) % left.size()], left[ear], left[(ear + 1) % left.size()]);
    left.erase(left.begin() + ear);
  }
}

Mesh Solid(std::span<const Ring> rings) {
  Mesh mesh;
  CapStart(mesh, rings.front());
  for (size_t i = 1; i < rings.size(); ++i) Stitch(mesh, rings[i - 1], rings[i]);
  CapEnd(mesh, rings.back());
  // One flip is enough because caps and bands are wound alike, whichever way the rings run.
  FaceOutward(mesh);
  return mesh;
}

std::vector<Ring> Simplify(std::span<const Ring> rings, float tolerance) {
  std::vector<Ring> kept{rings.front()};
  KeepBends(rings, tolerance, kept);
  return kept;
}

void FaceOutward(Mesh& mesh) {
  if (SignedVolume(mesh) < 0) Flip(mesh);
}

void ComputeNormals(Mesh& mesh, float creaseDegrees) {
  struct Corner {
    Vertex* vertex;
    glm::vec3 faceNormal;
    float angle;
  };
  std::map<std::array<float, 3>, std::vector<Corner>> places;
  for (Triangle& triangle : mesh) {
    for (int i = 0; i < 3; ++i) {
      // Corners that round to the same grid point are treated as one place, even when their faces
      // share no edge.
      const glm::vec3 place = glm::round(triangle[i].position * kWeldsPerMetre);
      places[{place.x, place.y, place.z}].push_back(
          {&triangle[i], FaceNormal(triangle), CornerAngle(triangle, i)});
    }
  }

  // At least one degree is allowed, so that rounding errors do not split a flat surface.
  const float leastAlignment = std::cos(glm::radians(std::max(creaseDegrees, 1.0f)));
  for (const auto& [place, corners] : places) {
    for (const Corner& corner : corners) {
      // Each corner gathers its own set of faces. With a crease of 40 degrees and faces turned by
      // 0, 30 and 60, the middle one blends all three and the outer ones two each. Weighting by
      // angle makes a square corner count the same whether or not a diagonal splits it.
      glm::vec3 sum{0};
      for (const Corner& other : corners) {
        if (glm::dot(corner.faceNormal, other.faceNormal) >= leastAlignment)
          sum += other.faceNormal * other.angle;
      }
      corner.vertex->normal = glm::length(sum) > 0 ? glm::normalize(sum) : corner.faceNormal;
    }
  }
}

void Transform(Mesh& mesh, const glm::mat4& matrix) {
  // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly,
  // so the matrix must be invertible.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Triangle& triangle : mesh) {
    for (Vertex& vertex : triangle) {
      vertex.position = matrix * glm::vec4(vertex.position, 1);
      vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
  }
  if (glm::determinant(matrix) < 0) Flip(mesh);
}

void Tint(Mesh& mesh, glm::vec3 color) {
  for (Triangle& triangle : mesh) {
    for (Vertex& vertex : triangle) vertex.color *= color;
  }
}

}  // namespace zelmar
