/*
 * Treats a world pose as a cache worked out from the local poses above it. Setters turn world
 * values into local ones, store them and mark the subtree stale; the next read recomputes from the
 * parent, which first brings itself up to date. A fresh transform therefore has only fresh
 * ancestors, and MarkStale can stop at the first one that is already stale.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// Where the scale is zero no answer is right, so the fallback stands.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

// One NaN would spread to the children, the physics and the camera, far from its cause.
void RequireFinite(Vec3 value, const char* what) {
  if (!IsFinite(value)) [[unlikely]]
    throw std::invalid_argument(std::string(what) + " is not a finite number");
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  if (position == m_Local.position) return;
  RequireFinite(position, "the position");
  m_Local.position = position;
  MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == m_Local.rotation) return;
  // Four values fit into three, since a NaN or infinity in z or w survives the sum.
  RequireFinite({rotation.x, rotation.y, rotation.z + rotation.w}, "the rotation");
  m_Local.rotation = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == m_Local.scale) return;
  RequireFinite(scale, "the scale");
  m_Local.scale = scale;
  MarkStale();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(m_Parent ? m_Parent->ToLocalPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(m_Parent ? Inverse(m_Parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::RotateAround(Vec3 center, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // Both values are worked out before SetPose changes either. Half a turn about y around x = 1
  // takes an object from x = 3 to 1 - 2 = -1.
  SetPose(center + turn * (Position() - center), turn * Rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::ToLocalPoint(Vec3 world) const {
  // Undoes ToWorldPoint step by step, backwards: with position 10, scale 2 and no rotation, world
  // 16 gives (16 - 10) / 2 = 3. An axis of zero scale gives 0.
  return Unscale(ToLocalDirection(world - Position()), WorldScale(), Vec3(0));
}

void Transform::UpdateWorldPose() const {
  m_Stale = false;
  if (!m_Parent) {
    m_World = m_Local;
    return;
  }
  m_World = {m_Parent->ToWorldPoint(m_Local.position), m_Parent->Rotation() * m_Local.rotation,
             m_Parent->WorldScale() * m_Local.scale};
}

void Transform::SetWorldPose(const Pose& pose) {
  SetPose(pose.position, pose.rotation);
  // An axis on which the parent's scale is zero keeps its present local scale.
  SetLocalScale(m_Parent ? Unscale(pose.scale, m_Parent->WorldScale(), m_Local.scale) : pose.scale);
}

void Transform::MarkStale() {
  if (std::exchange(m_Stale, true)) return;
  for (PoseWatcher* watcher : m_Watchers) watcher->OnPoseChanged();
  for (const auto& child : static_cast<SceneObject*>(this)->m_Children) child->MarkStale();
}

}  // namespace zelmar
