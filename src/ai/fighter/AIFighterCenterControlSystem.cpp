#include "ai/fighter/AIFighterCenterControlSystem.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/fighter/AIFighterMachineGunSystem.h"
#include "ai/fighter/AIFighterMissileSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"
#include "ai/routes/RouteProgressTracker.h"
#include "ai/spawning/AIFighterSpawner.h"
#include "ai/states/DifficultyGraphs.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "ai/units/NpcHandler.h"
#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "flight/model/FighterFlightSystem.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {
namespace {
/// Before the mission's manager, so that the cruising speed which that writes each frame is the one flown.
constexpr int kOrder = -1;

template <class System>
void Take(const SceneObject& unit, Ref<System>& system) {
  system = unit.GetComponent<System>();
}
}  // namespace

void AIFighterCenterControlSystem::Describe(TypeInfo<AIFighterCenterControlSystem>& type) {
  using Self = AIFighterCenterControlSystem;
  type.Base<PoolItem>()
      .Order(kOrder)
      .Field("difficultyMode", &Self::difficultyMode)
      .Field("isBeingChased", &Self::isBeingChased)
      .Field("hasGroundTagets", &Self::hasGroundTagets)
      .Field("patrolMode", &Self::patrolMode)
      .Field("patrolAroundSpawner_MaxDistance", &Self::patrolAroundSpawner_MaxDistance)
      .Field("_delayBeforeRagdoll", &Self::_delayBeforeRagdoll)
      .Field("_delayBeforeCountAsKill", &Self::_delayBeforeCountAsKill)
      .Field("_delayBeforeDestroy", &Self::_delayBeforeDestroy)
      .ReadOnly("currentState", &Self::CurrentState)
      .Operation("ResetDifficultyMode", &Self::ResetDifficultyMode)
      .Operation("PlayDeathSequence", &Self::PlayDeathSequence);
}

void AIFighterCenterControlSystem::OnCreate() {
  const bool isFighter = Contains(Name(), "Enemy") || Contains(Name(), "Ally");
  const bool isTransport = Contains(Name(), "C17") || Contains(Name(), "VIP");
  Take(Owner(), AIFighterSensorSystem);
  Take(Owner(), AIFighterLifeSystem);
  if (isFighter || isTransport) {
    Take(Owner(), AIFighterFlightSystem);
    Take(Owner(), RouteProgressTracker);
  }
  if (isFighter) {
    Take(Owner(), AIFighterAimSystem);
    Take(Owner(), AIFighterMachineGunSystem);
    Take(Owner(), AIFighterMissileSystem);
  }
  if (isFighter && AIFighterLifeSystem && AIFighterFlightSystem) {
    AIFighterLifeSystem->deathEventFromSelf +=
        {AIFighterFlightSystem.Get(), &zelmar::AIFighterFlightSystem::WingTrailDetach};
  }
  if (const auto center = FindObject("EnvironmentCenter")) Take(*center, environmentAreaSettings);
}

void AIFighterCenterControlSystem::OnEnable() {
  if (m_Machine) m_Machine->OnRestart();
}

void AIFighterCenterControlSystem::OnStart() {
  FSMInitialize();
  m_PlayerFlight = FindComponent<FighterFlightSystem>();
  if (AIFighterAimSystem) AIFighterAimSystem->hasGroundTarget = hasGroundTagets;
  if (!AIFighterFlightSystem) return;
  AIFighterFlightSystem->GetJetLevels();
  originalCruisingSpeed = AIFighterFlightSystem->flightCruisingSpeed;
}

void AIFighterCenterControlSystem::OnFrame() {
  m_Machine->OnUpdate();
  if (m_PlayerFlight && AIFighterFlightSystem) MatchSpeedOfPursuer();
}

void AIFighterCenterControlSystem::ResetDifficultyMode(AIDifficultyMode mode) {
  difficultyMode = mode;
  if (!m_Machine) return;
  if (mode == m_Previous_DifficultyMode) {
    m_Machine->OnRestart();
  } else {
    FSMInitialize();
  }
}

void AIFighterCenterControlSystem::PlayDeathSequence() {
  if (const auto handler = NPCHandler()) handler->PlayDeathSequence();
}

Ref<NpcHandler> AIFighterCenterControlSystem::NPCHandler() const {
  return Owner().GetComponent<NpcHandler>();
}

std::string AIFighterCenterControlSystem::CurrentState() const {
  return m_Machine ? m_Machine->OutputCurrentStateName() : std::string();
}

void AIFighterCenterControlSystem::FSMInitialize() {
  m_Machine = CreateFighterMachine(*this, difficultyMode);
  m_Previous_DifficultyMode = difficultyMode;
}

// The top speed stays as it is after the chase, since the mission may have set it.
void AIFighterCenterControlSystem::MatchSpeedOfPursuer() {
  auto& flight = *AIFighterFlightSystem;
  if (!isBeingChased || !m_PlayerFlight->Owner().IsActive()) {
    flight.flightCruisingSpeed = originalCruisingSpeed;
    return;
  }
  const float playerSpeed = m_PlayerFlight->Get_Speed_KMPH();
  if (playerSpeed <= flight.flightCruisingSpeed) return;
  flight.flightCruisingSpeed = m_PlayerFlight->speed_Settings.speedCruising;
  flight.flightMaxSpeed = m_PlayerFlight->speed_Settings.speedMax;
  flight.m_CurrentFlightSpeed = playerSpeed;
}

}  // namespace zelmar
