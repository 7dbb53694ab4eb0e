/*
 * Flies under brakes to one escape point, read from the sensors on entry and held until exit, so
 * later sensor readings change only how sharply the jet turns, not where it goes.
 */
#include "ai/states/AIFighterAvoidHitState.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"

namespace zelmar {
namespace {
constexpr float kUrgentAgility = 2;
}

void AIFighterAvoidHitState::OnEnter() {
  m_AIFighterFlightSystem = m_AIFighterCenterControlSystem.AIFighterFlightSystem;
  m_AIFighterSensorSystem = m_AIFighterCenterControlSystem.AIFighterSensorSystem;
  m_AvoidHitUnitPos = m_AIFighterSensorSystem->GetAvoidHitPos();
}

void AIFighterAvoidHitState::OnUpdate() {
  const AIFighterSensorSystem& sensor = *m_AIFighterSensorSystem;
  const bool urgent = sensor.WillHitGround || sensor.IsHitSomething;
  // An urgent warning doubles the roll and pitch factor from 1 to 2; the final turn uses 1 instead
  // of the default 0.3.
  FlyTo(m_AvoidHitUnitPos, kBrake, {.rollAndPitch = urgent ? kUrgentAgility : 1, .final = 1});
}

void AIFighterAvoidHitState::OnExit() {
  m_AIFighterSensorSystem->ForgetObstacles();
  m_AIFighterFlightSystem = {};
  m_AIFighterSensorSystem = {};
  m_AvoidHitUnitPos = {};
}

}  // namespace zelmar
