/*
 * Chooses a point for the jet from the patrol mode: the route's lead, or a point on the beat,
 * which is the battle area or a circle round the spawner. Entry copies what the pilot offers and
 * picks the first point; each update then checks whether the jet has strayed and picks a new one
 * if so. HasBeat must hold before the other beat methods run, since they dereference the area or
 * the spawner unchecked.
 */
#include "ai/states/AIFighterPatrolState.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/routes/RouteProgressTracker.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {
namespace {
constexpr float kHeightWithoutSpawner = 2000;
}

void AIFighterPatrolState::OnEnter() {
  m_AIFighterFlightSystem = m_AIFighterCenterControlSystem.AIFighterFlightSystem;
  m_RouteProgressTracker = m_AIFighterCenterControlSystem.RouteProgressTracker;
  m_AIFighterSpawner = m_AIFighterCenterControlSystem.AIFighterSpawner;
  m_EnvironmentAreaSettings = m_AIFighterCenterControlSystem.environmentAreaSettings;
  m_MaxDistanceFromSpawner = m_AIFighterCenterControlSystem.patrolAroundSpawner_MaxDistance;
  const bool followsRoute = m_AIFighterCenterControlSystem.patrolMode == AIPatrolMode::FollowTheRoute;
  // The tracker belongs to the pilot and runs only while a route is followed; resetting it first
  // makes each patrol start the route afresh.
  if (const auto tracker = m_RouteProgressTracker) {
    if (followsRoute) tracker->ResetVariables();
    tracker->IsActive = followsRoute;
  }
  if (followsRoute) return;
  m_RandomPosition_Lock = false;
  // Needs the spawner, area and distance taken above.
  if (HasBeat()) m_TargetPosition = PickPointOnBeat();
}

void AIFighterPatrolState::OnUpdate() {
  const auto flight = m_AIFighterFlightSystem;
  if (!flight) return;
  if (m_AIFighterCenterControlSystem.patrolMode == AIPatrolMode::FollowTheRoute && m_RouteProgressTracker) {
    // Without a lead to follow, the update falls through to the beat.
    if (const auto lead = m_RouteProgressTracker->FollowTarget()) return FlyTo(lead->Position(), kCruise);
  }
  if (!HasBeat()) return flight->FlightSystemInterface(true);

  const bool strayed = !IsOnBeat();
  // Picks once per excursion. The first frame outside draws a point and sets the lock, later
  // frames outside keep that point, and coming back inside clears the lock but not the point.
  // Without the lock the jet would get a new random heading each frame.
  if (strayed && !m_RandomPosition_Lock) m_TargetPosition = PickPointOnBeat();
  m_RandomPosition_Lock = strayed;
  // A jet that may not climb or pitch gets a point at its own present height, set again each
  // frame.
  if (!flight->_isVerticalMovementAllowed || !flight->_isPitchAllowed)
    m_TargetPosition.y = Jet().Position().y;
  FlyTo(m_TargetPosition, kCruise);
}

void AIFighterPatrolState::OnExit() {
  m_AIFighterFlightSystem = {};
  if (m_RouteProgressTracker) m_RouteProgressTracker->IsActive = false;
  m_RouteProgressTracker = {};
  m_EnvironmentAreaSettings = {};
  m_AIFighterSpawner = {};
  m_MaxDistanceFromSpawner = 0;
  m_RandomPosition_Lock = false;
  m_TargetPosition = {};
}

bool AIFighterPatrolState::PatrolsBattleArea() const {
  return m_AIFighterCenterControlSystem.patrolMode == AIPatrolMode::InValidBattleArea;
}

bool AIFighterPatrolState::HasBeat() const {
  return PatrolsBattleArea() ? bool(m_EnvironmentAreaSettings) : bool(m_AIFighterSpawner);
}

bool AIFighterPatrolState::IsOnBeat() const {
  if (PatrolsBattleArea()) return m_EnvironmentAreaSettings->Contains(Jet().Position());
  const Vec3 offset = Jet().Position() - m_AIFighterSpawner->Owner().Position();
  // Height is left out, so the beat is an upright cylinder whose rim still counts as inside.
  return Length(ProjectOnPlane(offset, kUp)) <= m_MaxDistanceFromSpawner;
}

Vec3 AIFighterPatrolState::PickPointOnBeat() const {
  return PatrolsBattleArea() ? PickEdgeOfBattleArea() : PickPointAroundSpawner();
}

// The middle of an edge, or now and then the centre.
Vec3 AIFighterPatrolState::PickEdgeOfBattleArea() const {
  const EnvironmentAreaSettings& area = *m_EnvironmentAreaSettings;
  const int across = Random().Range(-1, 2);
  // Only one of the two can differ from 0, so a corner is never chosen. With a width of 4000,
  // across = 1 gives x = 2000 and z = 0.
  const int along = across == 0 ? Random().Range(-1, 2) : 0;
  const float height = m_AIFighterSpawner ? m_AIFighterSpawner->Owner().Position().y : kHeightWithoutSpawner;
  return area.Owner().ToWorldPoint(
      {area.validBattleAreaWidth / 2 * across, height, area.validBattleAreaLength / 2 * along});
}

Vec3 AIFighterPatrolState::PickPointAroundSpawner() const {
  // The point lies on the rim, level with the spawner: bearing 0 puts it the full distance away
  // along x.
  const float bearing = Random().Range(0.0f, 2 * kPi);
  return m_AIFighterSpawner->Owner().Position() +
         Vec3(std::cos(bearing), 0, std::sin(bearing)) * m_MaxDistanceFromSpawner;
}

}  // namespace zelmar
