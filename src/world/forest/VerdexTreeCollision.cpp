#include "world/forest/VerdexTreeCollision.h"

#include <algorithm>

#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kReach = 3000;
constexpr int kCellSize = 50;
constexpr int kRowSize = 2 * kReach / kCellSize;
constexpr std::size_t kMostPerCell = 128;
constexpr float kTrunkRadius = 10;

}  // namespace

void VerdexCollisionChunk::Add(Vec3 v) {
  if (m_Points.size() >= kMostPerCell) return LogInfo("tree in chunk>127");
  m_Points.push_back(v);
  maxH = std::max(maxH, v.y);
}

bool VerdexCollisionChunk::Check(Vec3 v) const {
  return v.y <= maxH && std::ranges::any_of(m_Points, [v](Vec3 point) {
           return SquaredLength(point - v) < kTrunkRadius * kTrunkRadius;
         });
}

void VerdexTreeCollision::Reset() { s_Cells->clear(); }

void VerdexTreeCollision::Add(Vec3 pos) {
  if (std::abs(pos.x) >= kReach || std::abs(pos.z) >= kReach) return;
  s_Cells->resize(kRowSize * kRowSize);
  const Vec3 shifted = pos + Vec3(kReach, kTrunkRadius, kReach);
  (*s_Cells)[Index(shifted)].Add(shifted);
}

bool VerdexTreeCollision::Check(Vec3 pos) {
  if (s_Cells->empty() || std::abs(pos.x) > kReach || std::abs(pos.z) > kReach) return false;
  const Vec3 shifted = pos + Vec3(kReach, 0, kReach);
  return (*s_Cells)[Index(shifted)].Check(shifted);
}

int VerdexTreeCollision::Index(Vec3 pos) {
  return Clamp(ToInt(pos.x / kCellSize) + kRowSize * ToInt(pos.z / kCellSize), 0, kRowSize * kRowSize - 1);
}

}  // namespace zelmar
