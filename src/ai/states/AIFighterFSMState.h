#pragma once

#include "ai/fsm/FSMState.h"
#include "engine/math/Vector.h"

namespace zelmar {

class AIFighterCenterControlSystem;
class SceneObject;

/// One behaviour of a computer fighter. It belongs to the machine of its pilot, who outlives it.
class AIFighterFSMState : public FSMState {
 public:
  explicit AIFighterFSMState(AIFighterCenterControlSystem& pilot) : m_AIFighterCenterControlSystem(pilot) {}

 protected:
  static constexpr float kFullThrottle = 1, kCruise = 0, kBrake = -1;

  /// Factors on the jet's rates of turn.
  struct Agility {
    float rollAndPitch = 1;
    /// For the last few degrees onto the target.
    float final = 0.3f;
  };

  SceneObject& Jet() const;
  // A unit without a flight system ignores these.
  void FlyTo(Vec3 point, float throttle, Agility agility) const;
  void FlyTo(Vec3 point, float throttle) const { FlyTo(point, throttle, {}); }
  void FlyOnTailOf(const SceneObject& target, float throttle) const;

  AIFighterCenterControlSystem& m_AIFighterCenterControlSystem;
};

}  // namespace zelmar
