#pragma once

#include "ai/states/AIFighterFSMState.h"

namespace zelmar {

/// Brakes and makes for the point that the sensors chose when the danger appeared.
class AIFighterAvoidHitState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  Vec3 m_AvoidHitUnitPos;
};

}  // namespace zelmar
