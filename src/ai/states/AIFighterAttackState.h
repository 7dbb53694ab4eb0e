#pragma once

#include "ai/states/AIFighterFSMState.h"
#include "weapons/VelocityMeter.h"

namespace zelmar {

/// Sits on the target's tail at the best distance, and fires missiles or, while it has none loaded, the gun.
class AIFighterAttackState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  float ThrottleToHoldStation(float distance, float ownSpeed, float targetSpeed) const;
  void UseWeapons(SceneObject& target, float launchInterval);

  VelocityMeter m_OwnMotion, m_TargetMotion;
  /// When the attack began, or the last missile was launched.
  float m_LaunchMissileIntervalTimer = 0;
};

}  // namespace zelmar
