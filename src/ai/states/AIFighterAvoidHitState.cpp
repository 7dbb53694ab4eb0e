#include "ai/states/AIFighterAvoidHitState.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"

namespace zelmar {
namespace {
constexpr float kUrgentAgility = 2;
}

void AIFighterAvoidHitState::OnEnter() {
  m_AvoidHitUnitPos = m_Pilot.AIFighterSensorSystem->GetAvoidHitPos();
}

void AIFighterAvoidHitState::OnUpdate() {
  const AIFighterSensorSystem& sensor = *m_Pilot.AIFighterSensorSystem;
  const bool urgent = sensor.WillHitGround || sensor.IsHitSomething;
  FlyTo(m_AvoidHitUnitPos, kBrake, {.rollAndPitch = urgent ? kUrgentAgility : 1, .final = 1});
}

void AIFighterAvoidHitState::OnExit() { m_Pilot.AIFighterSensorSystem->ForgetObstacles(); }

}  // namespace zelmar
