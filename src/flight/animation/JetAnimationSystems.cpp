#include "flight/animation/JetAnimationSystems.h"

#include "engine/math/Scalar.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void F18AnimationSystem::Describe(TypeInfo<F18AnimationSystem>& type) {
  type.Base<ControlSurfaces>()
      .Field("leftExhaustArray", &F18AnimationSystem::leftExhaustArray)
      .Field("rightExhaustArray", &F18AnimationSystem::rightExhaustArray);
}

void F18AnimationSystem::SwingExhausts() {
  leftExhaustArray.Swing(Throttle(), exhaustsAnimationDamping);
  rightExhaustArray.Swing(Throttle(), exhaustsAnimationDamping);
}

void F18AnimationSystem::WingAnimationControl() {
  const float roll = Clamp(m_RollInput, -1, 1);
  SwingSlatsAndRudders();
  SwingAileronsAndFlaps(roll);
  SwingElevators(roll);
  SwingExhausts();
}

void J20AnimationSystem::WingAnimationControl() {
  SwingSlatsAndRudders();
  SwingAileronsAndFlaps(m_RollInput);
  SwingElevators(-m_RollInput);
  SwingExhausts();
}

void F22AnimationSystem::Describe(TypeInfo<F22AnimationSystem>& type) {
  using Self = F22AnimationSystem;
  type.Base<ControlSurfaces>()
      .Field("leftEngineUpExhaust", &Self::leftEngineUpExhaust)
      .Field("rightEngineUpExhaust", &Self::rightEngineUpExhaust)
      .Field("leftEngineDownExhaust", &Self::leftEngineDownExhaust)
      .Field("rightEngineDownExhaust", &Self::rightEngineDownExhaust)
      .Field("leftTailFlameRoot", &Self::leftTailFlameRoot)
      .Field("rightTailFlameRoot", &Self::rightTailFlameRoot);
}

void F22AnimationSystem::WingAnimationControl() {
  SwingSlatsAndRudders();
  SwingAileronsAndFlaps(m_RollInput);
  SwingElevators(m_RollInput);

  const float opening = Throttle() / 2;
  const float pitch = m_PitchInput;
  SwingPair(leftEngineUpExhaust, opening - pitch, rightEngineUpExhaust, opening - pitch);
  SwingPair(leftEngineDownExhaust, -opening - pitch, rightEngineDownExhaust, -opening - pitch);
  SwingPair(leftTailFlameRoot, pitch, rightTailFlameRoot, pitch);
}

void F35AnimationSystem::Describe(TypeInfo<F35AnimationSystem>& type) {
  type.Base<ControlSurfaces>().Field("exhaustArray", &F35AnimationSystem::exhaustArray);
}

void F35AnimationSystem::WingAnimationControl() {
  SwingSlatsAndRudders();
  SwingElevators(m_RollInput);
  const auto flap = [this](float roll) { return Brake() > 0 ? Clamp01(roll + Brake()) : roll; };
  SwingPair(leftFlap, flap(-m_RollInput), rightFlap, flap(m_RollInput));
  exhaustArray.Swing(Throttle(), exhaustsAnimationDamping);
}

}  // namespace zelmar
