#pragma once

#include "ai/fsm/FSMTransition.h"

namespace zelmar {

class AIFighterCenterControlSystem;

/// A question about a fighter's systems, asked afresh at each check.
class AIFighterTransitionCondition : public IFSMTransitionCondition {
 public:
  using Question = bool (*)(const AIFighterCenterControlSystem&);

  AIFighterTransitionCondition(const AIFighterCenterControlSystem& pilot, Question question)
      : m_Pilot(pilot), m_Question(question) {}

  bool CheckCondition() const override { return m_Question(m_Pilot); }

 private:
  const AIFighterCenterControlSystem& m_Pilot;
  Question m_Question;
};

// A unit without an aim system neither avoids, evades nor hunts: it patrols until it dies.
bool AIFighterAnyToAvoidHitCondition(const AIFighterCenterControlSystem& pilot);
bool AIFighterAvoidHitUnitToPatrolCondition(const AIFighterCenterControlSystem& pilot);
bool AIFighterAnyToEvadeCondition(const AIFighterCenterControlSystem& pilot);
bool AIFighterEvadeToPatrolCondition(const AIFighterCenterControlSystem& pilot);
bool AIFighterAnyToDieCondition(const AIFighterCenterControlSystem& pilot);
inline bool AIFighterDieToExitCondition(const AIFighterCenterControlSystem& /*pilot*/) { return false; }

bool HasTargetOutOfRange(const AIFighterCenterControlSystem& pilot);
bool HasTargetInRange(const AIFighterCenterControlSystem& pilot);
bool HasNoTarget(const AIFighterCenterControlSystem& pilot);
inline constexpr auto AIFighterPatrolToChaseCondition = HasTargetOutOfRange;
inline constexpr auto AIFighterPatrolToAttackCondition = HasTargetInRange;
inline constexpr auto AIFighterChaseToAttackCondition = HasTargetInRange;
inline constexpr auto AIFighterChaseToPatrolCondition = HasNoTarget;
inline constexpr auto AIFighterAttackToChaseCondition = HasTargetOutOfRange;
inline constexpr auto AIFighterAttackToPatrolCondition = HasNoTarget;

}  // namespace zelmar
