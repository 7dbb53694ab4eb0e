#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/detection/ColliderIndex.h"
#include "engine/physics/detection/TouchTracker.h"

namespace zelmar {

/// Moves the bodies and finds what touches what. Game code uses `RigidBody`, the colliders, `ContactListener`
/// and Casts.h instead.
class Physics : public System<Physics> {
 public:
  /// Throws for an unknown layer.
  void Configure(const PhysicsSettings& settings);
  void Step(float seconds);

  Vec3 Gravity() const { return m_Gravity; }
  ColliderIndex& Colliders() { return m_Colliders; }
  void Wake(RigidBody& body);

 private:
  void MoveBodies(float seconds);

  Vec3 m_Gravity;
  ColliderIndex m_Colliders;
  TouchTracker m_Touches;
  std::vector<Ref<RigidBody>> m_Awake;
};

}  // namespace zelmar
