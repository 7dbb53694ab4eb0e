#pragma once

#include "flight/animation/FighterAnimationSystem.h"
#include "flight/animation/MovingPart.h"

namespace zelmar {

/// Moves a model's control surfaces with the player's input. Each jet's own class says which it has, and how.
class ControlSurfaces : public FighterAnimationSystem {
 public:
  static void Describe(TypeInfo<ControlSurfaces>& type);

  void WingAnimationInterface(float engineInput, float yawInput, float pitchInput, float rollInput) override;

  MovingPart leftSlat{.maxAngle = 30}, rightSlat{.maxAngle = 30};
  MovingPart leftAileron, rightAileron;
  MovingPart leftFlap{.maxAngle = 20}, rightFlap{.maxAngle = 20};
  MovingPart leftElevator, rightElevator;
  MovingPart leftRudder, rightRudder;
  float wingsAnimationDamping = 10;
  float exhaustsAnimationDamping = 5;

 protected:
  float Throttle() const { return std::max(m_EngineInput, 0.0f); }
  float Brake() const { return std::max(-m_EngineInput, 0.0f); }

  void SwingPair(MovingPart& left, float leftShare, MovingPart& right, float rightShare) const;
  /// The rudders splay to brake.
  void SwingSlatsAndRudders();
  void SwingAileronsAndFlaps(float roll);
  void SwingElevators(float roll);

  float m_EngineInput = 0;
  float m_PitchInput = 0;
  float m_YawInput = 0;
  float m_RollInput = 0;

 private:
  void OnFrame() override { WingAnimationControl(); }

  virtual void WingAnimationControl() = 0;
};

}  // namespace zelmar
