#pragma once

#include "engine/core/List.h"
#include "engine/math/Rotation.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Collider;
class DontGoThroughThings;
class FighterCameraSystem;
class FighterCenterControlSystem;
class FighterDetectValidBattleArea;
class FighterFlightSystem;
class FighterHUDSystem;
class FighterHardwareInputSystem;
class FighterLifeSystem;
class FighterMachineGunSystem;
class FighterMissileSystem;
class FighterMobileInputSystem;
class FighterRadarSystem;
class FighterSateliteSystem;
class FighterSwitcher;
class PlayerSpawnPointsForEnemy;
class PowerUpsHandler;
class RigidBody;
class SO_PowerUp;

/// The mission's way to the player's jet: its systems, its shield, and its death, reset and respawn.
class PlayerHandler : public Component {
 public:
  struct ClsEvents {
    static void Describe(TypeInfo<ClsEvents>& type);

    Event<> _onEnable, _onDisable, _onDestroy, _onReset, _onRespawn;
  };

  struct ClsComponents {
    Ref<RigidBody> Rigidbody;
  };

  struct ClsScripts {
    Ref<zelmar::FighterCenterControlSystem> FighterCenterControlSystem;
    Ref<zelmar::FighterHardwareInputSystem> FighterHardwareInputSystem;
    Ref<zelmar::FighterMobileInputSystem> FighterMobileInputSystem;
    Ref<zelmar::FighterFlightSystem> FighterFlightSystem;
    Ref<zelmar::FighterHUDSystem> FighterHUDSystem;
    Ref<zelmar::FighterCameraSystem> FighterCameraSystem;
    Ref<zelmar::FighterMachineGunSystem> FighterMachineGunSystem;
    Ref<zelmar::FighterMissileSystem> FighterMissileSystem;
    Ref<zelmar::FighterRadarSystem> FighterRadarSystem;
    Ref<zelmar::FighterSateliteSystem> FighterSateliteSystem;
    Ref<zelmar::FighterDetectValidBattleArea> FighterDetectValidBattleArea;
    Ref<zelmar::FighterLifeSystem> FighterLifeSystem;
    Ref<zelmar::DontGoThroughThings> DontGoThroughThings;
    Ref<zelmar::FighterSwitcher> FighterSwitcher;
    Ref<zelmar::PlayerSpawnPointsForEnemy> PlayerSpawnPointsForEnemy;
    Ref<zelmar::PowerUpsHandler> PowerUpsHandler;
  };

  static void Describe(TypeInfo<PlayerHandler>& type);

  /// Finds `Components` and `Scripts` on the jet, and its colliders if none are listed.
  void FillVariables();
  void Initialize();
  void EnablePlayer();
  void DisablePlayer();
  void DestroyGo() { _events._onDestroy.Invoke(); }

  /// Puts the jet and every unit back where they began.
  void ResetFnc();
  void ResetToStartPoint();
  void ResetNPCs();
  void ResetPhysics() { ToggleRigidbodyFallSequence(false); }
  void RespawnPlayer();
  /// The jet falls for a few seconds, blows up and is switched off.
  void PlayDeathSequence();
  /// Sets the jet down elsewhere without its hitting what lies between.
  void Teleport(Vec3 position, Quat rotation);
  /// The present pose becomes the one that resets return to.
  void SavePlayerStartPosRot();

  void ToggleCollidersState(bool enabled);
  void SetupColliders(List<Ref<Collider>> colliders) { _colliders = std::move(colliders); }

  void PowerUp(Ref<SO_PowerUp> item);
  void ShieldHit(Vec3 point);
  void ShieldCollected(bool collected) { _isInvincible = collected; }
  bool IsInvincible() const { return _isInvincible; }
  /// Up to this level, counted from 0, leaving the battle area resets the player instead of failing.
  int EasyModeTillLevelIndex() const { return _easyModeTillLevelIndex; }

  static inline Ref<PlayerHandler> Instance;

  // Filled at creation.
  ClsComponents Components;
  ClsScripts Scripts;

  Ref<SceneObject> JetModel;
  List<Ref<Collider>> _colliders;
  ClsEvents _events;
  int _easyModeTillLevelIndex = 4;
  /// The pitch of the crash fall, the seconds to reach it, and those of each spin.
  float _fallingXAxis = 70;
  float _fallingNoseDiveLerpDuration = 3;
  float _fallingRotationLerpDuration = 1;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Explode();
  void ToggleRigidbodyFallSequence(bool falling);

  bool _isInitialized = false;
  bool _isInvincible = false;
  /// The end of the crash fall.
  RoutineHandle m_Explosion;
  Vec3 _startPosition;
  Quat _startRotation;
  // The body as it was before any fall.
  bool _isAffectedByGravity = false;
  float _initialLinearDamping = 0;
  float _initialAngularDamping = 0;
  Vec3 _initialLinearVelocity;
  Vec3 _initialAngularVelocity;
};

}  // namespace zelmar
