#include "flight/animation/ControlSurfaces.h"

#include "engine/math/Scalar.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void ControlSurfaces::Describe(TypeInfo<ControlSurfaces>& type) {
  using Self = ControlSurfaces;
  type.Base<FighterAnimationSystem>()
      .Field("leftSlat", &Self::leftSlat)
      .Field("rightSlat", &Self::rightSlat)
      .Field("leftAileron", &Self::leftAileron)
      .Field("rightAileron", &Self::rightAileron)
      .Field("leftFlap", &Self::leftFlap)
      .Field("rightFlap", &Self::rightFlap)
      .Field("leftElevator", &Self::leftElevator)
      .Field("rightElevator", &Self::rightElevator)
      .Field("leftRudder", &Self::leftRudder)
      .Field("rightRudder", &Self::rightRudder)
      .Field("wingsAnimationDamping", &Self::wingsAnimationDamping)
      .Field("exhaustsAnimationDamping", &Self::exhaustsAnimationDamping);
}

void ControlSurfaces::WingAnimationInterface(float engineInput, float yawInput, float pitchInput,
                                             float rollInput) {
  m_EngineInput = engineInput;
  m_YawInput = yawInput;
  m_PitchInput = pitchInput;
  m_RollInput = rollInput;
}

void ControlSurfaces::SwingPair(MovingPart& left, float leftShare, MovingPart& right,
                                float rightShare) const {
  left.Swing(leftShare, wingsAnimationDamping);
  right.Swing(rightShare, wingsAnimationDamping);
}

void ControlSurfaces::SwingSlatsAndRudders() {
  const float slats = -Clamp01(Brake() + Clamp01(-m_PitchInput));
  SwingPair(leftSlat, slats, rightSlat, slats);
  SwingPair(leftRudder, Brake() - m_YawInput, rightRudder, -Brake() - m_YawInput);
}

void ControlSurfaces::SwingAileronsAndFlaps(float roll) {
  SwingPair(leftAileron, -roll, rightAileron, roll);
  SwingPair(leftFlap, Brake(), rightFlap, Brake());
}

void ControlSurfaces::SwingElevators(float roll) {
  SwingPair(leftElevator, m_PitchInput - roll, rightElevator, m_PitchInput + roll);
}

}  // namespace zelmar
