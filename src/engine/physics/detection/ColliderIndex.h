#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/physics/detection/ColliderFiling.h"

namespace zelmar {

/// Knows roughly where every collider in play is. Only those that have changed cost anything, and the work is
/// put off until somebody asks.
class ColliderIndex {
 public:
  void NoteChange(Collider& collider);
  void Remove(Collider& collider);
  void CatchUp();

  /// The colliders that the sweep may hit. Valid until the next question.
  std::span<Collider* const> Along(const Sweep& sweep);
  /// Visits at least every pair, one of them with a body, whose rooms have come to overlap since the last
  /// call.
  void VisitNewNeighbours(const std::function<void(Collider&, Collider&)>& visit);

 private:
  void Update(Collider& collider);
  void File(Collider& collider, Vec3 travel);

  BoundsTree m_WithBody;
  BoundsTree m_Scenery;
  std::vector<Ref<Collider>> m_Changed;
  std::vector<Ref<Collider>> m_NeedNeighbours;
  std::vector<Collider*> m_Found;
};

}  // namespace zelmar
