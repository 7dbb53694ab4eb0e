/*
 * Gives each jet its own mix of the stored inputs, built on the easing and turning of
 * ControlSurfaces. AileronSurfaces adds a pair that moves apart, and ExhaustArraySurfaces adds
 * nozzle petals and SwingAll, the whole frame's work for the F18 and J20 classes. The F22 and F35
 * classes write out their own frame, because their nozzles or flaps follow other rules. In all of
 * them the inputs become shares of a maximum angle, and the sign of a share decides which way a
 * part goes before its own invert flag is applied.
 */
#include "flight/animation/JetAnimationSystems.h"

#include "engine/math/Scalar.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void AileronSurfaces::Describe(TypeInfo<AileronSurfaces>& type) {
  using Self = AileronSurfaces;
  type.Base<ControlSurfaces>()
      .Field("leftAileron", &Self::leftAileron)
      .Field("leftAileronAxis", &Self::leftAileronAxis)
      .Field("leftAileronAxisInvert", &Self::leftAileronAxisInvert)
      .Field("leftAileronMaxAngle", &Self::leftAileronMaxAngle)
      .Field("rightAileron", &Self::rightAileron)
      .Field("rightAileronAxis", &Self::rightAileronAxis)
      .Field("rightAileronAxisInvert", &Self::rightAileronAxisInvert)
      .Field("rightAileronMaxAngle", &Self::rightAileronMaxAngle)
      .Field("m_LeftAileronCurrentAngle", &Self::m_LeftAileronCurrentAngle)
      .Field("m_RightAileronCurrentAngle", &Self::m_RightAileronCurrentAngle);
}

// The sides get opposite shares: a roll of 0.4 with both maximums at 15 aims for -6 degrees on the
// left and 6 on the right. Each side still has its own maximum, axis and inversion.
void AileronSurfaces::SwingAilerons(float roll) {
  const float damping = wingsAnimationDamping;
  TurnPair(leftAileron, Ease(m_LeftAileronCurrentAngle, -roll, leftAileronMaxAngle, damping), leftAileronAxis,
           leftAileronAxisInvert, rightAileron,
           Ease(m_RightAileronCurrentAngle, roll, rightAileronMaxAngle, damping), rightAileronAxis,
           rightAileronAxisInvert);
}

// The petals are lists of parts, but each list has one axis, one maximum and one remembered angle.
void ExhaustArraySurfaces::Describe(TypeInfo<ExhaustArraySurfaces>& type) {
  using Self = ExhaustArraySurfaces;
  type.Base<AileronSurfaces>()
      .Field("leftExhaustArray", &Self::leftExhaustArray)
      .Field("leftExhaustsAxis", &Self::leftExhaustsAxis)
      .Field("leftExhaustsAxisInvert", &Self::leftExhaustsAxisInvert)
      .Field("leftExhaustsMaxAngle", &Self::leftExhaustsMaxAngle)
      .Field("rightExhaustArray", &Self::rightExhaustArray)
      .Field("rightExhaustsAxis", &Self::rightExhaustsAxis)
      .Field("rightExhaustsAxisInvert", &Self::rightExhaustsAxisInvert)
      .Field("rightExhaustsMaxAngle", &Self::rightExhaustsMaxAngle)
      .Field("exhaustsAnimationDamping", &Self::exhaustsAnimationDamping)
      .Field("m_LeftExhaustsCurrentAngle", &Self::m_LeftExhaustsCurrentAngle)
      .Field("m_RightExhaustsCurrentAngle", &Self::m_RightExhaustsCurrentAngle);
}

void ExhaustArraySurfaces::SwingExhausts() {
  // The petals have a damping of their own; at the defaults of 5 and 10 they ease at half the rate
  // of the wings' parts.
  const float damping = exhaustsAnimationDamping;
  // Throttle() is 0 while braking or idle, so the petals then ease back to 0 rather than past it.
  Turn(leftExhaustArray, Ease(m_LeftExhaustsCurrentAngle, Throttle(), leftExhaustsMaxAngle, damping),
       leftExhaustsAxis, leftExhaustsAxisInvert);
  Turn(rightExhaustArray, Ease(m_RightExhaustsCurrentAngle, Throttle(), rightExhaustsMaxAngle, damping),
       rightExhaustsAxis, rightExhaustsAxisInvert);
}

// Roll comes in twice because the elevators may need it with the other sign from the ailerons, as
// on the J20.
void ExhaustArraySurfaces::SwingAll(float roll, float elevatorRoll) {
  SwingSlats();
  SwingRudders();
  SwingAilerons(roll);
  // Equal shares: in this layout the flaps only brake and take no part in the roll.
  SwingFlaps(Brake(), Brake());
  // Pitch 0.5 with elevatorRoll 0.2 gives 0.3 on the left and 0.7 on the right; an elevatorRoll of
  // -0.2 swaps the two.
  SwingElevators(m_PitchInput - elevatorRoll, m_PitchInput + elevatorRoll);
  SwingExhausts();
}

