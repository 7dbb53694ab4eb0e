#pragma once

#include "ai/states/AIFighterFSMState.h"

namespace zelmar {

/// Blows the unit up, has the kill counted and in the end clears the wreck away. It is never left.
class AIFighterDieState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
};

}  // namespace zelmar
