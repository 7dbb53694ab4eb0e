/*
 * Sorts trees into square cells so that a test looks through the trees of one cell alone. `Add`
 * makes the grid when it is empty and `Reset` empties it, so a new `chunkSize` must be followed by
 * `Reset` before the next tree or test.
 */
#include "world/forest/VerdexTreeCollision.h"

#include <algorithm>

#include "engine/reflection/TypeInfo.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kReach = 3000;
constexpr std::size_t kMostPerCell = 128;
constexpr float kTrunkRadius = 10;

}  // namespace

void VerdexCollisionChunk::Add(Vec3 v) {
  // The 129th tree of a cell is logged and dropped, which bounds the cost of a test.
  if (m_Points.size() >= kMostPerCell) return LogInfo("tree in chunk>127");
  m_Points.push_back(v);
  maxH = std::max(maxH, v.y);
}

bool VerdexCollisionChunk::Check(Vec3 v) const {
  // The height test spares the search for points above every trunk centre in the cell.
  return v.y <= maxH && std::ranges::any_of(m_Points, [v](Vec3 point) {
           return SquaredLength(point - v) < kTrunkRadius * kTrunkRadius;
         });
}

void VerdexTreeCollision::Describe(TypeInfo<VerdexTreeCollision>& type) {
  type.Operation("Reset", &VerdexTreeCollision::Reset)
      .Operation("Add", &VerdexTreeCollision::Add)
      .Operation("Check", &VerdexTreeCollision::Check);
}

void VerdexTreeCollision::Reset() { chunk->clear(); }

void VerdexTreeCollision::Add(Vec3 pos) {
  if (std::abs(pos.x) >= kReach || std::abs(pos.z) >= kReach) return;
  if (chunk->empty()) {
    rowSize = 2 * kReach / chunkSize;
    chunk->resize(rowSize * rowSize);
  }
  // Raises the centre by the trunk's radius, so the ball rests on the tree's foot: a point 5 units
  // above the foot is inside, the foot itself just outside.
  const Vec3 shifted = pos + Vec3(kReach, kTrunkRadius, kReach);
  (*chunk)[Index(shifted)].Add(shifted);
}

bool VerdexTreeCollision::Check(Vec3 pos) {
  if (chunk->empty() || std::abs(pos.x) > kReach || std::abs(pos.z) > kReach) return false;
  const Vec3 shifted = pos + Vec3(kReach, 0, kReach);
  return (*chunk)[Index(shifted)].Check(shifted);
}

int VerdexTreeCollision::Index(Vec3 pos) {
  const int edge = chunkSize;
  const int row = rowSize;
  // A point on the far corner would give 120 + 120 * 120 = 14520; the clamp brings it to the last
  // cell, 14399.
  return Clamp(ToInt(pos.x / edge) + row * ToInt(pos.z / edge), 0, row * row - 1);
}

}  // namespace zelmar
