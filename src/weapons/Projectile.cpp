/*
 * Holds the flight checks and hit handling that projectiles share. Enabling one resets its flight
 * state and marks where the tested path begins; each `CastAlongPath` then covers the stretch from
 * the last marked point to the present one and moves the mark. The layer mask decides what a cast
 * can meet, and `IgnoreLayerOf` and `ResetCollisionDetectLayer` take layers out of it and put them
 * back. A hit found this way can be passed to `ShowImpact` and `Damage`.
 */
#include "weapons/Projectile.h"

#include "engine/core/Time.h"
#include "engine/effects/DebugLines.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "missions/player/PlayerHandler.h"
#include "weapons/LayerMaskExtensions.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

// How far an effect stands off the surface, along its normal: a hit at height 10 on level ground
// shows its effect at 11.5.
constexpr float kImpactStandOff = 1.5f;

}  // namespace

void Projectile::ImpactEffectInfo::Describe(TypeInfo<ImpactEffectInfo>& type) {
  type.Field("effect", &ImpactEffectInfo::effect).Field("hitMatchLayer", &ImpactEffectInfo::hitMatchLayer);
}

Ref<Pool> Projectile::ImpactEffectInfo::EffectPool() {
  // A pool that was not found is looked for again on the next call, since only a non-null result
  // ends the search.
  if (!m_EffectPool) m_EffectPool = PoolOf(effect);
  return m_EffectPool;
}

void Projectile::Describe(TypeInfo<Projectile>& type) {
  type.Base<PoolItem>()
      .Field("collisionDetectLayer", &Projectile::collisionDetectLayer)
      .Field("collisionDetectPoint", &Projectile::collisionDetectPoint)
      .Field("autoDestroyTime", &Projectile::autoDestroyTime);
}

void Projectile::OnCreate() {
  m_Rigidbody = Owner().GetComponent<RigidBody>();
  m_Rigidbody->SetDetectsCollisions(false);
}

void Projectile::OnEnable() {
  m_DestroyLock = false;
  // A reused projectile must not keep its last shooter's layer. `ResetCollisionDetectLayer` relies
  // on that layer, so it has to run before this line forgets it.
  m_OwnerLayer = 0;
  CollisionDetectInit();
}

LayerMask Projectile::OwnLayers() const {
  return LayerMask::Only(m_OwnerLayer) | LayerMask::Only(Owner().Layer());
}

void Projectile::IgnoreLayerOf(const SceneObject& owner) {
  // Stored first, because `OwnLayers` reads it. With the shooter on layer 8 and the projectile on
  // layer 9, bits 8 and 9 leave the mask.
  m_OwnerLayer = owner.Layer();
  collisionDetectLayer = collisionDetectLayer & ~OwnLayers();
}

void Projectile::ResetCollisionDetectLayer() { collisionDetectLayer = collisionDetectLayer | OwnLayers(); }

Vec3 Projectile::DetectPosition() const {
  return collisionDetectPoint ? collisionDetectPoint->Position() : Owner().Position();
}

void Projectile::CollisionDetectInit() { m_PreviousPosition = DetectPosition(); }

std::optional<CastHit> Projectile::CastAlongPath(float radius) {
  // The exchange returns the old point and stores the new one, so `m_PreviousPosition` is already
  // the end of the path on the next line. Going from (0, 0, 0) to (0, 0, 5) gives a direction of
  // (0, 0, 5) and a length of 5.
  const Vec3 from = std::exchange(m_PreviousPosition, DetectPosition());
  const Ray path{from, m_PreviousPosition - from};
  const float length = Length(path.direction);
  return radius > 0 ? SphereCast(path, radius, length, collisionDetectLayer)
                    : RayCast(path, length, collisionDetectLayer);
}

// Call it before `CastAlongPath`: the cast moves the start to the present point, and the line
// would then have no length.
void Projectile::DrawPathToTest(Color color) const {
  DebugLines::Add(m_PreviousPosition, DetectPosition(), color);
}

bool Projectile::IsTimeUp() const { return Time::Now() - m_LaunchTime > autoDestroyTime; }

Ref<PoolItem> Projectile::ShowImpact(List<ImpactEffectInfo>& effects, const CastHit& hit) {
  // The list is taken by reference so that the pool found for an entry stays cached in it. Order
  // matters, as the first matching entry wins even when it has no pool; its template is then
  // returned without anything being spawned.
  for (ImpactEffectInfo& info : effects) {
    if (!LayerMaskExtensions::Contains(info.hitMatchLayer, hit.object->Layer())) continue;
    if (const Ref<Pool> pool = info.EffectPool())
      pool->SpawnPoolItem(hit.point + hit.normal * kImpactStandOff, LookRotation(hit.normal));
    return info.effect;
  }
  return {};
}

void Projectile::Damage(const CastHit& hit, EnmDeathCauses cause, int life) {
  // The search goes up through the parents, so a hit on a part of a craft reaches the life system
  // on its root. Whatever has none takes no damage and raises no shield flash.
  const Ref<LifeSystem> victim = hit.object->GetComponentInParents<LifeSystem>();
  if (!victim) return;
  victim->ReduceLife(cause, life);
  // A raised shield flashes whoever was hit.
  if (PlayerHandler::Instance) PlayerHandler::Instance->ShieldHit(hit.point);
}

}  // namespace zelmar
