#pragma once

#include "ai/states/AIFighterFSMState.h"
#include "engine/core/Ref.h"

namespace zelmar {

class AIFighterAimSystem;
class AIFighterFlightSystem;

/// Closes at full throttle on a target that is in sight but out of range.
class AIFighterChaseState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  // The pilot's systems, taken on entry and dropped on exit.
  Ref<AIFighterFlightSystem> m_AIFighterFlightSystem;
  Ref<AIFighterAimSystem> m_AIFighterAimSystem;
};

}  // namespace zelmar
