#pragma once

#include <vector>

#include "engine/core/RunWide.h"
#include "engine/math/Vector.h"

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

/// Files the trees near the centre of the world, so that a point can be tested against them cheaply.
class VerdexTreeCollision {
 public:
  static void Reset();
  static void Add(Vec3 pos);
  /// Whether the point is at the foot of a tree. Jets do not ask: they fly through the woods.
  static bool Check(Vec3 pos);

 private:
  /// Of a point measured from the grid's corner.
  static int Index(Vec3 pos);

  static inline RunWide<std::vector<VerdexCollisionChunk>> s_Cells;
};

}  // namespace zelmar
