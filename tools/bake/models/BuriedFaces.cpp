#include "bake/models/BuriedFaces.h"

#include <algorithm>

namespace zelmar {
namespace {

/// Along no axis or diagonal, so that it does not graze the edges of regular shapes.
constexpr glm::vec3 kRay{0.2113f, 0.9417f, 0.2619f};
/// A face that merely touches a solid's surface may still show.
constexpr float kClearance = 1e-3f;
constexpr std::array<glm::vec3, 7> kProbes{{{1, 0, 0},
                                            {0, 1, 0},
                                            {0, 0, 1},
                                            {0.5f, 0.5f, 0},
                                            {0, 0.5f, 0.5f},
                                            {0.5f, 0, 0.5f},
                                            {0.34f, 0.33f, 0.33f}}};

bool RayCrosses(glm::vec3 from, const Triangle& triangle) {
  const glm::vec3 first = triangle[1].position - triangle[0].position;
  const glm::vec3 second = triangle[2].position - triangle[0].position;
  const glm::vec3 offset = from - triangle[0].position;
  const glm::vec3 across = glm::cross(kRay, second), up = glm::cross(offset, first);
  const float scale = glm::dot(first, across);
  if (scale == 0) return false;
  const float u = glm::dot(offset, across) / scale, v = glm::dot(kRay, up) / scale;
  return u >= 0 && v >= 0 && u + v <= 1 && glm::dot(second, up) / scale > 0;
}

/// A closed, opaque shape.
struct Cover {
  bool Holds(glm::vec3 point) const {
    if (glm::clamp(point, bounds.low, bounds.high) != point) return false;
    return std::ranges::count_if(mesh, [point](const Triangle& face) { return RayCrosses(point, face); }) %
               2 ==
           1;
  }

  bool Holds(const Triangle& triangle) const {
    const glm::mat3 corners(triangle[0].position, triangle[1].position, triangle[2].position);
    const glm::vec3 lift = FaceNormal(triangle) * kClearance;
    return std::ranges::all_of(kProbes, [&](glm::vec3 weights) { return Holds(corners * weights + lift); });
  }

  int shape;
  int part;
  Bounds bounds;
  Mesh mesh;
};

bool IsSolid(const Model& model, const Piece& piece) {
  const Loft* loft = std::get_if<Loft>(&model.blueprint.shapes[piece.shape].shape);
  return !model.MaterialOf(piece).IsClear() && !(loft && loft->open);
}

}  // namespace

void RemoveBuriedFaces(Model& model, int level) {
  std::vector<Cover> covers;
  for (const Piece& piece : model.levels[level]) {
    if (IsSolid(model, piece)) covers.push_back({piece.shape, piece.part, BoundsOf(piece.mesh), piece.mesh});
  }
  for (Piece& piece : model.levels[level]) {
    Mesh visible = piece.mesh;
    for (const Cover& cover : covers) {
      if (cover.part != piece.part || cover.shape == piece.shape) continue;
      std::erase_if(visible, [&](const Triangle& triangle) { return cover.Holds(triangle); });
    }
    // A shape that is hidden altogether still needs its place on the skin: a distant version may uncover it.
    if (!visible.empty()) piece.mesh = std::move(visible);
  }
}

}  // namespace zelmar
