/*
 * Turns the player's four inputs into eased angles for slats, flaps, elevators and rudders.
 * WingAnimationInterface only stores the inputs; on each frame the jet's own WingAnimationControl
 * reads them and calls the Swing methods it needs. A Swing method gives each side a share of its
 * full deflection, Ease moves the remembered angle towards that share, and TurnPair writes the
 * result to the transforms. The remembered angles carry over between frames, so each Swing method
 * should run once a frame.
 */
#include "flight/animation/ControlSurfaces.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

// The eased angles are described beside the settings, but the four stored inputs are not. A member
// that is renamed needs both its string and its pointer changed here.
void ControlSurfaces::Describe(TypeInfo<ControlSurfaces>& type) {
  using Self = ControlSurfaces;
  type.Base<FighterAnimationSystem>()
      .Field("leftSlat", &Self::leftSlat)
      .Field("leftSlatAxis", &Self::leftSlatAxis)
      .Field("leftSlatAxisInvert", &Self::leftSlatAxisInvert)
      .Field("leftSlatMaxAngle", &Self::leftSlatMaxAngle)
      .Field("rightSlat", &Self::rightSlat)
      .Field("rightSlatAxis", &Self::rightSlatAxis)
      .Field("rightSlatAxisInvert", &Self::rightSlatAxisInvert)
      .Field("rightSlatMaxAngle", &Self::rightSlatMaxAngle)
      .Field("leftFlap", &Self::leftFlap)
      .Field("leftFlapAxis", &Self::leftFlapAxis)
      .Field("leftFlapAxisInvert", &Self::leftFlapAxisInvert)
      .Field("leftFlapMaxAngle", &Self::leftFlapMaxAngle)
      .Field("rightFlap", &Self::rightFlap)
      .Field("rightFlapAxis", &Self::rightFlapAxis)
      .Field("rightFlapAxisInvert", &Self::rightFlapAxisInvert)
      .Field("rightFlapMaxAngle", &Self::rightFlapMaxAngle)
      .Field("leftElevator", &Self::leftElevator)
      .Field("leftElevatorAxisInvert", &Self::leftElevatorAxisInvert)
      .Field("leftElevatorAxis", &Self::leftElevatorAxis)
      .Field("leftElevatorMaxAngle", &Self::leftElevatorMaxAngle)
      .Field("rightElevator", &Self::rightElevator)
      .Field("rightElevatorAxis", &Self::rightElevatorAxis)
      .Field("rightElevatorAxisInvert", &Self::rightElevatorAxisInvert)
      .Field("rightElevatorMaxAngle", &Self::rightElevatorMaxAngle)
      .Field("leftRudder", &Self::leftRudder)
      .Field("leftRudderAxis", &Self::leftRudderAxis)
      .Field("leftRudderAxisInvert", &Self::leftRudderAxisInvert)
      .Field("leftRudderMaxAngle", &Self::leftRudderMaxAngle)
      .Field("rightRudder", &Self::rightRudder)
      .Field("rightRudderAxis", &Self::rightRudderAxis)
      .Field("rightRudderAxisInvert", &Self::rightRudderAxisInvert)
      .Field("rightRudderMaxAngle", &Self::rightRudderMaxAngle)
      .Field("wingsAnimationDamping", &Self::wingsAnimationDamping)
      .Field("m_LeftSlatCurrentAngle", &Self::m_LeftSlatCurrentAngle)
      .Field("m_RightSlatCurrentAngle", &Self::m_RightSlatCurrentAngle)
      .Field("m_LeftFlapCurrentAngle", &Self::m_LeftFlapCurrentAngle)
      .Field("m_RightFlapCurrentAngle", &Self::m_RightFlapCurrentAngle)
      .Field("m_LeftElevatorCurrentAngle", &Self::m_LeftElevatorCurrentAngle)
      .Field("m_RightElevatorCurrentAngle", &Self::m_RightElevatorCurrentAngle)
      .Field("m_LeftRudderCurrentAngle", &Self::m_LeftRudderCurrentAngle)
      .Field("m_RightRudderCurrentAngle", &Self::m_RightRudderCurrentAngle)
      .Operation("UpdateLocalEulerAngles", &Self::UpdateLocalEulerAngles);
}

// Nothing moves here: the values stay in force until the next call, and the frame's
// WingAnimationControl works from whatever was stored last.
void ControlSurfaces::WingAnimationInterface(float engineInput, float yawInput, float pitchInput,
                                             float rollInput) {
  m_EngineInput = engineInput;
  m_YawInput = yawInput;
  m_PitchInput = pitchInput;
  m_RollInput = rollInput;
}

