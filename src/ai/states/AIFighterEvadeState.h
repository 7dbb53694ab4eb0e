#pragma once

#include "ai/states/AIFighterFSMState.h"

namespace zelmar {

/// Shakes off a pursuer with turns to either side and short straight runs between them.
class AIFighterEvadeState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  /// Seconds of each turn, and of each straight run between turns.
  float m_ChangeDirectionInterval = 2;
  float m_NotChangeDirectionInterval = 1;

 private:
  /// The length of the present turn or run.
  float m_ChangeDirectionCurrentInterval = 0;
  /// Turning, rather than running straight.
  bool m_ChangeDirection = true;
  /// When the present turn or run began.
  float m_ChangeDirectionTimer = 0;
  bool m_IsDirectionRight = false;
};

}  // namespace zelmar
