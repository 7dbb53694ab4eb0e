/*
 * Carries a missile from its mount to its end and makes it ready for the next use. Load fixes it
 * to a mount, Launch sets it free, and OnFrame lights the motor after the drop, then looks for
 * hits and for the end of its time. A hit and a self-destruct both finish in MissileDestroy, which
 * undoes what the flight has changed and recycles the object. Since objects are reused, OnEnable
 * resets the flight state, and sounds are created once and then just played and stopped.
 */
#include "weapons/missiles/Missile.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/run/Constants.h"
#include "weapons/effects/ITrailEffect.h"
#include "weapons/hud/UnitIcons.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

constexpr float kShakeSeconds = 0.5f;

/// Turrets make and reuse their missiles themselves, and know a free one by its being switched off.
bool BelongsToTurret(std::string_view name) {
  // The three names need a test each, because "(Clone)" must follow directly:
  // "TurretMissile(Clone)" is not part of "TurretMissileWeak(Clone)". A template that is renamed
  // must be renamed here too.
  return Contains(name, "TurretMissile(Clone)") || Contains(name, "TurretMissileWeak(Clone)") ||
         Contains(name, "TurretMissileAlly(Clone)");
}

// The enemy side goes for the player first and for an ally if there is no player. Any other
// faction gets no target, and its missile flies straight on.
Ref<SceneObject> FindFoeOf(Enums::Factions faction) {
  if (faction == Enums::Factions::Ally) return FindWithTag(Tags::Enemy);
  if (faction != Enums::Factions::Enemy) return {};
  const Ref<SceneObject> player = FindWithTag(Tags::Player);
  return player ? player : FindWithTag(Tags::Ally);
}

}  // namespace

Ref<Pool> Missile::TrailEffectInfo::TrailPool() {
  if (!m_TrailPool) m_TrailPool = PoolOf(trail);
  return m_TrailPool;
}

void Missile::TrailEffectInfo::Describe(TypeInfo<TrailEffectInfo>& type) {
  type.Field("trail", &TrailEffectInfo::trail)
      .Field("trailMountPoint", &TrailEffectInfo::trailMountPoint)
      .Field("m_TrailPool", &TrailEffectInfo::m_TrailPool)
      .Field("trailEffectComponentHandler", &TrailEffectInfo::trailEffectComponentHandler);
}

void Missile::SelfDestructEffectInfo::Describe(TypeInfo<SelfDestructEffectInfo>& type) {
  type.Field("effect", &SelfDestructEffectInfo::effect);
}

// The string is the name that a member is known by from outside, and it need not match the code:
// IsFired is listed as "isFired". The running state is offered through read-only getters, so it
// cannot be set this way.
void Missile::Describe(TypeInfo<Missile>& type) {
  type.Base<Projectile>()
      .Field("_launcher", &Missile::_launcher)
      .Field("_faction", &Missile::_faction)
      .Field("tagWhenLoaded", &Missile::tagWhenLoaded)
      .Field("tagWhenLaunched", &Missile::tagWhenLaunched)
      .Field("attachPoint", &Missile::attachPoint)
      .Field("_useAttachPointToDockMissile", &Missile::_useAttachPointToDockMissile)
      .Field("_onMissileLaunch", &Missile::_onMissileLaunch)
      .Field("_onMissileActivation", &Missile::_onMissileActivation)
      .Field("EjectVelocity", &Missile::EjectVelocity)
      .Field("dropDelay", &Missile::dropDelay)
      .Field("trackDelay", &Missile::trackDelay)
      .Field("motorLifetime", &Missile::motorLifetime)
      .Field("acceleration", &Missile::acceleration)
      .Field("turnRate", &Missile::turnRate)
      .Field("guidanceType", &Missile::guidanceType)
      .Field("sightViewAngle", &Missile::sightViewAngle)
      .Field("sightDistance", &Missile::sightDistance)
      .Field("hitAttackTargetDamage", &Missile::hitAttackTargetDamage)
      .Field("_rotateMissileAfterFiring", &Missile::_rotateMissileAfterFiring)
      .Field("_tRotationTarget", &Missile::_tRotationTarget)
      .Field("_rotationAngle", &Missile::_rotationAngle)
      .Field("_lerpTowardsRotationAngle", &Missile::_lerpTowardsRotationAngle)
      .Field("_lerpSpeed", &Missile::_lerpSpeed)
      .Field("trailEffectInfoArray", &Missile::trailEffectInfoArray)
      .Field("hitEffectInfoArray", &Missile::hitEffectInfoArray)
      .Field("selfDestructEffectInfo", &Missile::selfDestructEffectInfo)
      .Field("playSelfDestructEffect", &Missile::playSelfDestructEffect)
      .Field("_type", &Missile::_type)
      .Field("_delayBeforeRotation", &Missile::_delayBeforeRotation)
      .Field("_destroyOnContact", &Missile::_destroyOnContact)
      .Field("_onLaunch", &Missile::_onLaunch)
      .Field("_onActivation", &Missile::_onActivation)
      .Field("mixerGroup", &Missile::mixerGroup)
      .Field("fireClip", &Missile::fireClip)
      .Field("fireVolume", &Missile::fireVolume)
      .Field("fireMinDistance", &Missile::fireMinDistance)
      .Field("fireMaxDistance", &Missile::fireMaxDistance)
      .Field("loopClip", &Missile::loopClip)
      .Field("loopVolume", &Missile::loopVolume)
      .Field("loopMinDistance", &Missile::loopMinDistance)
      .Field("loopMaxDistance", &Missile::loopMaxDistance)
      .ReadOnly("AttackTarget", &Missile::AttackTarget)
      .ReadOnly("AttackTargetTracking", &Missile::AttackTargetTracking)
      .ReadOnly("isFired", &Missile::IsFired)
      .ReadOnly("IsFlareSystemAllowed", &Missile::IsFlareSystemAllowed)
      .Operation("Load", &Missile::Load)
      .Operation("Launch", &Missile::Launch)
      .Operation("ResetCollisionDetectLayer", &Missile::ResetCollisionDetectLayer)
      .Operation("ShakeMissile", &Missile::ShakeMissile)
      .Operation("DetachChild", &Missile::DetachChild);
}

