/*
 * Carries out the attacks and keeps count of ammunition. Fire is the way in: it sets the time of
 * the next shot, then runs the enabled kinds of attack in turn, some of which can end the shot
 * early. Damage goes through TriggerDamage to the victim's health, and SpendAmmo begins a reload
 * as soon as the clip is empty. MakePools has to run first, and in gun mode it prepares nothing
 * but the bullets. Beams and particles last between calls, until CeaseLastingAttacks stops them.
 */
#include <cmath>

#include "ai/turrets/Gunvard_Health.h"
#include "ai/turrets/Gunvard_ParticleTurret.h"
#include "ai/turrets/Gunvard_Projectile.h"
#include "ai/turrets/Gunvard_Turret.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "weapons/gun/Bullet.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {
constexpr int kGunMuzzles = 4;
constexpr float kShockSeconds = 0.2f;

/// A count that is no finite number, as from firing without pause, preloads nothing.
int CopiesFor(float count) { return std::isfinite(count) && count > 0 ? CeilToInt(count) : 0; }
}  // namespace

void Gunvard_Turret::MakePools() {
  if (isGun) {
    // The first bullet is only taken out, and finds its own way back.
    m_BulletPool = PoolOf(bullet);
    // Draws among the first four muzzles without looking at the length of the list, which must
    // therefore hold at least four.
    m_BulletPool->SpawnPoolItem(muzzlePositions[Random().Range(0, kGunMuzzles)]->Position(), Quat());
    return;
  }
  const Ref<SceneObject> holder = Spawn("Pool " + Name());
  // Children move with their parent, so a turret that travels would drag its flying shots along.
  if (!mobileTurret) holder->SetParent(Owner());
  projectilePool.Fill(projectile, CopiesFor(ProjectileFlights()), holder);
  // One second's worth of flashes: an interval of 0.13 s gives 7.7, rounded up to 8.
  muzzlePool.Fill(muzzleFlash, CopiesFor(1 / rateOfFire), holder);
  sparkPool.Fill(hitSpark, CopiesFor(1 / rateOfFire), holder);
}

// What it fires in a second, and one spare: the range cancels out, unless it is 0 or endless, when the count
// is no number and nothing is made ahead.
float Gunvard_Turret::ProjectileFlights() const {
  const auto shot = projectile ? projectile->GetComponent<Gunvard_Projectile>() : nullptr;
  // A template that is no projectile of the kit has no range to size by: a second of fire, as for any range.
  if (!shot) return 1 / rateOfFire + 1;
  // With a range of 10 and a shot every 0.5 s this is 10 / 5 + 1 = 3.
  return shot->range / (shot->range * rateOfFire) + 1;
}

float Gunvard_Turret::DamagePerSecond() const {
  // A projectile brings its own damage, so the turret's damageAmount counts only when the template
  // has no Gunvard_Projectile.
  if (const auto shot = isProjectile && projectile ? projectile->GetComponent<Gunvard_Projectile>() : nullptr)
    return shot->damageAmount / rateOfFire;
  if (!isParticle) return damageAmount * muzzlePositions.Count() / rateOfFire;
  float particlesPerSecond = 0;
  for (const Ref<ParticleSystem>& system : particles) particlesPerSecond += system->rate;
  // Counts every particle as a hit, and leaves rateOfFire out.
  return particlesPerSecond * damageAmount;
}

void Gunvard_Turret::AssignParticleTurrets() {
  for (const Ref<ParticleSystem>& system : particles) {
    auto hits = system->Owner().GetComponent<Gunvard_ParticleTurret>();
    // A component that is already there is reused, so repeated calls add no second one. The values
    // are copied, so the call has to be repeated after the turret's tags or damage change.
    if (!hits) hits = system->Owner().AddComponent<Gunvard_ParticleTurret>();
    hits->enemyTag = enemyTag;
    hits->secondaryEnemyTag = secondaryEnemyTag;
    hits->shootSecondaryToo = shootSecondaryToo;
    hits->damageAmount = damageAmount;
  }
}

void Gunvard_Turret::Fire() {
  // Once the ammunition has run out a reload yields an empty clip, and the turret stays silent
  // from here on.
  if (clipSize <= 0) return;
  if (fireSound && !(checkIfAudioEnded && fireSound->IsPlaying())) fireSound->Play();
  // Set before the attacks, because a reload that one of them begins moves this time further on.
  // Set afterwards, it would replace the reload time with a plain interval.
  nextFireTime = Time::Now() + rateOfFire;
  aimError = Random().Range(-errorAmount, errorAmount);

  // The gun mode makes none of the kit's pools, so a ray that wants a flash or a spark ends the shot.
  if (isRaycast && !FireRay() && isGun) return;
  if (isProjectile && isGun) return FireBullet();
  if (isProjectile && !FireProjectile()) return;
  if (isMelee) StrikeInMelee();
  if (isLine) StartRoutine(FireShock());
  if (isLineContinuous) FireBeam();
  if (isParticle) FireParticles();
  if (recoil.HasIndex(randBarrel)) recoil[randBarrel]->SetTrigger(recoilTrigger);
}

void Gunvard_Turret::FireBullet() {
  const Ref<SceneObject> shot = m_BulletPool->SpawnPoolItem(Barrel().Position(), Barrel().Rotation());
  shot->GetComponent<Bullet>()->OpenFire(Owner(), Vec3(0));
}