// Only computes the angles, and leaves writing them to Turn. The part must exist, since its
// present angles supply the two axes that stay as the model has them.
Vec3 ControlSurfaces::UpdateLocalEulerAngles(Ref<SceneObject> part, float angle, RotateAxis axis,
                                             bool invert) {
  Vec3 angles = part->LocalEulerAngles();
  const int index = axis == RotateAxis::X ? 0 : axis == RotateAxis::Y ? 1 : 2;
  // The inversion touches only the written value. The remembered angle keeps its own sign, so
  // easing works the same for inverted parts.
  angles[index] = invert ? -angle : angle;
  return angles;
}

// With current 0, share 1, maxAngle 30, damping 10 and a frame of 0.02 seconds, the step is 0.2 of
// the way: the angle becomes 6, then 10.8 on the next frame. Because the caller's variable is
// updated, a second call in the same frame would move it twice.
float ControlSurfaces::Ease(float& current, float share, float maxAngle, float damping) {
  current = Lerp(current, share * maxAngle, Time::Delta() * damping);
  return current;
}

void ControlSurfaces::Turn(const Ref<SceneObject>& part, float angle, RotateAxis axis, bool invert) {
  part->SetLocalEulerAngles(UpdateLocalEulerAngles(part, angle, axis, invert));
}

// The parts share one angle that was eased before the call, so they move in step. An empty list
// turns nothing, though the angle has still been eased.
void ControlSurfaces::Turn(const List<Ref<SceneObject>>& parts, float angle, RotateAxis axis, bool invert) {
  for (const Ref<SceneObject>& part : parts) Turn(part, angle, axis, invert);
}

// The angles arrive already eased, so a pair that is refused keeps its remembered angles up to
// date without being drawn that way. The two Ease calls in an argument list may run in either
// order, which is harmless as each changes a different field.
void ControlSurfaces::TurnPair(const Ref<SceneObject>& left, float leftAngle, RotateAxis leftAxis,
                               bool leftInvert, const Ref<SceneObject>& right, float rightAngle,
                               RotateAxis rightAxis, bool rightInvert) const {
  // Asked before either part is touched, so a refused pair has neither side moved.
  if (!TurnsPair(left, right)) return;
  Turn(left, leftAngle, leftAxis, leftInvert);
  Turn(right, rightAngle, rightAxis, rightInvert);
}

// Braking or a nose-down input lowers them; they never rise.
void ControlSurfaces::SwingSlats() {
  // The inner clamps drop positive inputs first, so throttle can't cancel a nose-down input:
  // engine 1 and pitch -0.5 give -0.5. The outer one limits the sum: -0.6 and -0.7 give -1, not
  // -1.3.
  const float share = Clamp(Clamp(m_EngineInput, -1, 0) + Clamp(m_PitchInput, -1, 0), -1, 0);
  const float damping = wingsAnimationDamping;
  TurnPair(leftSlat, Ease(m_LeftSlatCurrentAngle, share, leftSlatMaxAngle, damping), leftSlatAxis,
           leftSlatAxisInvert, rightSlat, Ease(m_RightSlatCurrentAngle, share, rightSlatMaxAngle, damping),
           rightSlatAxis, rightSlatAxisInvert);
}

// Braking splays them apart, as an air brake.
void ControlSurfaces::SwingRudders() {
  const float yaw = m_YawInput;
  const float damping = wingsAnimationDamping;
  // Yaw has the same sign on both sides and the brake opposite ones. Engine -0.4 and yaw 0.2 give
  // shares of 0.2 on the left and -0.6 on the right.
  TurnPair(leftRudder, Ease(m_LeftRudderCurrentAngle, Brake() - yaw, leftRudderMaxAngle, damping),
           leftRudderAxis, leftRudderAxisInvert, rightRudder,
           Ease(m_RightRudderCurrentAngle, -Brake() - yaw, rightRudderMaxAngle, damping), rightRudderAxis,
           rightRudderAxisInvert);
}

// The shares come from the jet's class, since flaps may serve as brakes alone or also roll the
// jet.
void ControlSurfaces::SwingFlaps(float leftShare, float rightShare) {
  const float damping = wingsAnimationDamping;
  TurnPair(leftFlap, Ease(m_LeftFlapCurrentAngle, leftShare, leftFlapMaxAngle, damping), leftFlapAxis,
           leftFlapAxisInvert, rightFlap,
           Ease(m_RightFlapCurrentAngle, rightShare, rightFlapMaxAngle, damping), rightFlapAxis,
           rightFlapAxisInvert);
}

// Separate shares let a jet mix roll into pitch; equal ones give pure pitch.
void ControlSurfaces::SwingElevators(float leftShare, float rightShare) {
  const float damping = wingsAnimationDamping;
  TurnPair(leftElevator, Ease(m_LeftElevatorCurrentAngle, leftShare, leftElevatorMaxAngle, damping),
           leftElevatorAxis, leftElevatorAxisInvert, rightElevator,
           Ease(m_RightElevatorCurrentAngle, rightShare, rightElevatorMaxAngle, damping), rightElevatorAxis,
           rightElevatorAxisInvert);
}

}  // namespace zelmar