// Either source stays null if its clip is not set, which is why later uses test for it.
void Missile::OnCreate() {
  Projectile::OnCreate();
  m_FireSource = AddSound(fireClip, fireVolume, fireMinDistance, fireMaxDistance);
  m_LoopSource = AddSound(loopClip, loopVolume, loopMinDistance, loopMaxDistance);
  if (m_LoopSource) m_LoopSource->loop = true;
}

Ref<AudioSource> Missile::AddSound(Ref<AudioClip> clip, float volume, float minDistance, float maxDistance) {
  if (!clip) return {};
  const Ref<AudioSource> source = Owner().AddComponent<AudioSource>();
  // The missile is enabled while it still hangs on its mount, and the sounds must wait for
  // Activate.
  source->playOnEnable = false;
  source->clip = clip;
  source->volume = volume;
  // Fully spatial, so that the two distances take effect.
  source->spatialBlend = 1;
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  source->outputAudioMixerGroup = mixerGroup;
  return source;
}

// Clears what the last flight left behind. The body is kinematic so that physics does not move the
// missile before its launch.
void Missile::OnEnable() {
  Projectile::OnEnable();
  m_IsLaunched = m_IsActivated = m_AttackTargetTracking = false;
  m_AttackTarget = {};
  m_Rigidbody->SetUsesGravity(false);
  m_Rigidbody->SetKinematic(true);
  // A missile that was switched off in flight still carries its trails.
  DetachTrails();
  // Must come last: for a turret's missile this launches at once, and the resets above would wipe
  // out its target and launch flag.
  Attack();
}

// Other launchers' missiles do nothing here and wait for Load and Launch.
void Missile::Attack() {
  if (_launcher == Enums::MissileLaunchers::Turret) Launch(m_Rigidbody->Velocity(), FindFoeOf(_faction));
}

void Missile::Load(Ref<SceneObject> owner, Ref<SceneObject> mount) {
  // Keeps the missile from hitting its own launcher. MissileDestroy takes this back, so that the
  // next owner starts afresh.
  IgnoreLayerOf(*owner);
  Owner().SetParent(mount);
  if (_useAttachPointToDockMissile && attachPoint) {
    // Shifts the missile the opposite way, so that the attach point and not the missile's origin
    // sits on the mount. With the point at (0, 0.5, 0) and no rotation, the missile goes to (0,
    // -0.5, 0).
    Owner().SetLocalPosition(-attachPoint->LocalPosition());
    Owner().SetLocalEulerAngles(-attachPoint->LocalEulerAngles());
  }
  m_Rigidbody->SetUsesGravity(false);
  m_Rigidbody->SetKinematic(true);
  Owner().SetTag(tagWhenLoaded);
}

void Missile::Launch(Vec3 basicVelocity, Ref<SceneObject> attackTarget) {
  ExtensionMethods::DebugLog(*this, "Missile Launched", Colors::Grey);
  // Listeners are called while the missile is still a child of its mount.
  _onMissileLaunch.Invoke();
  Owner().SetParent({});
  m_AttackTarget = attackTarget;
  m_IsLaunched = true;
  m_LaunchTime = Time::Now();
  // Kept for a missile without a drop, which is given no velocity here; Activate takes its speed
  // from this instead.
  m_LaunchVelocity = basicVelocity;
  m_Rigidbody->SetKinematic(false);
  if (dropDelay > 0) {
    m_Rigidbody->SetUsesGravity(true);
    m_Rigidbody->SetVelocity(basicVelocity + Owner().ToWorldDirection(EjectVelocity));
  }
  Owner().SetTag(tagWhenLaunched);
}

