/*
 * Carries a projectile along its own forward axis and turns what it touches into damage on the
 * root object. It moves in the physics step or in the frame, as isRigidbody says, while homing
 * runs in the frame in both cases. A hit leaves it flying; Explode deactivates it and shows the
 * explosion that OnStart made ready.
 */
#include "ai/turrets/Gunvard_Projectile.h"

#include "ai/turrets/Gunvard_Health.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "framework/run/Constants.h"

namespace zelmar {
namespace {
constexpr char kExplosionPool[] = "Explosion Pool";
}

void Gunvard_Projectile::Describe(TypeInfo<Gunvard_Projectile>& type) {
  using Self = Gunvard_Projectile;
  type.Field("speed", &Self::speed)
      .Field("range", &Self::range)
      .Field("isRigidbody", &Self::isRigidbody)
      .Field("isMissile", &Self::isMissile)
      .Field("missileTurnSpeed", &Self::missileTurnSpeed)
      .Field("missileTarget", &Self::missileTarget)
      .Field("damageAmount", &Self::damageAmount)
      .Field("enemyTag", &Self::enemyTag)
      .Field("secondaryEnemyTag", &Self::secondaryEnemyTag)
      .Field("customScriptToSendMsgTo", &Self::customScriptToSendMsgTo)
      .Field("explossion", &Self::explossion)
      .Operation("Explode", &Self::Explode)
      .Operation("TriggerDamage", &Self::TriggerDamage);
}

void Gunvard_Projectile::OnStart() {
  if (isRigidbody) myRB = Owner().GetComponent<RigidBody>();
  if (!explossion) return;
  expInstance = Instantiate(explossion, Owner().Position(), Quat());
  expInstance->SetActive(false);
  if (const auto holder = FindObject(kExplosionPool)) {
    expInstance->SetParent(holder);
  } else {
    Spawn(kExplosionPool);
  }
}

void Gunvard_Projectile::OnPhysicsStep() {
  if (isRigidbody) Advance();
}

void Gunvard_Projectile::OnFrame() {
  if (!isRigidbody) Advance();
  dist += speed * Time::Delta();
  if (!isMissile || !missileTarget) return;
  dir = Normalized(missileTarget->Position() - Owner().Position());
  desiredRot = LookRotation(dir);
  // Turns by a share of the remaining angle: at 5 and a frame of 0.02 s, a tenth of it. Movement
  // follows the local forward axis, so this alone bends the path.
  Owner().SetRotation(Slerp(Owner().Rotation(), desiredRot, Time::Delta() * missileTurnSpeed));
}

void Gunvard_Projectile::Advance() { Owner().MoveLocally(kForward * (speed * Time::Delta())); }

void Gunvard_Projectile::Strike(Collider& other) {
  // A turret's detection sphere lies on this layer, and flying into one is no hit.
  if (other.Owner().Layer() == LayerNumber(Layers::RangeCollider)) return;
  SceneObject& victim = other.Owner().Root();
  for (const std::string& tag : {enemyTag, secondaryEnemyTag}) {
    if (victim.HasTag(tag)) TriggerDamage(victim, damageAmount);
  }
}

void Gunvard_Projectile::TriggerDamage(Ref<SceneObject> hitGO, float amount) {
  if (hitGO) Gunvard_Health::Damage(*hitGO, amount, customScriptToSendMsgTo);
}

void Gunvard_Projectile::Explode() {
  if (expInstance) {
    // The explosion is an object of its own, so it stays visible when the projectile is
    // deactivated below.
    expInstance->SetPosition(Owner().Position());
    expInstance->SetActive(true);
  }
  Owner().SetActive(false);
}

}  // namespace zelmar
