#pragma once

#include "ai/fsm/FSMTransition.h"

namespace zelmar {

class AIFighterCenterControlSystem;

/// A question about a fighter's systems, asked afresh at each check. Messages name it by its class.
class AIFighterTransitionCondition : public IFSMTransitionCondition {
 public:
  explicit AIFighterTransitionCondition(const AIFighterCenterControlSystem& pilot)
      : m_AIFighterCenterControlSystem(pilot) {}

  bool CheckCondition() const override { return false; }

 protected:
  const AIFighterCenterControlSystem& m_AIFighterCenterControlSystem;
};

/// One condition of the fighters' graphs: the class only names it, `Passes` answers.
template <bool (*Passes)(const AIFighterCenterControlSystem&)>
class AIFighterCondition : public AIFighterTransitionCondition {
 public:
  using AIFighterTransitionCondition::AIFighterTransitionCondition;
  bool CheckCondition() const override { return Passes(m_AIFighterCenterControlSystem); }
};

// A unit without an aim system neither avoids, evades nor hunts: it patrols until it dies.
bool SensesObstacleWithAim(const AIFighterCenterControlSystem& pilot);
bool SensesNoObstacle(const AIFighterCenterControlSystem& pilot);
bool SensesPursuerWithAim(const AIFighterCenterControlSystem& pilot);
bool SensesNoPursuer(const AIFighterCenterControlSystem& pilot);
bool HasNoLifeLeft(const AIFighterCenterControlSystem& pilot);
inline bool Never(const AIFighterCenterControlSystem& /*pilot*/) { return false; }
bool HasTargetOutOfRange(const AIFighterCenterControlSystem& pilot);
bool HasTargetInRange(const AIFighterCenterControlSystem& pilot);
bool HasNoTarget(const AIFighterCenterControlSystem& pilot);

// Each its own class, so that the machine's messages say which condition they mean.
class AIFighterAnyToAvoidHitCondition final : public AIFighterCondition<SensesObstacleWithAim> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterAvoidHitUnitToPatrolCondition final : public AIFighterCondition<SensesNoObstacle> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterAnyToEvadeCondition final : public AIFighterCondition<SensesPursuerWithAim> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterEvadeToPatrolCondition final : public AIFighterCondition<SensesNoPursuer> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterAnyToDieCondition final : public AIFighterCondition<HasNoLifeLeft> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterDieToExitCondition final : public AIFighterCondition<Never> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterPatrolToChaseCondition final : public AIFighterCondition<HasTargetOutOfRange> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterPatrolToAttackCondition final : public AIFighterCondition<HasTargetInRange> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterChaseToAttackCondition final : public AIFighterCondition<HasTargetInRange> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterChaseToPatrolCondition final : public AIFighterCondition<HasNoTarget> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterAttackToChaseCondition final : public AIFighterCondition<HasTargetOutOfRange> {
  using AIFighterCondition::AIFighterCondition;
};
class AIFighterAttackToPatrolCondition final : public AIFighterCondition<HasNoTarget> {
  using AIFighterCondition::AIFighterCondition;
};

}  // namespace zelmar
