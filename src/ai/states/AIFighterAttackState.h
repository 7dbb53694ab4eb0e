#pragma once

#include "ai/states/AIFighterFSMState.h"
#include "engine/core/Ref.h"

namespace zelmar {

class AIFighterAimSystem;
class AIFighterFlightSystem;
class AIFighterMachineGunSystem;
class AIFighterMissileSystem;

/// Sits on the target's tail at the best distance, and fires missiles or, while it has none loaded, the gun.
class AIFighterAttackState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  float ThrottleToHoldStation(float distance, float ownSpeed, float targetSpeed) const;
  void UseWeapons(SceneObject& target);

  // The pilot's systems, taken on entry and dropped on exit.
  Ref<AIFighterFlightSystem> m_AIFighterFlightSystem;
  Ref<AIFighterAimSystem> m_AIFighterAimSystem;
  Ref<AIFighterMachineGunSystem> m_AIFighterMachineGunSystem;
  Ref<AIFighterMissileSystem> m_AIFighterMissileSystem;
  /// The gun was told to fire this frame.
  bool m_OpenFire = false;
  /// Seconds between missiles, longer while the target is beyond attack range.
  float m_LaunchMissileInterval = 0;
  /// When the attack began, or the last missile was launched.
  float m_LaunchMissileIntervalTimer = 0;
  /// The first mount found loaded.
  int m_MissileCurrentIndex = 0;
  int m_TotalMissileCount = 0;
  // Both jets' velocities, measured from frame to frame.
  Vec3 m_Velocity, m_LastFramePos;
  Vec3 m_AttackTargetVelocity, m_AttackTargetLastFramePos;
};

}  // namespace zelmar
