#pragma once

#include "ai/states/AIFighterFSMState.h"
#include "engine/core/Ref.h"

namespace zelmar {

class AIFighterFlightSystem;
class AIFighterSpawner;
class EnvironmentAreaSettings;
class RouteProgressTracker;

/// Follows the route, or crosses the ground that it guards and turns back each time it strays outside.
class AIFighterPatrolState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  // Its beat is the battle area or, in any other mode, a circle round its spawner.
  bool PatrolsBattleArea() const;
  bool HasBeat() const;
  bool IsOnBeat() const;
  Vec3 PickPointOnBeat() const;
  Vec3 PickEdgeOfBattleArea() const;
  Vec3 PickPointAroundSpawner() const;

  // The pilot's systems and beat, taken on entry and dropped on exit.
  Ref<AIFighterFlightSystem> m_AIFighterFlightSystem;
  Ref<RouteProgressTracker> m_RouteProgressTracker;
  Ref<EnvironmentAreaSettings> m_EnvironmentAreaSettings;
  Ref<AIFighterSpawner> m_AIFighterSpawner;
  float m_MaxDistanceFromSpawner = 0;
  /// It has strayed, and has chosen where to return to.
  bool m_RandomPosition_Lock = false;
  Vec3 m_TargetPosition;
};

}  // namespace zelmar
