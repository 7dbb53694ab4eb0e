#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ai/fighter/AIModes.h"
#include "ai/fsm/FiniteStateMachine.h"
#include "framework/run/Constants.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

class AIFighterAimSystem;
class AIFighterFlightSystem;
class AIFighterLifeSystem;
class AIFighterMachineGunSystem;
class AIFighterMissileSystem;
class AIFighterSensorSystem;
class AIFighterSpawner;
class EnvironmentAreaSettings;
class FighterFlightSystem;
class NpcHandler;
class RouteProgressTracker;

/// The pilot of a computer-controlled unit: runs the state machine of its difficulty over the unit's systems.
class AIFighterCenterControlSystem : public PoolItem {
 public:
  static void Describe(TypeInfo<AIFighterCenterControlSystem>& type);

  /// Starts the machine over, with another graph if need be.
  void ResetDifficultyMode(AIDifficultyMode mode);
  /// The die state does this; a second call would lose the unit's tag.
  void PlayDeathSequence();

  /// The unit's own handler, looked for the first time it is wanted if none was found at creation.
  Ref<NpcHandler> NPCHandler() const;
  /// The class name of the current state; empty before the unit has started.
  std::string CurrentState() const;
  /// The unit's machine, which the coordinator owns; none before the unit has started. A machine given here
  /// replaces it until the next graph is built, and none leaves it as it is. Code alone deals in machines:
  /// data has no way to write one.
  zelmar::FiniteStateMachine* FiniteStateMachine() const { return m_Machine.get(); }
  void FiniteStateMachine(std::unique_ptr<zelmar::FiniteStateMachine> machine) {
    if (machine) m_Machine = std::move(machine);
  }
  /// Whether the unit has started in a scene with the player's jet; until then it only keeps its difficulty.
  bool HasBeenInit() const { return m_HasBeenInit; }

  AIDifficultyMode difficultyMode = AIDifficultyMode::Easy;
  /// The player holds this fighter locked at close range, and it runs as fast as they do.
  bool isBeingChased = false;
  /// Keeps its target when that passes out of view.
  bool hasGroundTagets = false;

  AIPatrolMode patrolMode = AIPatrolMode::FollowTheRoute;
  Ref<EnvironmentAreaSettings> environmentAreaSettings;
  /// Unset for a unit placed in the scene.
  Ref<zelmar::AIFighterSpawner> AIFighterSpawner;
  float patrolAroundSpawner_MaxDistance = 1000;

  // Seconds from death until a spawned unit counts as killed, until a placed one does, and until either goes.
  float _delayBeforeRagdoll = Constants::DelayBeforeRagdoll;
  float _delayBeforeCountAsKill = Constants::DelayBeforeCountAsKill;
  float _delayBeforeDestroy = Constants::DelayBeforeDestroy;

  // Chosen at creation by the object's name: an "Enemy" or "Ally" has them all, a "C17" or "VIP" neither aim
  // nor weapons, and anything else only sensors and health.
  Ref<zelmar::AIFighterFlightSystem> AIFighterFlightSystem;
  Ref<zelmar::AIFighterAimSystem> AIFighterAimSystem;
  Ref<zelmar::AIFighterMachineGunSystem> AIFighterMachineGunSystem;
  Ref<zelmar::AIFighterMissileSystem> AIFighterMissileSystem;
  Ref<zelmar::AIFighterSensorSystem> AIFighterSensorSystem;
  Ref<zelmar::AIFighterLifeSystem> AIFighterLifeSystem;
  Ref<zelmar::RouteProgressTracker> RouteProgressTracker;
  mutable Ref<NpcHandler> _npcHandler;

  /// The player's jet, found at the start.
  Ref<zelmar::FighterFlightSystem> FighterFlightSystem;
  /// The cruising speed of the jet's level, in km/h, to go back to after a chase.
  float originalCruisingSpeed = 0;

  /// Keeps `currentState` up to date, for watching a fighter think.
  bool showCurrentState = false;
  std::string currentState;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  /// Starts the machine over once the unit has begun; before that, builds it.
  void ResetSettings();
  void FSMInitialize();
  void MatchSpeedOfPursuer();

  std::unique_ptr<zelmar::FiniteStateMachine> m_Machine;
  /// The difficulty that the machine was built for.
  AIDifficultyMode m_Previous_DifficultyMode = AIDifficultyMode::Easy;
  bool m_HasBeenInit = false;
};

}  // namespace zelmar
