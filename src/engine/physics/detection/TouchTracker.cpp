/*
 * Keeps a map of collider pairs with what the last test of each one found, and turns changes in
 * that into touches. `Consider` adds a pair. `Update` runs `Follow` on every pair, which repeats
 * the exact test only after a change, records a touch if there is one, and decides whether the
 * pair stays in the map.
 */
#include "engine/physics/detection/TouchTracker.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

void TouchTracker::KeepApart(int layer, int otherLayer) {
  // Both directions are set because `CanTouch` looks up only one. The layers index an array
  // unchecked.
  m_PassesThrough[layer] = m_PassesThrough[layer] | LayerMask::Only(otherLayer);
  m_PassesThrough[otherLayer] = m_PassesThrough[otherLayer] | LayerMask::Only(layer);
}

void TouchTracker::Consider(Collider& a, Collider& b) {
  // Ordering the two gives (a, b) and (b, a) the same key, and `try_emplace` leaves the memory of
  // a pair already followed as it is.
  if (CanTouch(a, b)) m_Pairs.try_emplace(Ref(&a) < Ref(&b) ? Pair(a, b) : Pair(b, a));
}

std::vector<Touch> TouchTracker::Update() {
  std::vector<Touch> touches;
  for (auto entry = m_Pairs.begin(); entry != m_Pairs.end();) {
    entry = Follow(entry->first, entry->second, touches) ? std::next(entry) : m_Pairs.erase(entry);
  }
  return touches;
}

// Two colliders without a body count as having the same one.
bool TouchTracker::CanTouch(Collider& a, Collider& b) const {
  return a.Filing().IsFiled() && b.Filing().IsFiled() && a.Filing().body != b.Filing().body &&
         !m_PassesThrough[a.Owner().Layer()].Contains(b.Owner().Layer());
}

bool TouchTracker::Follow(const Pair& pair, Memory& memory, std::vector<Touch>& touches) const {
  const auto& [first, second] = pair;
  // Returns before a touch is recorded, so a pair dropped here gets no `Exit`.
  if (!first || !second || !CanTouch(*first, *second)) return false;
  const ColliderFiling& a = first->Filing();
  const ColliderFiling& b = second->Filing();

  // A collider that was switched off and on again, as in a pool, begins afresh.
  const bool wasAbsent = std::exchange(memory.absences, a.absences + b.absences) != a.absences + b.absences;
  const bool touched = !wasAbsent && memory.touching;
  const bool isTrigger = first->IsTrigger() || second->IsTrigger();
  // Starts out empty, so a new pair is tested on its first step. While the sum stays equal, the
  // old result and its points stand.
  if (std::exchange(memory.versions, a.version + b.version) != a.version + b.version) {
    memory.points.clear();
    memory.touching = false;
    if (Overlap(a.bounds, b.bounds) && isTrigger) {
      memory.touching = a.solid->Touches(*b.solid);
    } else if (Overlap(a.bounds, b.bounds)) {
      memory.points = a.solid->Overlap(*b.solid);
      memory.touching = !memory.points.empty();
    }
  }

  const bool touching = memory.touching;
  if (touched || touching) {
    // Touching only now is `Enter`, before and now is `Stay`, only before is `Exit`. An `Exit`
    // carries no points, since the test that found the two apart has cleared them.
    const Touch::Stage stage = !touched   ? Touch::Stage::Enter
                               : touching ? Touch::Stage::Stay
                                          : Touch::Stage::Exit;
    touches.push_back({first, second, stage, isTrigger, memory.points});
  }
  // Depends on the rooms, not the bounds, so two colliders that are apart can still keep their
  // memory.
  return Overlap(a.room, b.room);
}

}  // namespace zelmar