bool Gunvard_Turret::FireRay() {
  PickBarrel();
  if (!ShowFlash()) return false;
  const SceneObject& origin = useCameraForRaycastAttack ? playerCamera->Owner() : Barrel();
  if (const auto hit = RayCast({origin.Position(), origin.Forward()}, shotRange, obstaclesLayerMask)) {
    if (SceneObject& victim = hit->collider->Owner().Root(); IsEnemy(victim))
      TriggerDamage(victim, damageAmount);
    if (!ShowSpark(hit->point)) return false;
  }
  // A ray that meets nothing costs a round as well.
  SpendAmmo(1);
  return true;
}

bool Gunvard_Turret::FireProjectile() {
  PickBarrel();
  const Ref<SceneObject> shot = projectilePool.Show(Barrel().Position(), Barrel().Rotation());
  // An empty pool costs no round and does not end the shot, so the other kinds of attack still
  // take their turn.
  if (!shot) return true;
  const auto guidance = shot->GetComponent<Gunvard_Projectile>();
  if (!guidance) return false;
  // Projectiles are reused, so without this one would still chase the target of its last flight.
  guidance->missileTarget = target;
  if (ShowFlash()) SpendAmmo(1);
  return true;
}

void Gunvard_Turret::StrikeInMelee() {
  if (!ShowSpark(m_Sight.point)) return;
  if (const auto victim = Victim()) TriggerDamage(victim, damageAmount * Time::Delta());
  SpendAmmo(1);
}

Routine Gunvard_Turret::FireShock() {
  ShowLines(IsPlayerControlled() ? m_Sight.point : target->Position());
  for (int i = 0; i < lines.Count(); ++i) {
    if (!ShowSpark(m_Sight.point)) co_return;
  }
  if (const auto victim = Victim()) TriggerDamage(victim, damageAmount);
  // All that needs the target is done before the wait, since it may be gone afterwards. The round
  // is paid for only when the lines vanish.
  co_await Seconds(kShockSeconds);
  HideLines();
  SpendAmmo(1);
}

void Gunvard_Turret::FireBeam() {
  if (!target) return;
  ShowLines(m_Sight.point);
  // One spark is kept and moved along with the beam, where the other attacks take a fresh one from
  // the pool.
  if (hitSpark && !m_BeamSpark) m_BeamSpark = Instantiate(hitSpark, m_Sight.point, turretHead->Rotation());
  if (m_BeamSpark) m_BeamSpark->SetPosition(m_Sight.point);
  if (!IsEnemy(target->Root())) return;
  // Scaled by frame time, so damageAmount is the damage per second for a beam that fires in every
  // frame. Ammunition runs the same way: a clip of 100 lasts 100 seconds.
  TriggerDamage(target->Root(), damageAmount * Time::Delta());
  SpendAmmo(Time::Delta());
}

void Gunvard_Turret::FireParticles() {
  if (!visualParticle) SpendAmmo(Time::Delta());
  // SpendAmmo may just have begun a reload, which stops the particles; a plain true would start
  // them again.
  SetEmitting(!reloading);
}

void Gunvard_Turret::CeaseLastingAttacks() {
  if (isLineContinuous) HideLines();
  // Emptying the reference lets the next beam make a new spark.
  if (m_BeamSpark) Destroy(std::exchange(m_BeamSpark, {}));
  if (isParticle) SetEmitting(false);
}

void Gunvard_Turret::ShowLines(Vec3 end) {
  for (const Ref<Line>& line : lines) {
    // The points below are world positions.
    line->inWorldSpace = true;
    line->points = {turretHead->Position(), end};
    line->SetEnabled(true);
  }
}

void Gunvard_Turret::HideLines() {
  for (const Ref<Line>& line : lines) line->SetEnabled(false);
}

void Gunvard_Turret::SetEmitting(bool emitting) {
  for (const Ref<ParticleSystem>& system : particles) system->emitting = emitting;
}

void Gunvard_Turret::PickBarrel() { randBarrel = Random().Range(0, muzzlePositions.Count()); }

// These two fail only when the effect is wanted and there is none to be had.
bool Gunvard_Turret::ShowFlash() {
  return !muzzleFlash || muzzlePool.Show(Barrel().Position(), Barrel().Rotation());
}

bool Gunvard_Turret::ShowSpark(Vec3 point) { return !hitSpark || sparkPool.Show(point, Quat()); }

SceneObject& Gunvard_Turret::Barrel() const {
  // Without muzzles the head serves as the barrel, and randBarrel is not read.
  return muzzlePositions.empty() ? *turretHead : *muzzlePositions[randBarrel];
}

Ref<SceneObject> Gunvard_Turret::Victim() const {
  // The computer's turret hits its target wherever it is; the player's hits what was last in
  // sight, which is null until something has been.
  if (!IsPlayerControlled()) return target->Root();
  return m_Sight.collider ? Ref<SceneObject>(m_Sight.collider->Owner().Root()) : nullptr;
}

void Gunvard_Turret::TriggerDamage(Ref<SceneObject> hitGO, float amount) {
  if (hitGO) Gunvard_Health::Damage(*hitGO, amount, customScriptToSendMsgTo);
}

void Gunvard_Turret::SpendAmmo(float rounds) {
  if (!useAmmo) return;
  clipSize -= rounds;
  if (clipSize <= 0) Reload();
}

void Gunvard_Turret::Reload() {
  reloading = true;
  nextFireTime = Time::Now() + reloadTime;
  // With 250 in reserve and a clip of 100, reloads bring 100, 100, 50 and then 0. The first clip
  // is not part of the reserve, and anything spent below zero is forgotten.
  clipSize = std::min(ammo, fullClipSize);
  ammo -= clipSize;
  Trigger(reload, reloadTrigger);
  if (isParticle) SetEmitting(false);
}

}  // namespace zelmar
