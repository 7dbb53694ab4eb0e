#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/physics/detection/BoundsTree.h"
#include "engine/physics/detection/Solid.h"

namespace zelmar {

class RigidBody;

/// What the `ColliderIndex` knows about one collider, as of its last catching up.
struct ColliderFiling {
  bool IsFiled() const { return leaf != nullptr; }

  std::unique_ptr<Solid> solid;
  /// The scale that the solid was made for; unset when it must be made again.
  std::optional<Vec3> solidScale;
  Ref<RigidBody> body;

  Bounds bounds;
  /// The roomier box that the tree holds, which the collider can move about in without being filed again.
  Bounds room;
  BoundsTree* tree = nullptr;
  BoundsTree::Leaf* leaf = nullptr;

  /// Rises with each change of pose or shape.
  std::uint32_t version = 0;
  /// Rises each time the collider is taken out of play.
  std::uint32_t absences = 0;

  bool changed = false;
  bool rearranged = false;
  bool needsNeighbours = false;
};

}  // namespace zelmar