// Adds no fields, but still names its base, which describes the surfaces and petals.
void F18AnimationSystem::Describe(TypeInfo<F18AnimationSystem>& type) { type.Base<ExhaustArraySurfaces>(); }

void F18AnimationSystem::WingAnimationInterface(float engineInput, float yawInput, float pitchInput,
                                                float rollInput) {
  // Clamping before the value is stored covers the ailerons and elevators at once: a roll of 1.4
  // is kept as 1. The base must be named in the call, or this method would call itself.
  ExhaustArraySurfaces::WingAnimationInterface(engineInput, yawInput, pitchInput, Clamp(rollInput, -1, 1));
}

// Has the same described fields as the F18 class; the two differ only in behaviour.
void J20AnimationSystem::Describe(TypeInfo<J20AnimationSystem>& type) { type.Base<ExhaustArraySurfaces>(); }

// Each petal is a field with its own axis, maximum and remembered angle, since the upper and lower
// ones move differently. That is why the base is AileronSurfaces, without the petal lists.
void F22AnimationSystem::Describe(TypeInfo<F22AnimationSystem>& type) {
  using Self = F22AnimationSystem;
  type.Base<AileronSurfaces>()
      .Field("leftEngineUpExhaust", &Self::leftEngineUpExhaust)
      .Field("leftEngineUpExhaustAxis", &Self::leftEngineUpExhaustAxis)
      .Field("leftEngineUpExhaustInvert", &Self::leftEngineUpExhaustInvert)
      .Field("leftEngineUpExhaustMaxAngle", &Self::leftEngineUpExhaustMaxAngle)
      .Field("leftEngineDownExhaust", &Self::leftEngineDownExhaust)
      .Field("leftEngineDownExhaustAxis", &Self::leftEngineDownExhaustAxis)
      .Field("leftEngineDownExhaustInvert", &Self::leftEngineDownExhaustInvert)
      .Field("leftEngineDownExhaustMaxAngle", &Self::leftEngineDownExhaustMaxAngle)
      .Field("rightEngineUpExhaust", &Self::rightEngineUpExhaust)
      .Field("rightEngineUpExhaustAxis", &Self::rightEngineUpExhaustAxis)
      .Field("rightEngineUpExhaustInvert", &Self::rightEngineUpExhaustInvert)
      .Field("rightEngineUpExhaustMaxAngle", &Self::rightEngineUpExhaustMaxAngle)
      .Field("rightEngineDownExhaust", &Self::rightEngineDownExhaust)
      .Field("rightEngineDownExhaustAxis", &Self::rightEngineDownExhaustAxis)
      .Field("rightEngineDownExhaustInvert", &Self::rightEngineDownExhaustInvert)
      .Field("rightEngineDownExhaustMaxAngle", &Self::rightEngineDownExhaustMaxAngle)
      .Field("leftTailFlameRoot", &Self::leftTailFlameRoot)
      .Field("leftTailFlameAxis", &Self::leftTailFlameAxis)
      .Field("leftTailFlameAxisInvert", &Self::leftTailFlameAxisInvert)
      .Field("leftTailFlameMaxAngle", &Self::leftTailFlameMaxAngle)
      .Field("rightTailFlameRoot", &Self::rightTailFlameRoot)
      .Field("rightTailFlameAxis", &Self::rightTailFlameAxis)
      .Field("rightTailFlameAxisInvert", &Self::rightTailFlameAxisInvert)
      .Field("rightTailFlameMaxAngle", &Self::rightTailFlameMaxAngle)
      .Field("m_LeftEngineUpExhaustCurrentAngle", &Self::m_LeftEngineUpExhaustCurrentAngle)
      .Field("m_LeftEngineDownExhaustCurrentAngle", &Self::m_LeftEngineDownExhaustCurrentAngle)
      .Field("m_RightEngineUpExhaustCurrentAngle", &Self::m_RightEngineUpExhaustCurrentAngle)
      .Field("m_RightEngineDownExhaustCurrentAngle", &Self::m_RightEngineDownExhaustCurrentAngle)
      .Field("m_LeftTailFlameCurrentAngle", &Self::m_LeftTailFlameCurrentAngle)
      .Field("m_RightTailFlameCurrentAngle", &Self::m_RightTailFlameCurrentAngle);
}

