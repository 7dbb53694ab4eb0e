#pragma once

#include <vector>

#include "engine/core/RunWide.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// The trees of one cell of the grid below.
class VerdexCollisionChunk {
 public:
  void Add(Vec3 v);
  bool Check(Vec3 v) const;

 private:
  std::vector<Vec3> m_Points;
  float maxH = 0;
};

/// Files the trees near the centre of the world, so that a point can be tested against them cheaply. There is
/// one grid for the whole run; the component only lets data reach it.
class VerdexTreeCollision : public Component {
 public:
  static void Describe(TypeInfo<VerdexTreeCollision>& type);

  static void Reset();
  static void Add(Vec3 pos);
  /// Whether the point is at the foot of a tree. Jets do not ask: they fly through the woods.
  static bool Check(Vec3 pos);

  /// The edge of a cell, in world units, and the cells along a row of the grid, which making a grid works
  /// out again from the edge.
  static inline RunWide<int> chunkSize{50};
  static inline RunWide<int> rowSize{120};

 private:
  /// Of a point measured from the grid's corner.
  static int Index(Vec3 pos);

  static inline RunWide<std::vector<VerdexCollisionChunk>> chunk;
};

}  // namespace zelmar
