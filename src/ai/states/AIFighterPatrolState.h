#pragma once

#include "ai/states/AIFighterFSMState.h"

namespace zelmar {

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

  Vec3 m_TargetPosition;
  /// It has strayed, and has chosen where to return to.
  bool m_RandomPosition_Lock = false;
};

}  // namespace zelmar
