#pragma once

#include <span>

#include "engine/math/Vector.h"

namespace zelmar {

class Collider;
class SceneObject;
class Trigger2D;

struct ContactPoint {
  Vec3 position;
  /// Points out of the other collider, towards one's own.
  Vec3 normal;
  float depth = 0;
};

/// Two solid colliders touching, as one side sees it. Valid for the length of the call.
struct Contact {
  Collider& own;
  Collider& other;
  /// The object of the other collider's body, or that collider's own object when it has none.
  SceneObject& otherObject;
  /// Deepest first. Empty only on exit.
  std::span<const ContactPoint> points;
};

/// A component that also inherits this hears what touches the colliders of its object, and all the colliders
/// of its object's body: once for each pair of colliders, of which at least one must belong to a body.
/// Switching a collider off ends its touches without an exit call.
class ContactListener {
 public:
  virtual void OnContactEnter(const Contact& /*contact*/) {}
  virtual void OnContactStay(const Contact& /*contact*/) {}
  virtual void OnContactExit(const Contact& /*contact*/) {}

  /// Made in place of the contact calls, to both sides, when either collider is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnTrigger2DEnter(Trigger2D& /*other*/) {}
  /// A particle of the system on this object has hit `object`.
  virtual void OnParticleHit(SceneObject& /*object*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace zelmar
