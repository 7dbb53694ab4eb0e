#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Joins the colliders on and below its object into one body that raises contacts and triggers, however it is
/// moved: by its velocity, by gravity or by writing its transform. Solid things push a body out of themselves
/// and stop it; they never make it bounce or spin. Deactivation brings it to rest.
class RigidBody : public Component {
 public:
  static void Describe(TypeInfo<RigidBody>& type);

  Vec3 Velocity() const { return m_Velocity; }
  void SetVelocity(Vec3 velocity);
  /// Radians a second about the world's axes.
  Vec3 AngularVelocity() const { return m_AngularVelocity; }
  void SetAngularVelocity(Vec3 velocity);
  void AddImpulse(Vec3 impulse) { SetVelocity(m_Velocity + impulse / mass); }
  /// Every body resists turning like a ring of radius 1.
  void AddAngularImpulse(Vec3 impulse) { SetAngularVelocity(m_AngularVelocity + impulse / mass); }

  bool UsesGravity() const { return m_UsesGravity; }
  void SetUsesGravity(bool usesGravity);
  /// A kinematic body is moved only by its transform, and nothing pushes it. It still raises contacts.
  bool IsKinematic() const { return m_Kinematic; }
  void SetKinematic(bool kinematic);
  /// Without collisions the body still moves, but touches nothing and casts pass through it.
  bool DetectsCollisions() const { return m_DetectsCollisions; }
  void SetDetectsCollisions(bool detects);

  float mass = 1;
  /// The share of the velocity lost in a second, roughly.
  float linearDamping = 0;
  float angularDamping = 0.05f;
  /// Radians a second.
  float maxAngularVelocity = 7;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  bool IsMoving() const;
  void Wake();
  void Integrate(Vec3 gravity, float seconds);
  void RefileColliders();

  Vec3 m_Velocity;
  Vec3 m_AngularVelocity;
  bool m_UsesGravity = false;
  bool m_Kinematic = false;
  bool m_DetectsCollisions = true;
  /// On the list of bodies that each step integrates.
  bool m_Awake = false;
};

}  // namespace zelmar
