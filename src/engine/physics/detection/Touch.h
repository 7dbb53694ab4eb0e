#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactListener.h"

namespace zelmar {

/// What one physics step found out about a pair of colliders.
struct Touch {
  enum class Stage { Enter, Stay, Exit };

  /// Tells the listeners of both sides, unless an earlier call has switched either collider off.
  void Announce() const;

  Ref<Collider> first;
  Ref<Collider> second;
  Stage stage = Stage::Enter;
  bool isTrigger = false;
  /// As the first collider sees them.
  std::vector<ContactPoint> points;
};

}  // namespace zelmar
