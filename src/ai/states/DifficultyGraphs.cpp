#include "ai/states/DifficultyGraphs.h"

#include "ai/states/AIFighterAttackState.h"
#include "ai/states/AIFighterAvoidHitState.h"
#include "ai/states/AIFighterChaseState.h"
#include "ai/states/AIFighterConditions.h"
#include "ai/states/AIFighterDieState.h"
#include "ai/states/AIFighterEvadeState.h"
#include "ai/states/AIFighterPatrolState.h"

namespace zelmar {

std::unique_ptr<FiniteStateMachine> CreateFighterMachine(AIFighterCenterControlSystem& pilot,
                                                         AIDifficultyMode difficulty) {
  const bool hunts = difficulty != AIDifficultyMode::Easy;
  const bool evades = hunts && difficulty != AIDifficultyMode::Medium;

  auto machine = std::make_unique<FiniteStateMachine>();
  FSMState* patrol = machine->CreateState<AIFighterPatrolState>(pilot);
  FSMState* chase = hunts ? machine->CreateState<AIFighterChaseState>(pilot) : nullptr;
  FSMState* attack = hunts ? machine->CreateState<AIFighterAttackState>(pilot) : nullptr;
  FSMState* evade = evades ? machine->CreateState<AIFighterEvadeState>(pilot) : nullptr;
  FSMState* avoidHit = machine->CreateState<AIFighterAvoidHitState>(pilot);
  FSMState* die = machine->CreateState<AIFighterDieState>(pilot);

  using Question = AIFighterTransitionCondition::Question;
  const auto when = [&pilot](Question question) -> FSMConditions {
    return {std::make_shared<AIFighterTransitionCondition>(pilot, question)};
  };
  const auto link = [&](FSMState* from, FSMState* to, Question question) {
    machine->CreateFSMStateToAnotherFSMStateTransition(from, to, when(question));
  };

  // The earlier a transition comes, the higher its rank: so dying waits a frame for anything else.
  if (hunts) {
    link(patrol, chase, AIFighterPatrolToChaseCondition);
    link(patrol, attack, AIFighterPatrolToAttackCondition);
    link(chase, attack, AIFighterChaseToAttackCondition);
    link(chase, patrol, AIFighterChaseToPatrolCondition);
    link(attack, chase, AIFighterAttackToChaseCondition);
    link(attack, patrol, AIFighterAttackToPatrolCondition);
  }
  link(avoidHit, patrol, AIFighterAvoidHitUnitToPatrolCondition);
  machine->CreateAnyFSMStateToFSMStateTransition(avoidHit, {die}, when(AIFighterAnyToAvoidHitCondition));
  if (evades) {
    link(evade, patrol, AIFighterEvadeToPatrolCondition);
    machine->CreateAnyFSMStateToFSMStateTransition(evade, {avoidHit, die},
                                                   when(AIFighterAnyToEvadeCondition));
  }
  machine->CreateAnyFSMStateToFSMStateTransition(die, when(AIFighterAnyToDieCondition));

  machine->SetDefaultState(patrol);
  machine->SetEndState(die, when(AIFighterDieToExitCondition));
  machine->OnInitialize();
  return machine;
}

}  // namespace zelmar
