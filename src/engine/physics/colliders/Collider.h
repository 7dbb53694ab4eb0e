#pragma once

#include <memory>

#include "engine/physics/detection/ColliderFiling.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zelmar {

/// A shape that casts can hit and bodies can touch. It follows its object's pose and scale, and belongs to
/// the nearest `RigidBody` on or above its object.
class Collider : public Component, private PoseWatcher {
 public:
  static void Describe(TypeInfo<Collider>& type);

  /// A trigger reports what passes through it and stops nothing.
  bool IsTrigger() const { return m_Trigger; }
  void SetTrigger(bool trigger) { m_Trigger = trigger; }
  /// In the object's own space.
  Vec3 Center() const { return m_Center; }
  void SetCenter(Vec3 center);

  Ref<RigidBody> Body() const;
  /// The body's object, or the collider's own when it has no body.
  SceneObject& BodyObject() const;
  /// Empty while nothing can hit the collider.
  Bounds WorldBounds() const;

  /// For the physics system only.
  ColliderFiling& Filing() { return m_Filing; }

 protected:
  /// Call when a measure of the shape has changed.
  void Reshape();

 private:
  friend class ColliderIndex;
  friend class RigidBody;

  /// The shape at the given world scale; null when there is nothing to hit.
  virtual std::unique_ptr<Solid> MakeSolid(Vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;
  void OnRearranged() override;

  ColliderFiling m_Filing;
  Vec3 m_Center;
  bool m_Trigger = false;
};

}  // namespace zelmar
