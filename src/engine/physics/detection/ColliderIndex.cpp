/*
 * Files colliders in one of two bounds trees, by whether they have a body, and answers queries
 * from them. Changes are only noted at first; `CatchUp` brings shapes, bounds and filings up to
 * date, and both queries call it before they look. The trees hold roomier boxes than the true
 * bounds, so small moves leave them alone and only newly filed colliders look for neighbours. The
 * queries share `m_Found`, so each overwrites the results of the last.
 */
#include "engine/physics/detection/ColliderIndex.h"

#include "engine/core/Guard.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

constexpr float kRoomMargin = 2;
/// A moving collider is given room for this many more moves like its last, up to a limit.
constexpr float kMovesAhead = 45;
constexpr float kMostRoomAhead = 100;

Bounds RoomFor(const Bounds& bounds, Vec3 travel) {
  // A travel of 1 along x gives 45 ahead and a margin of 6.5, so the room reaches 51.5 beyond the
  // box in front and 6.5 on the other sides.
  const Vec3 ahead = ClampLength(travel * kMovesAhead, kMostRoomAhead);
  const float margin = kRoomMargin + 0.1f * Length(ahead);
  return {bounds.min + glm::min(ahead, 0.0f) - margin, bounds.max + glm::max(ahead, 0.0f) + margin};
}

void TakeFromTree(ColliderFiling& filing) {
  // Clearing the leaf makes a second removal do nothing.
  if (filing.IsFiled()) filing.tree->Remove(std::exchange(filing.leaf, nullptr));
}

}  // namespace

void ColliderIndex::NoteChange(Collider& collider) {
  if (!std::exchange(collider.Filing().changed, true)) m_Changed.emplace_back(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  TakeFromTree(collider.Filing());
  ++collider.Filing().absences;
}

void ColliderIndex::CatchUp() {
  for (const Ref<Collider>& changed : m_Changed) {
    Collider* collider = changed.Get();
    if (!collider) continue;
    // Cleared even for a collider that is not running, or `NoteChange` could not list it again
    // once it is enabled.
    collider->Filing().changed = false;
    if (collider->IsRunning()) Update(*collider);
  }
  m_Changed.clear();
}

std::span<Collider* const> ColliderIndex::Along(const Sweep& sweep) {
  CatchUp();
  m_Found.clear();
  m_WithBody.AppendAlong(sweep, m_Found);
  m_Scenery.AppendAlong(sweep, m_Found);
  return m_Found;
}

void ColliderIndex::VisitNewNeighbours(const std::function<void(Collider&, Collider&)>& visit) {
  CatchUp();
  for (const Ref<Collider>& collider : m_NeedNeighbours) {
    if (!collider) continue;
    ColliderFiling& filing = collider->Filing();
    filing.needsNeighbours = false;
    if (!filing.IsFiled()) continue;

    m_Found.clear();
    m_WithBody.AppendOverlapping(filing.room, m_Found);
    // Two colliders without bodies are never paired. A collider with a body finds itself here too,
    // and a pair may come up twice, so `visit` has to cope with both.
    if (filing.body) m_Scenery.AppendOverlapping(filing.room, m_Found);
    for (Collider* neighbour : m_Found) visit(*collider, *neighbour);
  }
  m_NeedNeighbours.clear();
}

void ColliderIndex::Update(Collider& collider) {
  ColliderFiling& filing = collider.Filing();
  const bool rearranged = std::exchange(filing.rearranged, false);
  if (rearranged) filing.body = collider.Body();
  if (filing.body && !filing.body->DetectsCollisions()) return Remove(collider);

  const SceneObject& object = collider.Owner();
  // An unset scale differs from any scale, which is how `Reshape` forces a new solid.
  if (filing.solidScale != object.WorldScale()) {
    // Noted before the attempt, so a shape that could not be made is not tried again at every
    // move.
    filing.solidScale = object.WorldScale();
    filing.solid.reset();
    Guard(&collider, "making its shape", [&] { filing.solid = collider.MakeSolid(object.WorldScale()); });
  }
  if (!filing.solid) return Remove(collider);

  const Bounds before = filing.bounds;
  filing.bounds = filing.solid->Place(object.ToWorldPoint(collider.Center()), object.Rotation());
  ++filing.version;

  // A rearranged collider may have gained or lost its body and so belong in the other tree.
  if (rearranged || !filing.IsFiled()) {
    File(collider, Vec3(0));
  } else if (!filing.room.Contains(filing.bounds.min) || !filing.room.Contains(filing.bounds.max)) {
    File(collider, filing.bounds.Center() - before.Center());
  }
}

void ColliderIndex::File(Collider& collider, Vec3 travel) {
  ColliderFiling& filing = collider.Filing();
  TakeFromTree(filing);
  filing.room = RoomFor(filing.bounds, travel);
  filing.tree = filing.body ? &m_WithBody : &m_Scenery;
  filing.leaf = filing.tree->Insert(collider, filing.room);
  if (!std::exchange(filing.needsNeighbours, true)) m_NeedNeighbours.emplace_back(collider);
}

}  // namespace zelmar
