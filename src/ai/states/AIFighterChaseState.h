#pragma once

#include "ai/states/AIFighterFSMState.h"

namespace zelmar {

/// Closes at full throttle on a target that is in sight but out of range.
class AIFighterChaseState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnUpdate() override;
};

}  // namespace zelmar
