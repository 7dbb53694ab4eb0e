/*
 * Flies one pooled shot from launch to return. `OpenFire` sets the velocity and stamps the launch;
 * from then on `OnFrame` checks the time first and the path second. Both ways to end the flight go
 * through `BulletDestroy`, which sets the `m_DestroyLock` that the other methods test.
 */
#include "weapons/gun/Bullet.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

constexpr Color kPathColor = Color::FromHex(0x0000FF);

}  // namespace

void Bullet::Describe(TypeInfo<Bullet>& type) {
  type.Base<Projectile>()
      .Field("collisionDetectType", &Bullet::collisionDetectType)
      .Field("collisionDetectSphereCastRadius", &Bullet::collisionDetectSphereCastRadius)
      .Field("debugDraw", &Bullet::debugDraw)
      .Field("speed", &Bullet::speed)
      .Field("hitDamage", &Bullet::hitDamage)
      .Field("impactEffectInfoArray", &Bullet::impactEffectInfoArray)
      .Operation("BulletDestroy", &Bullet::BulletDestroy)
      .Operation("AutoDestroyUpdate", &Bullet::AutoDestroyUpdate)
      .Operation("OpenFire", &Bullet::OpenFire)
      .Operation("CollisionDetectInit", &Bullet::CollisionDetectInit)
      .Operation("CollisionDetectUpdate", &Bullet::CollisionDetectUpdate);
}

void Bullet::OpenFire(Ref<SceneObject> owner, Vec3 baseVelocity) {
  IgnoreLayerOf(*owner);
  // With `speed` at 300, a jet doing 200 straight ahead sends the bullet off at 500, so it still
  // draws away at 300.
  m_Rigidbody->SetVelocity(baseVelocity + Owner().Forward() * speed);
  m_LaunchTime = Time::Now();
}

// A bullet given back already hits nothing: its mask again holds its shooter's layer.
void Bullet::OnFrame() {
  AutoDestroyUpdate();
  if (!m_DestroyLock) CollisionDetectUpdate();
}

void Bullet::AutoDestroyUpdate() {
  if (!m_DestroyLock && IsTimeUp()) BulletDestroy();
}

void Bullet::CollisionDetectUpdate() {
  if (debugDraw) DrawPathToTest(kPathColor);
  const bool wide = collisionDetectType == CollisionDetectType::SphereCast;
  // The radius counts for `SphereCast` alone; a `Raycast` bullet passes 0 whatever the field
  // holds.
  const std::optional<CastHit> hit = CastAlongPath(wide ? collisionDetectSphereCastRadius : 0);
  if (!hit) return;
  ShowImpact(impactEffectInfoArray, *hit);
  Damage(*hit, EnmDeathCauses::Bullet, hitDamage);
  BulletDestroy();
}

void Bullet::BulletDestroy() {
  // `exchange` sets the lock and returns what it was, so a repeated call cannot recycle the bullet
  // twice.
  if (std::exchange(m_DestroyLock, true)) return;
  ResetCollisionDetectLayer();
  Recycle();
}

}  // namespace zelmar
