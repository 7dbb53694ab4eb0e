/*
 * Answers the questions behind the graph's transitions straight from the pilot's systems and
 * stores nothing. The three target questions exclude one another: at any moment there is no
 * target, one in range or one out of range.
 */
#include "ai/states/AIFighterConditions.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"
#include "ai/units/AIFighterLifeSystem.h"

namespace zelmar {

bool SensesObstacleWithAim(const AIFighterCenterControlSystem& pilot) {
  return pilot.AIFighterAimSystem && pilot.AIFighterSensorSystem->SensesObstacle();
}

bool SensesNoObstacle(const AIFighterCenterControlSystem& pilot) {
  return !pilot.AIFighterSensorSystem->SensesObstacle();
}

bool SensesPursuerWithAim(const AIFighterCenterControlSystem& pilot) {
  return pilot.AIFighterAimSystem && pilot.AIFighterSensorSystem->SensesPursuer();
}

bool SensesNoPursuer(const AIFighterCenterControlSystem& pilot) {
  return !pilot.AIFighterSensorSystem->SensesPursuer();
}

bool HasNoLifeLeft(const AIFighterCenterControlSystem& pilot) {
  return pilot.AIFighterLifeSystem->LifeCurrent() <= 0;
}

bool HasTargetOutOfRange(const AIFighterCenterControlSystem& pilot) {
  // HasTargetInRange is false without a target too, so its negation alone would also pass when
  // there is nothing to chase.
  return !HasNoTarget(pilot) && !HasTargetInRange(pilot);
}

bool HasTargetInRange(const AIFighterCenterControlSystem& pilot) {
  return !HasNoTarget(pilot) && pilot.AIFighterAimSystem->singleTargetStateInfo.isTargetInMissileAttackRange;
}

bool HasNoTarget(const AIFighterCenterControlSystem& pilot) {
  // The null check must come first; a unit without an aim system counts as having no target.
  return !pilot.AIFighterAimSystem || !pilot.AIFighterAimSystem->Target();
}

}  // namespace zelmar