// Under throttle the upper petals open and the lower ones close by half; the pitch input tilts them all.
void F22AnimationSystem::WingAnimationControl() {
  // These five calls match the start of SwingAll with equal rolls. They are repeated because
  // SwingAll belongs to ExhaustArraySurfaces, which is not a base of this class.
  SwingSlats();
  SwingRudders();
  SwingAilerons(m_RollInput);
  SwingFlaps(Brake(), Brake());
  SwingElevators(m_PitchInput - m_RollInput, m_PitchInput + m_RollInput);

  const float damping = wingsAnimationDamping;
  // Throttle takes at most half of the deflection and leaves the rest for pitch. At full throttle
  // with pitch 0.2, the upper petals get 0.5 - 0.2 = 0.3 and the lower ones -0.5 - 0.2 = -0.7, or
  // 4.5 and -10.5 degrees of the default 15.
  const float opening = Throttle() / 2;
  const float pitch = m_PitchInput;
  // The petals and flames are turned one by one, without asking TurnsPair, so each of these parts
  // must be set on the model.
  Turn(leftEngineUpExhaust,
       Ease(m_LeftEngineUpExhaustCurrentAngle, opening - pitch, leftEngineUpExhaustMaxAngle, damping),
       leftEngineUpExhaustAxis, leftEngineUpExhaustInvert);
  Turn(rightEngineUpExhaust,
       Ease(m_RightEngineUpExhaustCurrentAngle, opening - pitch, rightEngineUpExhaustMaxAngle, damping),
       rightEngineUpExhaustAxis, rightEngineUpExhaustInvert);
  // Only the throttle's term changes sign from the upper petals; pitch keeps its own, so it tilts
  // upper and lower the same way.
  Turn(leftEngineDownExhaust,
       Ease(m_LeftEngineDownExhaustCurrentAngle, -opening - pitch, leftEngineDownExhaustMaxAngle, damping),
       leftEngineDownExhaustAxis, leftEngineDownExhaustInvert);
  Turn(rightEngineDownExhaust,
       Ease(m_RightEngineDownExhaustCurrentAngle, -opening - pitch, rightEngineDownExhaustMaxAngle, damping),
       rightEngineDownExhaustAxis, rightEngineDownExhaustInvert);
  // The flames follow pitch alone, with the opposite sign to the petals' pitch term, so the invert
  // flags must bring the two into line on the model. They ease with the wings' damping, like the
  // petals.
  Turn(leftTailFlameRoot, Ease(m_LeftTailFlameCurrentAngle, pitch, leftTailFlameMaxAngle, damping),
       leftTailFlameAxis, leftTailFlameAxisInvert);
  Turn(rightTailFlameRoot, Ease(m_RightTailFlameCurrentAngle, pitch, rightTailFlameMaxAngle, damping),
       rightTailFlameAxis, rightTailFlameAxisInvert);
}

// A single petal list with one remembered angle, as there is one nozzle to move.
void F35AnimationSystem::Describe(TypeInfo<F35AnimationSystem>& type) {
  using Self = F35AnimationSystem;
  type.Base<ControlSurfaces>()
      .Field("exhaustArray", &Self::exhaustArray)
      .Field("exhaustAxis", &Self::exhaustAxis)
      .Field("exhaustAxisInvert", &Self::exhaustAxisInvert)
      .Field("exhaustMaxAngle", &Self::exhaustMaxAngle)
      .Field("exhaustsAnimationDamping", &Self::exhaustsAnimationDamping)
      .Field("m_ExhaustCurrentAngle", &Self::m_ExhaustCurrentAngle);
}

// Braking raises both flaps together, the one that the roll lowers by less.
void F35AnimationSystem::WingAnimationControl() {
  SwingSlats();
  SwingRudders();
  // Roll is shared between the elevators and the flaps below, which stand in for ailerons.
  SwingElevators(m_PitchInput - m_RollInput, m_PitchInput + m_RollInput);
  // With brake 0.5 and roll 0.2 the flaps get 0.3 and 0.7; with brake 0.2 and roll 0.6 the left
  // would be -0.4 and is held at 0, while the right gets 0.8. The test for braking matters:
  // without it Clamp01 would also cut off the negative share of a plain roll, and only one flap
  // would move.
  const auto flap = [this](float roll) { return Brake() > 0 ? Clamp01(roll + Brake()) : roll; };
  // The left side takes the negated roll, the same convention as SwingAilerons.
  SwingFlaps(flap(-m_RollInput), flap(m_RollInput));
  // Follows throttle only, at the nozzle's own damping, and eases shut when the throttle is
  // released.
  Turn(exhaustArray, Ease(m_ExhaustCurrentAngle, Throttle(), exhaustMaxAngle, exhaustsAnimationDamping),
       exhaustAxis, exhaustAxisInvert);
}

}  // namespace zelmar