void Missile::OnFrame() {
  if (!m_IsLaunched) return;
  // With a drop delay of 0.33 and a launch at 10 seconds, the motor lights on the first frame
  // after 10.33. Without a delay it lights on the first frame.
  if (!m_IsActivated && (dropDelay <= 0 || Time::Now() - m_LaunchTime > dropDelay)) Activate();
  if (m_IsActivated) {
    // A target that is no longer a live unit is let go, and the missile flies on without one.
    if (!IsLiveUnit(m_AttackTarget)) m_AttackTarget = {};
    CollisionDetectUpdate();
    // A hit found just above has already ended the missile, and the lock keeps it from destroying
    // itself as well.
    if (!m_DestroyLock && IsTimeUp()) SelfDestruct();
  }
  RotateMissile();
}

void Missile::Activate() {
  _onMissileActivation.Invoke();
  m_IsActivated = true;
  m_ActivateTime = Time::Now();
  const Vec3 velocity = dropDelay > 0 ? m_Rigidbody->Velocity() : m_LaunchVelocity;
  // Forward is the missile's own z axis, and sideways or falling motion is left out: a local
  // velocity of (3, -2, 40) gives a speed of 40.
  m_LaunchSpeed = m_MissileSpeed = Owner().ToLocalDirection(velocity).z;
  m_Rigidbody->SetUsesGravity(false);
  // Without this, the position kept from an earlier flight would be taken for this target's last
  // one.
  if (m_AttackTarget) m_AttackTargetPreviousPosition = m_AttackTarget->Position();

  for (TrailEffectInfo& info : trailEffectInfoArray) {
    const SceneObject& mount = *info.trailMountPoint;
    // Kept so that DetachTrails can find the trail again. The trail's template must carry an
    // ITrailEffect.
    info.trailEffectComponentHandler =
        info.TrailPool()->SpawnPoolItem(mount.Position(), mount.Rotation())->GetComponent<ITrailEffect>();
    info.trailEffectComponentHandler->Attach(info.trailMountPoint);
  }
  if (m_FireSource) m_FireSource->Play();
  if (m_LoopSource) m_LoopSource->Play();
  // Prepares the hit test that OnFrame runs from now on; during the drop there is none.
  CollisionDetectInit();
}

// The effect and the damage come first, since MissileDestroy recycles the missile. A surface that
// no effect suits gives no effect, but the damage is still dealt.
void Missile::CollisionDetectUpdate() {
  const std::optional<CastHit> hit = CastAlongPath();
  if (!hit) return;
  const std::string report = "CollisionDetectUpdate(). Missile Hit: " + hit->object->Name();
  ExtensionMethods::DebugLog(*this, report, Colors::Grey);
  if (const Ref<PoolItem> effect = ShowImpact(hitEffectInfoArray, *hit)) {
    ExtensionMethods::DebugLog(*this, report + " | Spawn Hit Effect: " + effect->Name(), Colors::Grey);
  }
  Damage(*hit, EnmDeathCauses::Missile, hitAttackTargetDamage);
  MissileDestroy();
}

// Deals no damage. The effect is spawned first, while the missile still has its place in the air.
void Missile::SelfDestruct() {
  if (playSelfDestructEffect)
    SpawnPooled(selfDestructEffectInfo.effect, Owner().Position(), Owner().Rotation());
  MissileDestroy();
}

void Missile::MissileDestroy() {
  // A second call ends here, so a missile is not recycled twice for one flight.
  if (std::exchange(m_DestroyLock, true)) return;
  ResetCollisionDetectLayer();
  // Takes off the launch tag, so that a search for flying missiles does not find a finished one.
  Owner().SetTag(tagWhenLoaded);
  DetachTrails();
  if (m_FireSource) m_FireSource->Stop();
  if (m_LoopSource) m_LoopSource->Stop();
  if (BelongsToTurret(Name())) Owner().SetActive(false);
  Recycle();
}

// Each handler is cleared as it is read, so a second call finds nothing to detach. OnEnable and
// MissileDestroy can therefore both call it.
void Missile::DetachTrails() {
  for (TrailEffectInfo& info : trailEffectInfoArray) {
    if (const Ref<ITrailEffect> trail = std::exchange(info.trailEffectComponentHandler, {})) trail->Detach();
  }
}

void Missile::RotateMissile() {
  if (!_rotateMissileAfterFiring || !_tRotationTarget) return;
  // An infinite step reaches the full rate at once.
  const float step = _lerpTowardsRotationAngle ? _lerpSpeed * Time::Delta() : kInfinity;
  // This is a rate in degrees a second and not an angle. With a goal of 360 about one axis and a
  // _lerpSpeed of 10, it stands at 10 after one second and is full after 36. At full rate a frame
  // of 0.02 seconds turns the part by 7.2 degrees.
  _currentRotation = MoveTowards(_currentRotation, _rotationAngle, step);
  _tRotationTarget->RotateLocally(Euler(_currentRotation * Time::Delta()));
}

// Shakes the first child and not the missile itself, whose own position stays with the mount or
// the flight. There must be at least one child.
void Missile::ShakeMissile() { TweenShake(Owner().Child(0), "position", Vec3(1), kShakeSeconds); }

void Missile::DetachChild(Ref<SceneObject> child) { child->SetParent({}); }

}  // namespace zelmar
