#pragma once

#include <vector>

#include "bake/models/Mesh.h"
#include "bake/models/shapes/Detail.h"

namespace zelmar {

/// An outline in x and y pushed along z: a deck, a deckhouse, a door, a box.
struct Extrusion {
  /// May be concave, and may run either way round.
  std::vector<glm::vec2> outline;
  float from = 0;
  float to = 1;
  /// Chamfers every edge of the full model by this many metres.
  float bevel = 0;
  /// Scale, about the outline's centre, and then shift of the far end.
  glm::vec2 taper{1};
  glm::vec2 shift{0};
};

Mesh Tessellate(const Extrusion& extrusion, Detail detail);

}  // namespace zelmar
