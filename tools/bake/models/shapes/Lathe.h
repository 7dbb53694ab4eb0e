#pragma once

#include <vector>

#include "bake/models/Mesh.h"
#include "bake/models/shapes/Detail.h"

namespace zelmar {

/// A profile turned about the z axis and closed at both ends: a nozzle, a missile, a wheel, a mast.
struct Lathe {
  struct Point {
    float z = 0;
    float radius = 0;
    /// Of the band that starts here.
    glm::vec3 color{1};
  };

  std::vector<Point> profile;
  int sides = 12;
  /// Multiplies the colour of every other side, which reads as petals or ribs.
  float ribShade = 1;
  /// The distant versions keep every band of colour, however little it adds to the outline.
  bool banded = false;
};

Mesh Tessellate(const Lathe& lathe, Detail detail);

}  // namespace zelmar
