/*
 * Picks a target, turns towards it and decides when to fire. The trigger callbacks set and clear
 * the target; each frame then drops a lost one and either follows the player, tracks the target or
 * eases back to rest. Tracking turns the pivot and head, looks along the head for an enemy, and
 * calls Fire once nextFireTime has passed. OnStart has to run before any of this, since it makes
 * the pools and notes the full clip that reloading needs.
 */
#include "ai/turrets/Gunvard_Turret.h"

#include "ai/turrets/Gunvard_Projectile.h"
#include "ai/units/NpcHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "framework/run/Constants.h"
#include "platform/Log.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {
namespace {
constexpr float kGunIntervalSeconds = 0.13f;
/// The trigger sphere's share of the range.
constexpr float kZoneShare = 0.9f;
constexpr int kFullTurn = 360;

// The search begins at the parent, so the object's own tag does not count. Null means that nothing
// above it has the tag.
Ref<SceneObject> AncestorTagged(const SceneObject& object, std::string_view tag) {
  Ref<SceneObject> ancestor = object.Parent();
  while (ancestor && !ancestor->HasTag(tag)) ancestor = ancestor->Parent();
  return ancestor;
}

/// Keeps an angle of 0 to 360 within `low` (negative) and `high`.
float ClampAngle(float angle, float low, float high) {
  // With limits of -30 and 70, 350 stands for -10 and passes, as it is at least 330. Two zeros let
  // every angle through.
  if ((low == 0 && high == 0) || angle >= low + 360) return angle;
  // Above 270 an angle counts as lying past the low limit, otherwise it is held to the high one:
  // with -30 and 70, 300 becomes 330, and both 100 and 200 become 70.
  return angle > 270 ? low + 360 : std::min(angle, high);
}
}  // namespace

