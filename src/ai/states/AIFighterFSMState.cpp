/*
 * Turns the states' wishes into orders for the pilot's flight system. That system is fetched from
 * the pilot at each call, so a state can steer without holding it.
 */
#include "ai/states/AIFighterFSMState.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
constexpr Vec3 kTail(0, 0, -10);
}

SceneObject& AIFighterFSMState::Jet() const { return m_AIFighterCenterControlSystem.Owner(); }

void AIFighterFSMState::FlyTo(Vec3 point, float throttle, Agility agility) const {
  if (!m_AIFighterCenterControlSystem.AIFighterFlightSystem) return;
  m_AIFighterCenterControlSystem.AIFighterFlightSystem->FlightSystemInterface(
      {.throttleControl = throttle,
       .rollRotationControl = agility.rollAndPitch,
       .pitchRotationControl = agility.rollAndPitch,
       .finalRotationControl = agility.final,
       .flightTargetPos = point});
}

void AIFighterFSMState::FlyOnTailOf(const SceneObject& target, float throttle) const {
  // The point is in the target's own space, so it swings round as the target turns. The default
  // agility applies: 1 for roll and pitch, 0.3 for the final turn.
  FlyTo(target.ToWorldPoint(kTail), throttle);
}

}  // namespace zelmar
