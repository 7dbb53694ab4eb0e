/*
 * Turns changes of a collider's pose, shape or place in the scene into notes for the
 * `ColliderIndex`, which acts on them at its next catch-up. `Reshape` and `OnRearranged` first
 * mark in the filing what is out of date, then go through `OnPoseChanged` like a plain move.
 */
#include "engine/physics/colliders/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Collider::Describe(TypeInfo<Collider>& type) {
  type.Order(kEngineOrder)
      .Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
      .Property("center", &Collider::Center, &Collider::SetCenter);
}

void Collider::SetCenter(Vec3 center) {
  m_Center = center;
  OnPoseChanged();
}

Ref<RigidBody> Collider::Body() const {
  for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
    const Ref<RigidBody> body = object->GetComponent<RigidBody>();
    // A disabled body is passed over, so the collider may join one further up.
    if (body && body->IsEnabled()) return body;
  }
  return {};
}

SceneObject& Collider::BodyObject() const {
  const Ref<RigidBody> body = Body();
  return body ? body->Owner() : Owner();
}

Bounds Collider::WorldBounds() const {
  Physics::Get().Colliders().CatchUp();
  return m_Filing.IsFiled() ? m_Filing.bounds : Bounds();
}

void Collider::Reshape() {
  m_Filing.solidScale.reset();
  OnPoseChanged();
}

void Collider::OnEnable() {
  Owner().AddWatcher(*this);
  OnRearranged();
}

void Collider::OnDisable() {
  Owner().RemoveWatcher(*this);
  Physics::Get().Colliders().Remove(*this);
}

void Collider::OnPoseChanged() {
  // While the collider is not running, the marks in its filing remain, and `OnEnable` notes the
  // change.
  if (IsRunning()) Physics::Get().Colliders().NoteChange(*this);
}

void Collider::OnRearranged() {
  m_Filing.rearranged = true;
  OnPoseChanged();
}

}  // namespace zelmar
