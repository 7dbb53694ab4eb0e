/*
 * Moves a body by its velocities in each step and keeps `Physics` told when it has begun to move.
 * The setters and `OnEnable` end in `Wake`, which lists a body that has something to integrate.
 * Changes that decide which body a collider belongs to, or whether it can be hit at all, go
 * through `RefileColliders`, which has the colliders look their body up again.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void RigidBody::Describe(TypeInfo<RigidBody>& type) {
  type.Order(kEngineOrder)
      .Field("mass", &RigidBody::mass)
      .Field("linearDamping", &RigidBody::linearDamping)
      .Field("angularDamping", &RigidBody::angularDamping)
      .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity)
      .Property("usesGravity", &RigidBody::UsesGravity, &RigidBody::SetUsesGravity)
      .Property("kinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
      .Property("detectsCollisions", &RigidBody::DetectsCollisions, &RigidBody::SetDetectsCollisions)
      .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
      .Property("angularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) throw std::invalid_argument("the velocity is not a finite number");
  m_Velocity = velocity;
  Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) throw std::invalid_argument("the angular velocity is not a finite number");
  m_AngularVelocity = velocity;
  Wake();
}

void RigidBody::SetUsesGravity(bool usesGravity) {
  m_UsesGravity = usesGravity;
  Wake();
}

void RigidBody::SetKinematic(bool kinematic) {
  m_Kinematic = kinematic;
  Wake();
}

void RigidBody::SetDetectsCollisions(bool detects) {
  // A body that is not running needs no refiling here, since `OnEnable` does it later.
  if (std::exchange(m_DetectsCollisions, detects) != detects && IsRunning()) RefileColliders();
}

void RigidBody::OnEnable() {
  RefileColliders();
  Wake();
}

void RigidBody::OnDisable() {
  m_Velocity = m_AngularVelocity = Vec3(0);
  RefileColliders();
}

bool RigidBody::IsMoving() const {
  // Gravity alone counts as motion, so a running body that uses it stays a moving one even while
  // it lies still on the ground.
  return IsRunning() && !m_Kinematic &&
         (m_UsesGravity || m_Velocity != Vec3(0) || m_AngularVelocity != Vec3(0));
}

void RigidBody::Wake() {
  // The flag is set only for a moving body and only once, so repeated calls never list the body
  // twice.
  if (IsMoving() && !std::exchange(m_Awake, true)) Physics::Get().Wake(*this);
}

void RigidBody::Integrate(Vec3 gravity, float seconds) {
  // The velocity changes before the position does: from rest, with gravity -9.81 and a step of
  // 0.02, the body already drops by 0.0039 in the first step.
  if (m_UsesGravity) m_Velocity += gravity * seconds;
  // Without the clamp, a damping of 60 over 0.02 seconds would give a factor of -0.2 and turn the
  // body back.
  m_Velocity *= Clamp01(1 - linearDamping * seconds);
  Owner().Move(m_Velocity * seconds);

  m_AngularVelocity =
      ClampLength(m_AngularVelocity * Clamp01(1 - angularDamping * seconds), maxAngularVelocity);
  const float turnRate = Length(m_AngularVelocity);
  // The angular velocity also serves as the axis, and one of hardly any length gives no usable
  // direction.
  if (turnRate > kTinyLength)
    Owner().Rotate(AngleAxis(turnRate * seconds * kRadiansToDegrees, m_AngularVelocity));
}

void RigidBody::RefileColliders() {
  for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) collider->OnRearranged();
}

}  // namespace zelmar
