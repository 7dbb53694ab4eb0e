#include "engine/physics/detection/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace zelmar {

struct BoundsTree::Parts {
  btDbvt tree;
  btNodeStack stack;
};

namespace {

/// Groups this small are joined by trying every pairing, which is cubic.
constexpr int kSmallestSplit = 4;
constexpr int kFewestInsertsToRebalance = 64;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btDbvtVolume ToVolume(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Gatherer : btDbvt::ICollide {
  explicit Gatherer(std::vector<Collider*>& found) : found(found) {}
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*>& found;
};

}  // namespace

BoundsTree::BoundsTree() : m_Parts(std::make_unique<Parts>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(Collider& collider, const Bounds& bounds) {
  ++m_InsertsSinceRebalance;
  return m_Parts->tree.insert(ToVolume(bounds), &collider);
}

void BoundsTree::Remove(Leaf* leaf) { m_Parts->tree.remove(leaf); }

void BoundsTree::AppendOverlapping(const Bounds& bounds, std::vector<Collider*>& found) {
  Rebalance();
  Gatherer gatherer(found);
  m_Parts->tree.collideTVNoStackAlloc(m_Parts->tree.m_root, ToVolume(bounds), m_Parts->stack, gatherer);
}

void BoundsTree::AppendAlong(const Sweep& sweep, std::vector<Collider*>& found) {
  Rebalance();
  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    inverse[axis] = sweep.ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / sweep.ray.direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  // The extra room keeps a ray that runs exactly along the face of a box from missing it.
  const btVector3 reach = ToBullet(Vec3(sweep.radius + 0.01f));
  Gatherer gatherer(found);
  m_Parts->tree.rayTestInternal(m_Parts->tree.m_root, ToBullet(sweep.ray.origin),
                                ToBullet(sweep.ray.At(sweep.length)), inverse, signs, sweep.length, -reach,
                                reach, m_Parts->stack, gatherer);
}

// Inserting never rebalances, and a scene lists its objects in rows, which makes a very lopsided tree.
void BoundsTree::Rebalance() {
  if (m_InsertsSinceRebalance < std::max(m_Parts->tree.m_leaves / 2, kFewestInsertsToRebalance)) return;
  m_InsertsSinceRebalance = 0;
  m_Parts->tree.optimizeTopDown(kSmallestSplit);
}

}  // namespace zelmar
