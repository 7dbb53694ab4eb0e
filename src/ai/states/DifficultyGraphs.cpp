/*
 * Builds the state machine that decides how a fighter behaves at each difficulty. The modes share
 * one graph builder and differ in two switches, hunting and evading. CreateFighterMachine picks
 * the mode, fills the machine and then initializes it.
 */
#include "ai/states/DifficultyGraphs.h"

#include "ai/states/AIFighterAttackState.h"
#include "ai/states/AIFighterAvoidHitState.h"
#include "ai/states/AIFighterChaseState.h"
#include "ai/states/AIFighterConditions.h"
#include "ai/states/AIFighterDieState.h"
#include "ai/states/AIFighterEvadeState.h"
#include "ai/states/AIFighterPatrolState.h"

namespace zelmar {
namespace {

// Wraps a single condition as the list that a transition takes. The condition keeps a reference to
// the pilot, so the pilot must outlive the machine.
template <class Condition>
FSMConditions When(const AIFighterCenterControlSystem& pilot) {
  return {std::make_shared<Condition>(pilot)};
}

/// The three graphs differ only in whether the fighter hunts and whether it also evades.
void CreateGraph(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot, bool hunts, bool evades) {
  FSMState* patrol = machine.CreateState<AIFighterPatrolState>(pilot);
  // Left null when the fighter does not hunt; the links that use chase and attack sit under the
  // same switch, so no null state is ever linked.
  FSMState* chase = hunts ? machine.CreateState<AIFighterChaseState>(pilot) : nullptr;
  FSMState* attack = hunts ? machine.CreateState<AIFighterAttackState>(pilot) : nullptr;
  FSMState* evade = evades ? machine.CreateState<AIFighterEvadeState>(pilot) : nullptr;
  FSMState* avoidHit = machine.CreateState<AIFighterAvoidHitState>(pilot);
  FSMState* die = machine.CreateState<AIFighterDieState>(pilot);

  const auto link = [&](FSMState* from, FSMState* to, const FSMConditions& conditions) {
    machine.CreateFSMStateToAnotherFSMStateTransition(from, to, conditions);
  };

  // The earlier a transition comes, the higher its rank: so dying waits a frame for anything else.
  if (hunts) {
    link(patrol, chase, When<AIFighterPatrolToChaseCondition>(pilot));
    // A target first seen within range is attacked at once, without passing through the chase.
    link(patrol, attack, When<AIFighterPatrolToAttackCondition>(pilot));
    link(chase, attack, When<AIFighterChaseToAttackCondition>(pilot));
    link(chase, patrol, When<AIFighterChaseToPatrolCondition>(pilot));
    link(attack, chase, When<AIFighterAttackToChaseCondition>(pilot));
    link(attack, patrol, When<AIFighterAttackToPatrolCondition>(pilot));
  }
  // Avoiding ends in patrol, whatever state it interrupted; from there a target still held leads
  // back to chase or attack.
  link(avoidHit, patrol, When<AIFighterAvoidHitUnitToPatrolCondition>(pilot));
  // The list holds the states that this transition does not leave: a dying fighter must not start
  // to dodge.
  machine.CreateAnyFSMStateToFSMStateTransition(avoidHit, {die},
                                                When<AIFighterAnyToAvoidHitCondition>(pilot));
  if (evades) {
    link(evade, patrol, When<AIFighterEvadeToPatrolCondition>(pilot));
    // Avoiding an obstacle is exempt as well, so a pursuer cannot pull the jet out of it.
    machine.CreateAnyFSMStateToFSMStateTransition(evade, {avoidHit, die},
                                                  When<AIFighterAnyToEvadeCondition>(pilot));
  }
  machine.CreateAnyFSMStateToFSMStateTransition(die, When<AIFighterAnyToDieCondition>(pilot));

  machine.SetDefaultState(patrol);
  // The end condition is never true, so the machine stays in the die state once it is there.
  machine.SetEndState(die, When<AIFighterDieToExitCondition>(pilot));
}

}  // namespace

void CreateEasyMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot) {
  // Leaves only patrol, obstacle avoidance and death.
  CreateGraph(machine, pilot, false, false);
}

void CreateMediumMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot) {
  CreateGraph(machine, pilot, true, false);
}

void CreateHardMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot) {
  CreateGraph(machine, pilot, true, true);
}

void CreateUltimateMode(FiniteStateMachine& machine, AIFighterCenterControlSystem& pilot) {
  // The top difficulty has the same graph as Hard, so a change to Hard changes both.
  CreateHardMode(machine, pilot);
}

std::unique_ptr<FiniteStateMachine> CreateFighterMachine(AIFighterCenterControlSystem& pilot,
                                                         AIDifficultyMode difficulty) {
  auto machine = std::make_unique<FiniteStateMachine>();
  switch (difficulty) {
    case AIDifficultyMode::Easy: CreateEasyMode(*machine, pilot); break;
    case AIDifficultyMode::Medium: CreateMediumMode(*machine, pilot); break;
    case AIDifficultyMode::Hard: CreateHardMode(*machine, pilot); break;
    // Takes Ultimate and any value not listed above.
    default: CreateUltimateMode(*machine, pilot); break;
  }
  // Must follow the filling of the graph, which sets the states and the default one.
  machine->OnInitialize();
  return machine;
}

}  // namespace zelmar
