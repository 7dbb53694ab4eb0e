/*
 * Turns an outline into a closed solid by placing copies of it as rings along z. A plain extrusion
 * needs two rings. A bevelled one needs four, with the outline drawn in at both ends and its
 * corners cut along the sides.
 */
#include "bake/models/shapes/Extrusion.h"

#include <algorithm>
#include <cmath>

namespace zelmar {
namespace {

using Outline = std::vector<glm::vec2>;

// Positive when the outline runs counter-clockwise, with y up. Chamfer uses only the sign.
float SignedArea(const Outline& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += (a.x * b.y - b.x * a.y) / 2;
  }
  return area;
}

/// Cuts each corner by `bevel`; with `inset` the two cuts meet that far inside the outline instead.
Outline Chamfer(const Outline& outline, float bevel, bool inset) {
  // Points the mitre inward whichever way the outline runs.
  const float turn = std::copysign(1.0f, SignedArea(outline));
  Outline cut;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 corner = outline[i];
    const glm::vec2 in = glm::normalize(corner - outline[(i + outline.size() - 1) % outline.size()]);
    const glm::vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - corner);
    // Keeps the same distance from both edges: at a right angle, a bevel of 0.1 moves the corner
    // 0.1 along each. The lower limit keeps sharp corners from shooting far inward.
    const glm::vec2 mitre =
        glm::vec2(-in.y - out.y, in.x + out.x) * turn / std::max(1 + glm::dot(in, out), 0.2f);
    // Two points for each corner in both modes, even if they coincide, so that the rings match
    // point for point.
    cut.push_back(corner + (inset ? mitre : -in) * bevel);
    cut.push_back(corner + (inset ? mitre : out) * bevel);
  }
  return cut;
}

}  // namespace

Mesh Tessellate(const Extrusion& extrusion, Detail detail) {
  Extent<glm::vec2> extent;
  for (const glm::vec2& point : extrusion.outline) extent.Add(point);
  const auto ringAt = [&](const Outline& outline, float t) {
    Ring ring;
    for (const glm::vec2& point : outline) {
      const glm::vec2 far = extent.Centre() + (point - extent.Centre()) * extrusion.taper + extrusion.shift;
      ring.push_back({{glm::mix(point, far, t), std::lerp(extrusion.from, extrusion.to, t)}});
    }
    return ring;
  };

  if (extrusion.bevel <= 0 || !detail.IsFull()) {
    return Solid(std::array{ringAt(extrusion.outline, 0), ringAt(extrusion.outline, 1)});
  }
  const Outline side = Chamfer(extrusion.outline, extrusion.bevel, false);
  const Outline end = Chamfer(extrusion.outline, extrusion.bevel, true);
  // The bevel as a share of the length, 0.05 for 0.1 m on 2 m. The limit of a half keeps the two
  // side rings from passing each other on thin plates.
  const float rim = std::min(extrusion.bevel / std::abs(extrusion.to - extrusion.from), 0.5f);
  return Solid(std::array{ringAt(end, 0), ringAt(side, rim), ringAt(side, 1 - rim), ringAt(end, 1)});
}

}  // namespace zelmar
