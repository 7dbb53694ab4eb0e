#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/math/Rotation.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "framework/calls/StaticMethods.h"

namespace zelmar {

class AIFighterAimSystem;
class AIFighterCenterControlSystem;
class AIFighterFlightSystem;
class AIFighterLifeSystem;
class AIFighterMachineGunSystem;
class AIFighterMissileSystem;
class AIFighterSensorSystem;
class Collider;
class RigidBody;
class RouteProgressTracker;

/// Turns a computer jet into a falling wreck that nothing aims at, and back into a fighter.
class NpcHandler : public Component {
 public:
  struct ClsScripts {
    static void Describe(TypeInfo<ClsScripts>& type);

    Ref<AIFighterCenterControlSystem> FighterCenterControlSystem;
    Ref<AIFighterFlightSystem> FighterFlightSystem;
    Ref<AIFighterAimSystem> FighterAimSystem;
    Ref<AIFighterMachineGunSystem> FighterMachineGunSystem;
    Ref<AIFighterMissileSystem> FighterMissileSystem;
    Ref<AIFighterSensorSystem> FighterSensorSystem;
    Ref<AIFighterLifeSystem> FighterLifeSystem;
    Ref<zelmar::RouteProgressTracker> RouteProgressTracker;
  };

  struct ClsEvents {
    static void Describe(TypeInfo<ClsEvents>& type);

    Event<> _onEnable, _onDisable, _onDestroy;
  };

  static void Describe(TypeInfo<NpcHandler>& type);

  const std::string& NpcName() const { return _npcName; }
  std::string GetName() const { return Name(); }
  std::string GetTag() const;

  void EnableNpc();
  void DisableNpc();
  void PlayDeathSequence();
  /// Tags the jet "Destroyed" and switches its weapons and sensors off.
  void DestroyNpc();
  /// Only moves and activates it: a wreck stays a wreck.
  void ResetToStartPoint();

  /// Fills `Scripts` from the object's own components.
  void FillScriptsCls();
  void CacheInitialSettings();
  /// Ends a fall.
  void ResetPhysics() { SetFalling(false); }
  void ToggleCollidersState(bool isOn);
  // Kept for wiring that older units may still carry; they do nothing.
  void ResetNpc() {}
  void zOnEnable() {}

  /// What a spawner calls the jet; empty keeps the template's name.
  std::string _npcName = "Enemy";
  /// The part that spins in a fall.
  Ref<SceneObject> _mainHolder;
  ClsScripts Scripts;
  ClsEvents _events;
  // Both are found when unset.
  Ref<RigidBody> _rigidbody;
  List<Ref<Collider>> _colliders;
  /// The tag that it has when alive: its tag at the start, unless data gives one.
  std::string _prevTag;

  /// The pitch that a wreck noses down to, the seconds that this takes, and the seconds for each spin.
  float _fallingXAxis = 70, _fallingNoseDiveLerpDuration = 3, _fallingRotationLerpDuration = 1;

 private:
  void OnStart() override { Initialize(); }

  void Initialize();
  void SetSystemsEnabled(bool enabled);
  void SetFalling(bool falling);

  bool _isInitialized = false;
  /// The body's damping and velocities when it is not falling.
  FallSettings m_InFlight;
  Vec3 _startPosition;
  Quat _startRotation;
};

}  // namespace zelmar
