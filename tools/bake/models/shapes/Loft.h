#pragma once

#include <optional>
#include <vector>

#include "bake/models/Mesh.h"
#include "bake/models/shapes/Detail.h"

namespace zelmar {

/// A body that flows smoothly through cross-sections along z: a fuselage, a canopy, a hull.
struct Loft {
  /// A quarter of a section, as the two inner points of a cubic curve from the centre line (0, 1) to the side
  /// (1, 0).
  using Contour = glm::vec4;
  static constexpr Contour kRound{0.552f, 1, 1, 0.552f};

  struct Section {
    float z = 0;
    float halfWidth = 0;
    float bottom = 0;
    /// The height at which the section is widest.
    float middle = 0;
    float top = 0;
    float x = 0;
    Contour upper = kRound;
    Contour lower = kRound;
    /// Metres forward for each metre to the right and each metre up.
    glm::vec2 rake{0};
    /// Metres to the right for each metre up.
    float lean = 0;
  };

  /// The body is given from front to back.
  std::vector<Section> sections;
  /// Faces around each quarter of the full model.
  int segments = 5;
  /// Builds only the stretch between these two z, front first.
  std::optional<glm::vec2> slice;
  /// Grows the body on all sides, which makes a slice into a frame around it.
  float inflate = 0;
  /// Depths of the dark openings in the front and the back; 0 closes the end.
  float intake = 0;
  float exhaust = 0;
  bool open = false;
};

Mesh Tessellate(const Loft& loft, Detail detail);

}  // namespace zelmar
