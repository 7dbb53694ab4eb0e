#pragma once

#include <string>

#include "ai/turrets/Gunvard_ObjectPooler.h"
#include "engine/physics/Casts.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Animator;
class AudioSource;
class Camera;
class Line;
class ParticleSystem;
class Pool;
class PoolItem;

/// A gun or launcher that tracks the first enemy to enter the trigger sphere of its "RangeCollider" child.
/// Only the gun mode's bullets, and projectiles that are a `Missile`, hurt the game's units.
class Gunvard_Turret : public Component, public ContactListener {
 public:
  using Animators = List<Ref<Animator>>;

  static void Describe(TypeInfo<Gunvard_Turret>& type);

  Ref<SceneObject> Target() const { return target; }
  float DamagePerSecond() const;
  /// Hands the turret's tags and damage to its particle systems.
  void AssignParticleTurrets();
  /// Replaces the turret with `turretUpgrade`.
  virtual void Upgrade();
  bool IsInShootingAngle() const { return true; }
  /// Hurts what was hit, through its own health.
  virtual void TriggerDamage(Ref<SceneObject> hitGO, float amount);
  /// Where the target will be when a projectile fired now reaches it.
  virtual Vec3 AimAhead();
  /// The heading, in degrees, that the idle turret last picked.
  float IdleRotation() const { return idleRotation; }

  // Targets
  std::string enemyTag, secondaryEnemyTag;
  bool shootSecondaryToo = false;
  float shotRange = 10;
  /// Looks for a new target in the zone on every so manyth frame; 0 for never.
  int StayTestFrameInterval = 1;
  /// What the line of sight can meet, targets included.
  LayerMask obstaclesLayerMask;
  bool ignoreRaycast = false;

  // Aiming
  Ref<SceneObject> turretPivot, turretHead;
  /// The share of the remaining turn that is made in a second.
  float turnSpeed = 5;
  float errorAmount = 0.5f;
  /// Leads a target that is moved by its body's velocity; needs `projectile`.
  bool aimAhead = true;
  bool allowTiltingForward = false;
  /// Seconds between new idle headings; 0 for none.
  float noTargetRandomMovementInterval = 0;
  // In degrees, with up negative. A pair of zeros is no limit.
  float minVerticalAngle = -30, maxVerticalAngle = 70;
  float minHorizontalAngle = 0, maxHorizontalAngle = 0;

  // Firing
  /// Seconds between shots. A turret with "Gun" in its name has a rate of its own.
  float rateOfFire = 500;
  /// Gun mode needs four, but fires from the first.
  List<Ref<SceneObject>> muzzlePositions;
  bool checkIfAudioEnded = false;
  bool useAmmo = true;
  float ammo = 1000, clipSize = 100, reloadTime = 0;

  // The kinds of attack. `isProjectile` with `isGun` fires `bullet`, and never uses ammunition.
  bool isRaycast = false, isProjectile = false, isMelee = false;
  bool isLine = false, isLineContinuous = false, isParticle = false;
  bool isGun = false;
  Ref<PoolItem> bullet;
  Ref<SceneObject> projectile, hitSpark, muzzleFlash;
  List<Ref<Line>> lines;
  List<Ref<ParticleSystem>> particles;
  /// The particles use no ammunition.
  bool visualParticle = false;
  float damageAmount = 3;
  std::string customScriptToSendMsgTo;
  /// Keeps the spare projectiles and effects outside the turret.
  bool mobileTurret = false;

  // Control by the player
  bool topDownPlayerControl = false, firstPersonPlayerControl = false;
  Ref<Camera> playerCamera;
  bool useCameraForRaycastAttack = false;
  /// "Fire1" is a finger or the left mouse button, and "Fire2" the right one.
  std::string fireButton = "Fire1", aimButton = "Fire2";
  bool fireOnPress = true, fireOnRelease = false, fireOnHold = false, fireOnSight = false;
  bool canAimBeforeFireTime = true;
  /// Slides to the local `aimPosition` while the player aims.
  Ref<SceneObject> aimObject;
  Vec3 aimPosition;
  float aimSpeed = 0.3f, aimErrorReduction = 0.05f;

  Ref<SceneObject> turretUpgrade, upgradeEffect;
  float turretUpgradeCost = 100, turretSellValue = 50;

  // Animators, and the trigger that each list is sent. `recoil` has one for each muzzle.
  Animators recoil, reload, fireOnPressAnim, fireOnReleaseAnim, fireOnHoldAnim, aimAnim, onStart, onShutdown;
  std::string recoilTrigger = "Shoot", reloadTrigger = "Reload", fireOnPressTrigger = "FirePress",
              fireOnReleaseTrigger = "FireRelease", fireOnHoldTrigger = "FireHold", aimTrigger = "Aim",
              onStartTrigger = "Start", onShutdownTrigger = "Shutdown";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static void Trigger(const Animators& animators, const std::string& trigger);

  bool IsEnemy(const SceneObject& object) const;
  bool IsSurelyEnemy(const SceneObject& object) const;
  void DetectTarget(Ref<SceneObject> object);
  void DropLostTarget();
  Routine PickIdleHeadings();
  void TrackTarget();
  void TurnTowards(Vec3 point);
  void Turn(Quat pivotRotation, Quat headRotation);
  void LookAlongBarrel();

  // Gunvard_TurretAttacks.cpp
  void MakePools();
  /// How many projectiles the turret keeps ready.
  float ProjectileFlights() const;
  void Fire();
  void FireBullet();
  /// False when a pool had no flash or spark to give.
  bool FireRay();
  /// False when the shot ends with it.
  bool FireProjectile();
  void StrikeInMelee();
  Routine FireShock();
  void FireBeam();
  void FireParticles();
  void CeaseLastingAttacks();
  void ShowLines(Vec3 end);
  void HideLines();
  void SetEmitting(bool emitting);
  void PickBarrel();
  bool ShowFlash();
  bool ShowSpark(Vec3 point);
  SceneObject& Barrel() const;
  Ref<SceneObject> Victim() const;
  void SpendAmmo(float rounds);
  void Reload();

  // Gunvard_TurretControl.cpp
  bool IsPlayerControlled() const { return topDownPlayerControl || firstPersonPlayerControl; }
  void FollowPlayer();
  Vec3 PlayerAimPoint();
  void ReadFireButton();
  void ReadAimButton();

  Ref<SceneObject> target;
  /// What the head last looked at.
  CastHit m_Sight;
  bool canShoot = false;
  float nextFireTime = 0;
  float aimError = 0;
  /// The aim error at the start, before the player's aiming narrowed it.
  float aimErrorKeeper = 0;
  float idleRotation = 0;
  Vec3 estPos;
  /// The last target that could not be led, such as a flare, which is told of once.
  Ref<SceneObject> m_UnledTarget;
  int randBarrel = 0;
  float fullClipSize = 0;
  bool reloading = false;

  Ref<AudioSource> fireSound;
  Ref<Pool> m_BulletPool;
  Gunvard_ObjectPooler projectilePool, muzzlePool, sparkPool;
  Ref<SceneObject> m_BeamSpark;

  /// Pitch and heading in the first-person mode.
  Vec2 m_PlayerLook;
  Vec3 m_AimRestPosition;
  bool m_FireHeld = false;
};

}  // namespace zelmar