void Gunvard_Turret::Describe(TypeInfo<Gunvard_Turret>& type) {
  type.Field("enemyTag", &Gunvard_Turret::enemyTag)
      .Field("secondaryEnemyTag", &Gunvard_Turret::secondaryEnemyTag)
      .Field("shootSecondaryToo", &Gunvard_Turret::shootSecondaryToo)
      .Field("shotRange", &Gunvard_Turret::shotRange)
      .Field("StayTestFrameInterval", &Gunvard_Turret::StayTestFrameInterval)
      .Field("obstaclesLayerMask", &Gunvard_Turret::obstaclesLayerMask)
      .Field("ignoreRaycast", &Gunvard_Turret::ignoreRaycast)
      .Field("turretPivot", &Gunvard_Turret::turretPivot)
      .Field("turretHead", &Gunvard_Turret::turretHead)
      .Field("turnSpeed", &Gunvard_Turret::turnSpeed)
      .Field("errorAmount", &Gunvard_Turret::errorAmount)
      .Field("aimAhead", &Gunvard_Turret::aimAhead)
      .Field("allowTiltingForward", &Gunvard_Turret::allowTiltingForward)
      .Field("minVerticalAngle", &Gunvard_Turret::minVerticalAngle)
      .Field("maxVerticalAngle", &Gunvard_Turret::maxVerticalAngle)
      .Field("minHorizontalAngle", &Gunvard_Turret::minHorizontalAngle)
      .Field("maxHorizontalAngle", &Gunvard_Turret::maxHorizontalAngle)
      .Field("rateOfFire", &Gunvard_Turret::rateOfFire)
      .Field("muzzlePositions", &Gunvard_Turret::muzzlePositions)
      .Field("checkIfAudioEnded", &Gunvard_Turret::checkIfAudioEnded)
      .Field("useAmmo", &Gunvard_Turret::useAmmo)
      .Field("ammo", &Gunvard_Turret::ammo)
      .Field("clipSize", &Gunvard_Turret::clipSize)
      .Field("reloadTime", &Gunvard_Turret::reloadTime)
      .Field("isRaycast", &Gunvard_Turret::isRaycast)
      .Field("isProjectile", &Gunvard_Turret::isProjectile)
      .Field("isMelee", &Gunvard_Turret::isMelee)
      .Field("isLine", &Gunvard_Turret::isLine)
      .Field("isLineContinuous", &Gunvard_Turret::isLineContinuous)
      .Field("isParticle", &Gunvard_Turret::isParticle)
      .Field("isGun", &Gunvard_Turret::isGun)
      .Field("bullet", &Gunvard_Turret::bullet)
      .Field("projectile", &Gunvard_Turret::projectile)
      .Field("hitSpark", &Gunvard_Turret::hitSpark)
      .Field("muzzleFlash", &Gunvard_Turret::muzzleFlash)
      .Field("lines", &Gunvard_Turret::lines)
      .Field("particles", &Gunvard_Turret::particles)
      .Field("visualParticle", &Gunvard_Turret::visualParticle)
      .Field("damageAmount", &Gunvard_Turret::damageAmount)
      .Field("customScriptToSendMsgTo", &Gunvard_Turret::customScriptToSendMsgTo)
      .Field("mobileTurret", &Gunvard_Turret::mobileTurret)
      .Field("topDownPlayerControl", &Gunvard_Turret::topDownPlayerControl)
      .Field("firstPersonPlayerControl", &Gunvard_Turret::firstPersonPlayerControl)
      .Field("playerCamera", &Gunvard_Turret::playerCamera)
      .Field("useCameraForRaycastAttack", &Gunvard_Turret::useCameraForRaycastAttack)
      .Field("fireButton", &Gunvard_Turret::fireButton)
      .Field("aimButton", &Gunvard_Turret::aimButton)
      .Field("fireOnPress", &Gunvard_Turret::fireOnPress)
      .Field("fireOnRelease", &Gunvard_Turret::fireOnRelease)
      .Field("fireOnHold", &Gunvard_Turret::fireOnHold)
      .Field("fireOnSight", &Gunvard_Turret::fireOnSight)
      .Field("canAimBeforeFireTime", &Gunvard_Turret::canAimBeforeFireTime)
      .Field("aimObject", &Gunvard_Turret::aimObject)
      .Field("aimPosition", &Gunvard_Turret::aimPosition)
      .Field("aimSpeed", &Gunvard_Turret::aimSpeed)
      .Field("aimErrorReduction", &Gunvard_Turret::aimErrorReduction)
      .Field("turretUpgrade", &Gunvard_Turret::turretUpgrade)
      .Field("upgradeEffect", &Gunvard_Turret::upgradeEffect)
      .Field("turretUpgradeCost", &Gunvard_Turret::turretUpgradeCost)
      .Field("turretSellValue", &Gunvard_Turret::turretSellValue)
      .Field("noTargetRandomMovementInterval", &Gunvard_Turret::noTargetRandomMovementInterval)
      .Field("recoil", &Gunvard_Turret::recoil)
      .Field("reload", &Gunvard_Turret::reload)
      .Field("fireOnPressAnim", &Gunvard_Turret::fireOnPressAnim)
      .Field("fireOnReleaseAnim", &Gunvard_Turret::fireOnReleaseAnim)
      .Field("fireOnHoldAnim", &Gunvard_Turret::fireOnHoldAnim)
      .Field("aimAnim", &Gunvard_Turret::aimAnim)
      .Field("onStart", &Gunvard_Turret::onStart)
      .Field("onShutdown", &Gunvard_Turret::onShutdown)
      .Field("recoilTrigger", &Gunvard_Turret::recoilTrigger)
      .Field("reloadTrigger", &Gunvard_Turret::reloadTrigger)
      .Field("fireOnPressTrigger", &Gunvard_Turret::fireOnPressTrigger)
      .Field("fireOnReleaseTrigger", &Gunvard_Turret::fireOnReleaseTrigger)
      .Field("fireOnHoldTrigger", &Gunvard_Turret::fireOnHoldTrigger)
      .Field("aimTrigger", &Gunvard_Turret::aimTrigger)
      .Field("onStartTrigger", &Gunvard_Turret::onStartTrigger)
      .Field("onShutdownTrigger", &Gunvard_Turret::onShutdownTrigger)
      .ReadOnly("target", &Gunvard_Turret::Target)
      .ReadOnly("damagePerSecond", &Gunvard_Turret::DamagePerSecond)
      .Operation("AssignParticleTurrets", &Gunvard_Turret::AssignParticleTurrets)
      .ReadOnly("idleRotation", &Gunvard_Turret::IdleRotation)
      .Operation("Upgrade", &Gunvard_Turret::Upgrade)
      .Operation("IsInShootingAngle", &Gunvard_Turret::IsInShootingAngle)
      .Operation("TriggerDamage", &Gunvard_Turret::TriggerDamage)
      .Operation("AimAhead", &Gunvard_Turret::AimAhead);
}

void Gunvard_Turret::OnCreate() {
  // Replaces whatever rate was set on the turret. OnStart sizes the pools and times the first shot
  // by it, so the change has to come before that.
  if (Contains(Name(), "Gun")) rateOfFire = kGunIntervalSeconds;
}

