#pragma once

#include <memory>

#include "ai/fighter/AIModes.h"
#include "ai/fsm/FiniteStateMachine.h"

namespace zelmar {

class AIFighterCenterControlSystem;

/// A machine, ready to run, with the behaviours of that difficulty.
std::unique_ptr<FiniteStateMachine> CreateFighterMachine(AIFighterCenterControlSystem& pilot,
                                                         AIDifficultyMode difficulty);

}  // namespace zelmar
