#pragma once

#include <vector>

#include "bake/models/Blueprint.h"
#include "bake/models/Mesh.h"

namespace zelmar {

/// The triangles that one shape gives to one part, in the space of the description.
struct Piece {
  Mesh mesh;
  /// Index among the blueprint's shapes.
  int shape = 0;
  int part = 0;
  int material = 0;
};

/// A blueprint cut into triangles.
struct Model {
  static Model Build(Blueprint blueprint);

  const ModelMaterial& MaterialOf(const Piece& piece) const { return blueprint.materials[piece.material]; }
  bool IsStowed(const Piece& piece) const { return blueprint.parts[piece.part].stowed; }
  int TriangleCount(int level) const;

  /// Its parts include the control surfaces cut from the wings.
  Blueprint blueprint;
  /// The full model, then its distant versions.
  std::vector<std::vector<Piece>> levels;
  Bounds bounds;
};

}  // namespace zelmar