void Gunvard_Turret::OnStart() {
  MakePools();
  nextFireTime = Time::Now() + rateOfFire;
  for (const Ref<SceneObject>& child : Owner().Children()) {
    // With a range of 10 the sphere gets a radius of 9, so enemies are noticed a little inside the
    // reach of the sight ray.
    if (child->Layer() == LayerNumber(Layers::RangeCollider))
      child->GetComponent<SphereCollider>()->SetRadius(shotRange * kZoneShare);
  }
  fireSound = Owner().GetComponent<AudioSource>();
  if (!playerCamera && IsPlayerControlled()) playerCamera = Camera::Main();
  // clipSize counts down as the turret fires, so its starting value is kept here as the size of a
  // reload.
  fullClipSize = clipSize;
  // The interval is tested just this once: raising it from 0 later starts no routine.
  if (noTargetRandomMovementInterval != 0) StartRoutine(PickIdleHeadings());
  if (aimObject) m_AimRestPosition = aimObject->LocalPosition();
  aimErrorKeeper = aimError;
}

// The idle pose does not turn to it: the heading is only kept.
Routine Gunvard_Turret::PickIdleHeadings() {
  while (true) {
    co_await Seconds(noTargetRandomMovementInterval);
    // Limits of -45 and 45 turn a draw of 200 into 45 and one of 300 into 315. The wait comes
    // first, so idleRotation stays 0 for the first interval.
    idleRotation =
        ClampAngle(static_cast<float>(Random().Range(0, kFullTurn)), minHorizontalAngle, maxHorizontalAngle);
  }
}

// From now on copies of the template are born inactive.
void Gunvard_Turret::OnDisable() {
  if (projectile) projectile->SetActive(false);
}

void Gunvard_Turret::OnFrame() {
  // Has to come first, because tracking reads the target without testing it again.
  DropLostTarget();
  if (IsPlayerControlled()) return FollowPlayer();
  if (target) return TrackTarget();
  CeaseLastingAttacks();
  // Rest is level and along the turret's own heading, so a head that was tilted at a target sinks
  // back to a pitch of 0.
  const Quat rest = Euler(0, Owner().LocalEulerAngles().y, 0);
  Turn(rest, rest);
  canShoot = false;
}

void Gunvard_Turret::Upgrade() {
  if (!turretUpgrade) return;
  // The successor starts with its template's values: ammunition, target and settings are not
  // handed over. Nothing here charges turretUpgradeCost, which is left to the caller.
  Instantiate(turretUpgrade, Owner().Position(), Owner().Rotation());
  if (upgradeEffect) Instantiate(upgradeEffect, Owner().Position(), Owner().Rotation());
  Destroy(Owner());
}

void Gunvard_Turret::Trigger(const Animators& animators, const std::string& trigger) {
  for (const Ref<Animator>& animator : animators) animator->SetTrigger(trigger);
}

// Finding a target

bool Gunvard_Turret::IsEnemy(const SceneObject& object) const {
  return object.HasTag(enemyTag) || (shootSecondaryToo && object.HasTag(secondaryEnemyTag));
}

// With two tags nothing passes this on entering the zone, and is found by the stay test instead.
bool Gunvard_Turret::IsSurelyEnemy(const SceneObject& object) const {
  return object.HasTag(enemyTag) && (!shootSecondaryToo || object.HasTag(secondaryEnemyTag));
}

// The first enemy found stays the target, and later ones are passed over until it is cleared. Null
// changes nothing, which OnTriggerStay relies on when it finds no ancestor with the main tag.
void Gunvard_Turret::DetectTarget(Ref<SceneObject> object) {
  if (!object) return;
  if (!IsEnemy(*object)) {
    target = {};
  } else if (!target) {
    target = object;
  }
}

void Gunvard_Turret::OnTriggerEnter(Collider& other) {
  SceneObject& object = other.Owner();
  // The collider may belong to an untagged part, such as a wheel, in which case the tagged
  // ancestor becomes the target.
  const Ref<SceneObject> intruder = IsSurelyEnemy(object) ? object : AncestorTagged(object, enemyTag);
  if (!intruder) return;
  // A new intruder is met after half the usual wait: 1 second at a rateOfFire of 2.
  nextFireTime = Time::Now() + rateOfFire / 2;
  DetectTarget(intruder);
  if (!target) Trigger(onStart, onStartTrigger);
}

void Gunvard_Turret::OnTriggerStay(Collider& other) {
  // The test for 0 also guards the remainder, which has no value for a divisor of 0. An interval
  // of 5 runs the test on frames 0, 5, 10 and so on.
  if (StayTestFrameInterval == 0 || Time::Frame() % StayTestFrameInterval != 0) return;
  SceneObject& object = other.Owner();
  const Ref<SceneObject> whole = AncestorTagged(object, enemyTag);
  // An object with no tagged ancestor is judged by its own tag. A part of something larger hands
  // over the ancestor with the main tag instead, so that the turret aims at the whole.
  if (!whole && !AncestorTagged(object, secondaryEnemyTag)) {
    if (object.HasTag(enemyTag) || object.HasTag(secondaryEnemyTag)) DetectTarget(object);
  } else if (!IsSurelyEnemy(object)) {
    DetectTarget(whole);
  }
}

