#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Mesh;

/// Gives the terrain generated on its object tangents, when the map asks for them.
class VerdexTangent : public Component {
 public:
  /// The mesh must have normals and texture coordinates.
  void CreateTangent(Mesh& theMesh) const;
};

}  // namespace zelmar
