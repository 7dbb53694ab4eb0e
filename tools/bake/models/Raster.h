#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

namespace zelmar {

/// Calls `visit(x, y, weights)` for each pixel of a picture whose centre the triangle covers.
template <typename Visitor>
void Rasterise(const std::array<glm::vec2, 3>& corners, glm::ivec2 size, Visitor visit) {
  const auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
  const auto& [a, b, c] = corners;
  const float area = cross(b - a, c - a);
  if (!(std::abs(area) > 1e-6f)) return;

  // Neighbouring triangles overlap by a hair, or rounding would leave holes between them.
  constexpr float kOverlap = -1e-5f;
  const glm::ivec2 low = glm::clamp(glm::min(a, glm::min(b, c)), glm::vec2(0), glm::vec2(size));
  const glm::ivec2 high = glm::clamp(glm::max(a, glm::max(b, c)) + 1.0f, glm::vec2(0), glm::vec2(size));
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const glm::vec2 offset = glm::vec2(x + 0.5f, y + 0.5f) - a;
      const float second = cross(offset, c - a) / area, third = cross(b - a, offset) / area;
      const float first = 1 - second - third;
      if (first >= kOverlap && second >= kOverlap && third >= kOverlap)
        visit(x, y, glm::vec3(first, second, third));
    }
  }
}

}  // namespace zelmar
