#pragma once

#include <string>
#include <vector>

#include "bake/models/Mesh.h"
#include "bake/models/shapes/Detail.h"

namespace zelmar {

/// An airfoil drawn through stations: a wing, a fin, a pylon, a rotor blade.
struct Wing {
  struct Station {
    glm::vec2 at{0};
    /// The z of the leading and the trailing edge.
    float lead = 0;
    float trail = 0;
    /// In metres, where the airfoil is thickest.
    float thickness = 0;
  };

  /// A part of the trailing or leading edge that is cut free to swing.
  struct Surface {
    std::string name;
    /// Its ends, as shares of the span.
    float from = 0;
    float to = 1;
    /// Its share of the chord at both ends.
    glm::vec2 chord{0.25f};
    bool leading = false;
  };

  /// From root to tip.
  std::vector<Station> stations;
  std::vector<Surface> surfaces;
};

struct CutSurface {
  std::string name;
  Mesh mesh;
  glm::vec3 hingeFrom{0};
  glm::vec3 hingeTo{0};
};

/// The fixed part of the wing. Distant versions keep their control surfaces in it.
Mesh Tessellate(const Wing& wing, Detail detail);
/// What the full version of the fixed part leaves out.
std::vector<CutSurface> CutSurfaces(const Wing& wing);

}  // namespace zelmar
