/*
 * Groups the painted triangles of level 0 by shape and by the side they face best, and packs one
 * rectangle per group into a square picture. Packing starts too large and is repeated at a
 * slightly smaller scale until everything fits. Only then can the vertices of all levels be
 * mapped, because their texture coordinates depend on the final corners and scales.
 */
#include "bake/models/paint/Atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace zelmar {
namespace {

constexpr int kMargin = 3;
constexpr std::array<glm::vec3, 6> kSides{
    {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
constexpr float kUndersideSharpness = 0.65f;
constexpr float kShrinkPerTry = 0.98f;

/// Ends count for less, which keeps tapering noses and leading edges on the chart of the faces beside them.
float Preference(glm::vec3 side, glm::vec3 normal) {
  // A normal of (0.5, 0, 0.87) scores 0.5 for the x side but only about 0.43 for the z end, so the
  // face joins the side chart.
  return glm::dot(side, normal) * (side.z == 0 ? 1.0f : 0.5f);
}

/// A chart lies with its long side across the picture.
glm::vec2 Lay(const Atlas::Chart& chart, glm::vec2 point) {
  const glm::vec2 size = chart.extent.Size();
  return size.x >= size.y ? point : glm::vec2(point.y, point.x);
}

}  // namespace

glm::vec2 Across(glm::vec3 axis, glm::vec3 position) {
  if (axis.y != 0) return {position.x, position.z};
  return {axis.x != 0 ? position.z : position.x, position.y};
}

glm::vec2 Atlas::Chart::Locate(glm::vec3 position) const {
  return Lay(*this, Across(facing, position) - extent.low) * pixelsPerMetre + float{kMargin};
}

Atlas::Atlas(Model& model) : m_Size(model.blueprint.paint.size) {
  FindCharts(model);
  // A 1024 pixel skin starts as if the model's diagonal spanned 4096 pixels, and each failed try
  // takes off 2%.
  float pixelsPerMetre = 4 * m_Size / model.bounds.Diagonal();
  while (!TryToPack(pixelsPerMetre)) {
    pixelsPerMetre *= kShrinkPerTry;
    if (pixelsPerMetre * model.bounds.Diagonal() < 1)
      throw std::runtime_error("too many painted shapes for the skin");
  }
  for (std::vector<Piece>& level : model.levels) {
    for (Piece& piece : level) {
      for (Triangle& triangle : piece.mesh) Map(triangle, piece.shape);
    }
  }
}

void Atlas::FindCharts(const Model& model) {
  std::map<std::pair<int, int>, Chart> charts;
  for (const Piece& piece : model.levels[0]) {
    if (!model.MaterialOf(piece).painted) continue;
    for (const Triangle& triangle : piece.mesh) {
      const glm::vec3 normal = FaceNormal(triangle);
      const auto side =
          std::ranges::max_element(kSides, {}, [normal](glm::vec3 s) { return Preference(s, normal); });
      Chart& chart =
          charts.try_emplace({piece.shape, side - kSides.begin()}, Chart{piece.shape, *side}).first->second;
      chart.sharpness = model.blueprint.shapes[piece.shape].placement.sharpness;
      // The cap comes first, so a shape of sharpness 2 still gets only 0.65 underneath.
      if (side->y < 0) chart.sharpness = std::min(chart.sharpness, 1.0f) * kUndersideSharpness;
      for (const Vertex& vertex : triangle) chart.extent.Add(Across(*side, vertex.position));
    }
  }
  for (const auto& [key, chart] : charts) m_Charts.push_back(chart);
}

// Tallest first, each chart drops to the lowest place on the outline of those before it.
bool Atlas::TryToPack(float pixelsPerMetre) {
  for (Chart& chart : m_Charts) {
    chart.pixelsPerMetre = pixelsPerMetre * chart.sharpness;
    chart.size = glm::ivec2(glm::ceil(Lay(chart, chart.extent.Size()) * chart.pixelsPerMetre)) + 2 * kMargin;
    if (chart.size.x > m_Size) return false;
  }
  std::ranges::stable_sort(m_Charts, std::greater{}, [](const Chart& chart) { return chart.size.y; });

  std::vector<int> outline(m_Size, 0);
  // Raising the outline over the first columns keeps charts off the white swatch.
  std::fill_n(outline.begin(), std::min(kSwatchSize, m_Size), kSwatchSize);
  for (Chart& chart : m_Charts) {
    // A corner at the bottom edge means that no place was found; the height check below then
    // fails, since a chart is at least two margins high.
    chart.corner = {0, m_Size};
    for (int x = 0; x + chart.size.x <= m_Size; ++x) {
      // Moving right along a flat stretch drops nothing lower from the window, so it can't find a
      // lower place.
      if (x > 0 && outline[x] == outline[x - 1]) continue;
      const int y = *std::max_element(outline.begin() + x, outline.begin() + x + chart.size.x);
      if (y < chart.corner.y) chart.corner = {x, y};
    }
    if (chart.corner.y + chart.size.y > m_Size) return false;
    std::fill_n(outline.begin() + chart.corner.x, chart.size.x, chart.corner.y + chart.size.y);
  }
  return true;
}

void Atlas::Map(Triangle& triangle, int shape) const {
  const glm::vec3 normal = FaceNormal(triangle);
  const Chart* best = nullptr;
  for (const Chart& chart : m_Charts) {
    if (chart.shape != shape) continue;
    if (!best || Preference(chart.facing, normal) > Preference(best->facing, normal)) best = &chart;
  }
  for (Vertex& vertex : triangle) {
    // Shapes without a chart point at the middle of the swatch, pixel (8, 8).
    glm::vec2 pixel{kSwatchSize / 2};
    if (best) {
      // Coarser levels added nothing to the extents, so their points may fall outside and are held
      // within the margin.
      pixel = glm::vec2(best->corner) +
              glm::clamp(best->Locate(vertex.position), glm::vec2(kMargin), glm::vec2(best->size - kMargin));
    }
    vertex.uv = pixel / static_cast<float>(m_Size);
  }
}

}  // namespace zelmar
