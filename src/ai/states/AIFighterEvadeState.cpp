/*
 * Runs a two-phase timer that alternates turns at full throttle with straight runs at cruise, and
 * switches sides before each new turn.
 */
#include "ai/states/AIFighterEvadeState.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
constexpr float DirectionDistance = 10;
}  // namespace

void AIFighterEvadeState::OnEnter() {
  m_ChangeDirection = true;
  m_ChangeDirectionCurrentInterval = m_ChangeDirectionInterval;
  m_ChangeDirectionTimer = Time::Now();
}

void AIFighterEvadeState::OnExit() {
  m_ChangeDirectionCurrentInterval = 0;
  m_ChangeDirectionTimer = 0;
  m_ChangeDirection = true;
  // The side outlasts the stay, so the next evasion opens on the side opposite to the last turn.
  m_IsDirectionRight = !m_IsDirectionRight;
}

void AIFighterEvadeState::OnUpdate() {
  // With the default intervals the jet turns for 2 seconds, runs straight from 2 to 3, then turns
  // the other way from 3 to 5.
  if (Time::Now() - m_ChangeDirectionTimer >= m_ChangeDirectionCurrentInterval) {
    m_ChangeDirection = !m_ChangeDirection;
    m_ChangeDirectionCurrentInterval =
        m_ChangeDirection ? m_ChangeDirectionInterval : m_NotChangeDirectionInterval;
    if (m_ChangeDirection) m_IsDirectionRight = !m_IsDirectionRight;
    m_ChangeDirectionTimer = Time::Now();
  }

  constexpr Agility kSharp{.final = 1};
  const Vec3 ahead = Jet().Forward() * DirectionDistance;
  if (!m_ChangeDirection) return FlyTo(Jet().Position() + ahead, kCruise, kSharp);

  // One side's point lies ahead of the jet and the other's behind it, so a jink alternates with a hard break.
  const Vec3 swerve = Normalized(ahead + Cross(Jet().Forward(), kUp)) * DirectionDistance;
  FlyTo(Jet().Position() + (m_IsDirectionRight ? swerve : -swerve), kFullThrottle, kSharp);
}

}  // namespace zelmar
