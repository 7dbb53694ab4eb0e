#pragma once

#include <vector>

#include "bake/models/Model.h"

namespace zelmar {

/// Lays a model's painted shapes out on one square picture.
///
/// A shape gets a chart for each of the six sides from which it is seen. Since a chart is a plain projection,
/// the distant versions find their place on the same skin.
class Atlas {
 public:
  struct Chart {
    /// Where a point falls, in pixels from the chart's corner.
    glm::vec2 Locate(glm::vec3 position) const;

    int shape = 0;
    glm::vec3 facing{0};
    /// In the plane of the chart, in metres.
    Extent<glm::vec2> extent;
    /// Its share of the pixels on each metre that other charts get.
    float sharpness = 1;
    float pixelsPerMetre = 0;
    /// In pixels, margin included.
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
  };

  /// The side of the square in the picture's corner that stays white, for shapes without paint.
  static constexpr int kSwatchSize = 16;

  /// Also gives every vertex of the model its texture coordinates.
  explicit Atlas(Model& model);

  const std::vector<Chart>& Charts() const { return m_Charts; }

 private:
  void FindCharts(const Model& model);
  bool TryToPack(float pixelsPerMetre);
  void Map(Triangle& triangle, int shape) const;

  int m_Size;
  std::vector<Chart> m_Charts;
};

/// A point's two coordinates across an axis: (x, z) across y, (z, y) across x and (x, y) across z.
glm::vec2 Across(glm::vec3 axis, glm::vec3 position);

}  // namespace zelmar
