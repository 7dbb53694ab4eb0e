#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detection/Solid.h"

struct btDbvtNode;

namespace zelmar {

class Collider;

/// Finds, among many boxes, the few that a box or a sweep meets. The order of the results means nothing.
class BoundsTree {
 public:
  using Leaf = btDbvtNode;

  BoundsTree();
  ~BoundsTree();

  Leaf* Insert(Collider& collider, const Bounds& bounds);
  void Remove(Leaf* leaf);

  void AppendOverlapping(const Bounds& bounds, std::vector<Collider*>& found);
  void AppendAlong(const Sweep& sweep, std::vector<Collider*>& found);

 private:
  struct Parts;

  void Rebalance();

  std::unique_ptr<Parts> m_Parts;
  int m_InsertsSinceRebalance = 0;
};

}  // namespace zelmar
