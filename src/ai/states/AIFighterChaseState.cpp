/*
 * Asks the aim system for its target on each update and steers for a point behind it; without a
 * target it gives no order and leaves the change of state to the transitions.
 */
#include "ai/states/AIFighterChaseState.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void AIFighterChaseState::OnEnter() {
  m_AIFighterFlightSystem = m_AIFighterCenterControlSystem.AIFighterFlightSystem;
  m_AIFighterAimSystem = m_AIFighterCenterControlSystem.AIFighterAimSystem;
}

void AIFighterChaseState::OnUpdate() {
  // Relies on the conditions that lead here, which pass only for a pilot with an aim system.
  if (const auto target = m_AIFighterAimSystem->Target()) FlyOnTailOf(*target, kFullThrottle);
}

void AIFighterChaseState::OnExit() {
  m_AIFighterFlightSystem = {};
  m_AIFighterAimSystem = {};
}

}  // namespace zelmar
