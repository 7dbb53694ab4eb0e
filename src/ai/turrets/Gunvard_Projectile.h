#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace zelmar {

class RigidBody;

/// A turret's own projectile. It flies on, even after a hit, until something deactivates it.
class Gunvard_Projectile : public Component, public ContactListener {
 public:
  static void Describe(TypeInfo<Gunvard_Projectile>& type);

  void Explode();
  /// Hurts what was hit, through its own health.
  void TriggerDamage(Ref<SceneObject> hitGO, float amount);

  float speed = 10;
  /// How far it is meant to carry, which sizes its turret's supply of them.
  float range = 10;
  /// Moves in the physics step rather than in each frame.
  bool isRigidbody = false;
  bool isMissile = false;
  float missileTurnSpeed = 5;
  Ref<SceneObject> missileTarget;

  float damageAmount = 10;
  std::string enemyTag, secondaryEnemyTag;
  std::string customScriptToSendMsgTo;
  Ref<SceneObject> explossion;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override { Strike(other); }
  void OnContactEnter(const Contact& contact) override { Strike(contact.other); }

  void Advance();
  void Strike(Collider& other);

  // Homing: the way to the target and the rotation along it.
  Vec3 dir;
  Quat desiredRot;
  /// Distance flown.
  float dist = 0;
  Ref<SceneObject> expInstance;
  /// Its body, which its transform carries, when it moves in the physics step.
  Ref<RigidBody> myRB;
};

}  // namespace zelmar
