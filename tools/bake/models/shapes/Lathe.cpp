/*
 * Turns a profile about the z axis into a closed mesh. Each profile point becomes a ring, distant
 * versions drop rings that add little, and neighbouring rings are stitched into bands of one
 * colour each. Ribs are shaded next and the caps added after that.
 */
#include "bake/models/shapes/Lathe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelmar {
namespace {

// Indexed by detail level, so it needs an entry for each level in use.
constexpr std::array kMostSides{64, 6, 4};
constexpr float kPlatesAround = 8;

Ring Circle(const Lathe::Point& point, int sides, float plateLength) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the middle of a side, not a corner, straight up. ShadeRibs relies on this
    // to number the sides.
    const float turn = (i + 0.5f) / sides;
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    ring.push_back({{point.radius * std::sin(angle), point.radius * std::cos(angle), point.z},
                    {point.z / plateLength + 0.5f, std::abs(turn - 0.5f) * kPlatesAround + 0.5f},
                    point.color});
  }
  return ring;
}

std::vector<Ring> SimplifyEachBand(std::span<const Ring> rings, float tolerance) {
  std::vector<Ring> kept{rings.front()};
  for (size_t start = 0, end = 1; end < rings.size(); ++end) {
    // Goes on until the colour changes or the rings end. Colours A A B B give the bands 0 to 2 and
    // 2 to 3.
    if (end + 1 < rings.size() && rings[end].front().color == rings[start].front().color) continue;
    const std::vector<Ring> band = Simplify(rings.subspan(start, end - start + 1), tolerance);
    // The first ring of a band is the last of the one before and is already kept.
    kept.insert(kept.end(), band.begin() + 1, band.end());
    start = end;
  }
  return kept;
}

void ShadeRibs(Mesh& mesh, int sides, float shade) {
  for (Triangle& triangle : mesh) {
    const glm::vec3 centre = triangle[0].position + triangle[1].position + triangle[2].position;
    // The sum of the corners serves as the centre because only its direction matters. The angle
    // runs as in Circle, so side k lies around k / sides and rounds to k.
    const float turn = std::atan2(centre.x, centre.y) / (2 * std::numbers::pi_v<float>);
    if (std::lround(turn * sides) % 2 == 0) continue;
    for (Vertex& vertex : triangle) vertex.color *= shade;
  }
}

}  // namespace

Mesh Tessellate(const Lathe& lathe, Detail detail) {
  const int sides = std::min(lathe.sides, kMostSides[detail.level]);
  const float widest = std::ranges::max(lathe.profile, {}, &Lathe::Point::radius).radius;
  std::vector<Ring> rings;
  for (const Lathe::Point& point : lathe.profile) rings.push_back(Circle(point, sides, 3 * widest));
  if (!detail.IsFull()) {
    // Limits the tolerance to half the widest radius, so that a thin mast is not judged by a
    // tolerance larger than itself.
    const float tolerance = std::min(detail.tolerance, widest * 0.5f);
    rings = lathe.banded ? SimplifyEachBand(rings, tolerance) : Simplify(rings, tolerance);
  }

  Mesh bands;
  for (size_t i = 1; i < rings.size(); ++i) {
    Ring end = rings[i];
    // A band has the colour of its start at both ends; otherwise it would fade into the next one.
    for (Vertex& vertex : end) vertex.color = rings[i - 1].front().color;
    Stitch(bands, rings[i - 1], end);
  }
  // Before the caps are added, so that they stay unshaded.
  if (detail.IsFull()) ShadeRibs(bands, sides, lathe.ribShade);
  CapStart(bands, rings.front());
  CapEnd(bands, rings.back());
  FaceOutward(bands);
  return bands;
}

}  // namespace zelmar
