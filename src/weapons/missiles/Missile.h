#pragma once

#include <string>

#include "engine/reflection/Event.h"
#include "framework/run/Enums.h"
#include "weapons/Projectile.h"

namespace zelmar {

class AudioClip;
class AudioMixerGroup;
class AudioSource;
class ITrailEffect;

/// Every guided missile of the game. A launcher loads it on a mount and later lets it go; it drops for a
/// moment, lights its motor and steers for its target until it hits something or its time is up.
class Missile : public Projectile {
 public:
  /// Straight at the target, or at where the target is going to be.
  enum class GuidanceType { Pursuit, Lead };

  struct TrailEffectInfo {
    static void Describe(TypeInfo<TrailEffectInfo>& type);

    /// The trail's pool, found on first use.
    Ref<Pool> TrailPool();

    /// An `ITrailEffect`.
    Ref<PoolItem> trail;
    Ref<SceneObject> trailMountPoint;
    Ref<Pool> m_TrailPool;
    /// The trail that is attached now, if any.
    Ref<ITrailEffect> trailEffectComponentHandler;
  };

  /// An effect shown where the missile hits, on the layers that it is for.
  using HitEffectInfo = ImpactEffectInfo;

  /// The lowest speed that the lead estimate works with, so that a missile at rest still has a time to go.
  static constexpr float MINIMUM_GUIDE_SPEED = 1;

  /// Shown where a missile that has hit nothing ends, if `playSelfDestructEffect` is set.
  struct SelfDestructEffectInfo {
    static void Describe(TypeInfo<SelfDestructEffectInfo>& type);

    Ref<PoolItem> effect;
  };

  static void Describe(TypeInfo<Missile>& type);

  Missile() { autoDestroyTime = 10; }

  /// Hangs a missile that has just left its pool on the owner's mount.
  void Load(Ref<SceneObject> owner, Ref<SceneObject> mount);
  /// Without a target it flies straight on.
  void Launch(Vec3 basicVelocity, Ref<SceneObject> attackTarget);

  Ref<SceneObject> AttackTarget() const { return m_AttackTarget; }
  /// Whether it is steering for its target now.
  bool AttackTargetTracking() const { return m_AttackTargetTracking; }
  /// Flares draw missiles in the campaign, the sea offensive and survival only.
  bool IsFlareSystemAllowed() const;
  bool IsFired() const { return m_IsLaunched; }

  // For the two events.
  void ShakeMissile();
  void DetachChild(Ref<SceneObject> child);

  /// A turret's missile is never loaded: it launches itself at the other side as soon as it is enabled.
  Enums::MissileLaunchers _launcher = Enums::MissileLaunchers::None;
  Enums::Factions _faction = Enums::Factions::None;
  std::string tagWhenLoaded = "Untagged";
  std::string tagWhenLaunched = "Missile";
  /// The point of the missile that sits on the mount.
  Ref<SceneObject> attachPoint;
  bool _useAttachPointToDockMissile = true;
  Event<> _onMissileLaunch, _onMissileActivation;
  // Left for the templates of earlier missiles; no part of the flight reads them.
  Enums::MissileTypes _type = Enums::MissileTypes::None;
  float _delayBeforeRotation = 10;
  bool _destroyOnContact = true;
  Event<> _onLaunch, _onActivation;

  /// Added to the launcher's velocity, along the missile's own axes.
  Vec3 EjectVelocity;
  // Seconds: from launch to ignition, and from ignition to guidance and to burn-out.
  float dropDelay = 0.33f;
  float trackDelay = 0.25f;
  float motorLifetime = 3;
  float acceleration = 15;
  /// Degrees a second.
  float turnRate = 45;
  GuidanceType guidanceType = GuidanceType::Pursuit;
  /// Degrees off the nose.
  float sightViewAngle = 120;
  float sightDistance = 20000;
  int hitAttackTargetDamage = 10;

  // A part that spins in flight, at `_rotationAngle` degrees a second, gained at once or at `_lerpSpeed`.
  bool _rotateMissileAfterFiring = false;
  Ref<SceneObject> _tRotationTarget;
  Vec3 _rotationAngle;
  bool _lerpTowardsRotationAngle = false;
  float _lerpSpeed = 10;

  List<TrailEffectInfo> trailEffectInfoArray;
  /// The first effect that suits the surface is shown.
  List<HitEffectInfo> hitEffectInfoArray;
  SelfDestructEffectInfo selfDestructEffectInfo;
  bool playSelfDestructEffect = false;

  /// The output that both sounds play through.
  Ref<AudioMixerGroup> mixerGroup;
  Ref<AudioClip> fireClip, loopClip;
  float fireVolume = 1, fireMinDistance = 25, fireMaxDistance = 500;
  float loopVolume = 1, loopMinDistance = 25, loopMaxDistance = 500;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { Attack(); }
  void OnPhysicsStep() override;
  void OnFrame() override;

  Ref<AudioSource> AddSound(Ref<AudioClip> clip, float volume, float minDistance, float maxDistance);
  void Attack();
  void Activate();
  void CollisionDetectUpdate();
  void SelfDestruct();
  void MissileDestroy();
  void DetachTrails();
  void RotateMissile();

  void MissileGuidance();
  void TakeDecoy();
  Vec3 LeadDirection(Vec3 direction, float distance);
  void MissileMovement();
  float SecondsSinceActivation() const;

  bool m_IsLaunched = false;
  bool m_IsActivated = false;
  float m_ActivateTime = 0;
  Vec3 m_LaunchVelocity;
  float m_LaunchSpeed = 0;
  float m_MissileSpeed = 0;
  Ref<SceneObject> m_AttackTarget;
  bool m_AttackTargetTracking = false;
  Vec3 m_AttackTargetPreviousPosition;
  Quat m_GuidedRotation;
  Vec3 _currentRotation;
  Ref<AudioSource> m_FireSource, m_LoopSource;
};

}  // namespace zelmar