void Gunvard_Turret::OnTriggerExit(Collider& other) {
  if (!target) return;
  Ref<SceneObject> whole = AncestorTagged(other.Owner(), enemyTag);
  if (!whole) whole = AncestorTagged(other.Owner(), secondaryEnemyTag);
  // The target may be the collider's own object or an ancestor of it, so both are compared.
  // Anything else may leave without disturbing the aim, but one collider of the target leaving is
  // enough to let it go.
  if (target != whole && target != &other.Owner()) return;
  target = {};
  Trigger(onShutdown, onShutdownTrigger);
}

// A wreck is retagged. So is the player behind a flare, but only computer jets are dropped for that.
void Gunvard_Turret::DropLostTarget() {
  if (!target) return;
  const auto npc = target->GetComponentInParents<NpcHandler>();
  // The tag is read from the object that holds the NpcHandler, which may sit above the target.
  // Without such a handler only deactivation counts, whatever the tag has become. The shutdown
  // animation is not triggered on this path.
  if (!target->IsActiveInHierarchy() || (npc && !IsEnemy(npc->Owner()))) target = {};
}

// Aiming

void Gunvard_Turret::TrackTarget() {
  TurnTowards(aimAhead && projectile ? AimAhead() : target->Position());
  // The head has already turned above, so the turret keeps following its target between shots and
  // during a reload.
  if (Time::Now() < nextFireTime) return;
  // Reload sets nextFireTime to its own end, so passing that time is what finishes it.
  reloading = false;
  // A blocked view does not move nextFireTime, so the shot goes off in the first frame with an
  // enemy in sight.
  if (ignoreRaycast || canShoot) Fire();
}

Vec3 Gunvard_Turret::AimAhead() {
  if (!target || !projectile) return estPos;
  const auto body = target->GetComponent<RigidBody>();
  if (!body) {
    // The exchange stores the new target and yields the old one, so the warning appears once and
    // not in every frame, until another target without a body takes its place.
    if (std::exchange(m_UnledTarget, target) != target)
      LogWarning("{} cannot lead {}, which has no body", Name(), target->Name());
    return estPos;
  }
  const float bulletSpeed = projectile->GetComponent<Gunvard_Projectile>()->speed;
  // Flight time is measured to where the target is now, which makes the lead an approximation.
  // From 30 away at speed 10 it is 3 seconds, so a target moving at 4 is led by 12. A speed of 0
  // gives no lead instead of a division by zero.
  const float seconds = bulletSpeed > 0 ? Distance(Barrel().Position(), target->Position()) / bulletSpeed : 0;
  return estPos = target->Position() + body->Velocity() * seconds;
}

void Gunvard_Turret::TurnTowards(Vec3 point) {
  if (!turretHead) return;
  // The error moves the point and not the angle, so the same error turns the head less for a
  // distant target. Fire draws a new one with each shot.
  const Vec3 look = EulerAngles(LookRotation(point + aimError - turretHead->Position()));
  const float heading = ClampAngle(look.y, minHorizontalAngle, maxHorizontalAngle);
  // Up is negative, so looking up by 50 degrees reads as 310, which limits of -30 and 70 turn into
  // 330, or 30 degrees up.
  const float pitch = allowTiltingForward ? ClampAngle(look.x, minVerticalAngle, maxVerticalAngle) : 0;
  // The pivot takes the heading alone, while the head takes the pitch as well.
  Turn(Euler(0, heading, 0), Euler(pitch, heading, 0));
  // Comes after the turn, so the ray follows where the head points now and not where it is still
  // heading.
  LookAlongBarrel();
}

void Gunvard_Turret::Turn(Quat pivotRotation, Quat headRotation) {
  // A share of what remains, so the turn slows as it closes in: at a turnSpeed of 5 and a frame of
  // 0.02 s, a tenth is covered.
  const float share = Time::Delta() * turnSpeed;
  if (turretPivot) turretPivot->SetRotation(Lerp(turretPivot->Rotation(), pivotRotation, share));
  if (turretHead) turretHead->SetRotation(Lerp(turretHead->Rotation(), headRotation, share));
}

// Needs turretHead, which TurnTowards has tested.
void Gunvard_Turret::LookAlongBarrel() {
  const auto hit = RayCast({turretHead->Position(), turretHead->Forward()}, shotRange, obstaclesLayerMask);
  // A miss keeps the previous hit, whose point the beam, shock and melee attacks go on using.
  if (hit) m_Sight = *hit;
  // The nearest thing in the mask decides, so a wall in front of the target holds fire. Any enemy
  // on the line will do, not just the target.
  canShoot = hit && IsEnemy(hit->collider->Owner().Root());
}

}  // namespace zelmar
