#pragma once

#include "ai/states/AIFighterFSMState.h"
#include "engine/core/Ref.h"

namespace zelmar {

class AIFighterFlightSystem;
class AIFighterSensorSystem;

/// Brakes and makes for the point that the sensors chose when the danger appeared.
class AIFighterAvoidHitState : public AIFighterFSMState {
 public:
  using AIFighterFSMState::AIFighterFSMState;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  // The pilot's systems, taken on entry and dropped on exit.
  Ref<AIFighterFlightSystem> m_AIFighterFlightSystem;
  Ref<AIFighterSensorSystem> m_AIFighterSensorSystem;
  /// Chosen by the sensors on entry, and kept for the whole stay.
  Vec3 m_AvoidHitUnitPos;
};

}  // namespace zelmar
