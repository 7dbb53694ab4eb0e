#pragma once

#include <memory>

#include "ai/fighter/AIModes.h"
#include "ai/fsm/FiniteStateMachine.h"

namespace zelmar {

class AIFighterCenterControlSystem;

// Each fills an empty machine with its difficulty's states and transitions, Patrol first and Die last.
void CreateEasyMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot);
void CreateMediumMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot);
void CreateHardMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot);
void CreateUltimateMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot);

/// A machine, ready to run, with the behaviours of that difficulty.
std::unique_ptr<FiniteStateMachine> CreateFighterMachine(AIFighterCenterControlSystem& pilot,
                                                         AIDifficultyMode difficulty);

}  // namespace zelmar
