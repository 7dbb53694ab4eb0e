/*
 * Collects the unit's other systems by its object's name, builds a state machine for its
 * difficulty and steps that machine every frame. OnStart builds the first machine and, in a scene
 * with the player's jet, marks the unit as begun; from then on, enabling it or giving it the same
 * difficulty restarts the machine, and a new difficulty builds another. OnFrame uses the machine
 * unchecked, so OnStart has to come first. After each step of the machine, a chased jet's speeds
 * are matched to the player's.
 */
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
      .Field("environmentAreaSettings", &Self::environmentAreaSettings)
      .Field("AIFighterSpawner", &Self::AIFighterSpawner)
      .Field("AIFighterFlightSystem", &Self::AIFighterFlightSystem)
      .Field("AIFighterAimSystem", &Self::AIFighterAimSystem)
      .Field("AIFighterMachineGunSystem", &Self::AIFighterMachineGunSystem)
      .Field("AIFighterMissileSystem", &Self::AIFighterMissileSystem)
      .Field("AIFighterSensorSystem", &Self::AIFighterSensorSystem)
      .Field("AIFighterLifeSystem", &Self::AIFighterLifeSystem)
      .Field("RouteProgressTracker", &Self::RouteProgressTracker)
      .Field("_npcHandler", &Self::_npcHandler)
      .Field("FighterFlightSystem", &Self::FighterFlightSystem)
      .Field("originalCruisingSpeed", &Self::originalCruisingSpeed)
      .Field("showCurrentState", &Self::showCurrentState)
      .Field("currentState", &Self::currentState)
      .ReadOnly("NPCHandler", &Self::NPCHandler)
      .Operation("ResetDifficultyMode", &Self::ResetDifficultyMode)
      .Operation("PlayDeathSequence", &Self::PlayDeathSequence);
}

void AIFighterCenterControlSystem::OnCreate() {
  // The two tests are independent: a name with both "Ally" and "VIP" counts as a fighter and gets
  // aim and weapons.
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
  // A scene without this object leaves the settings as they were.
  if (const auto center = FindObject("EnvironmentCenter")) Take(*center, environmentAreaSettings);
  Take(Owner(), _npcHandler);
}

void AIFighterCenterControlSystem::OnEnable() {
  if (m_HasBeenInit) ResetSettings();
}

// Without the player's jet the unit never counts as begun, and its flight system alone sets its jet's level.
void AIFighterCenterControlSystem::OnStart() {
  // Has to run while m_HasBeenInit is still false: after that ResetSettings restarts a machine
  // instead of building one, and there would be none to restart.
  ResetSettings();
  FighterFlightSystem = FindComponent<zelmar::FighterFlightSystem>();
  if (AIFighterAimSystem) AIFighterAimSystem->hasGroundTarget = hasGroundTagets;
  if (!FighterFlightSystem) return;
  m_HasBeenInit = true;
  if (!AIFighterFlightSystem) return;
  // Called first so that the speed remembered below is that of the jet's level, which is the one
  // to return to after a chase.
  AIFighterFlightSystem->GetJetLevels();
  originalCruisingSpeed = AIFighterFlightSystem->flightCruisingSpeed;
}

void AIFighterCenterControlSystem::OnFrame() {
  // Read before the update, so it names the state that the machine was in as the frame began.
  if (showCurrentState) currentState = m_Machine->OutputCurrentStateName();
  m_Machine->OnUpdate();
  if (FighterFlightSystem && AIFighterFlightSystem) MatchSpeedOfPursuer();
}

void AIFighterCenterControlSystem::ResetSettings() {
  if (m_HasBeenInit) {
    m_Machine->OnRestart();
  } else {
    FSMInitialize();
  }
}

void AIFighterCenterControlSystem::ResetDifficultyMode(AIDifficultyMode mode) {
  difficultyMode = mode;
  if (!m_HasBeenInit) return;
  // Compared with the mode that the machine was built for, as difficultyMode already holds the new
  // one. A machine given from outside is thus restarted if the mode is unchanged, and replaced if
  // it differs.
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
  // Searched for again on every call for as long as none is found.
  if (!_npcHandler) Take(Owner(), _npcHandler);
  return _npcHandler;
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
  if (!isBeingChased || !FighterFlightSystem->Owner().IsActive()) {
    flight.flightCruisingSpeed = originalCruisingSpeed;
    return;
  }
  const float playerSpeed = FighterFlightSystem->Get_Speed_KMPH();
  // With the jet cruising at 600 and the player at 900, cruise and top speed become those of the
  // player's jet, and the present speed jumps to 900 without easing. Later frames compare the
  // player with that new cruising speed.
  if (playerSpeed <= flight.flightCruisingSpeed) return;
  flight.flightCruisingSpeed = FighterFlightSystem->speed_Settings.speedCruising;
  flight.flightMaxSpeed = FighterFlightSystem->speed_Settings.speedMax;
  flight.m_CurrentFlightSpeed = playerSpeed;
}

}  // namespace zelmar
