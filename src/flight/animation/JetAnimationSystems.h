#pragma once

#include "flight/animation/ControlSurfaces.h"

namespace zelmar {

/// Surfaces with ailerons, which roll the jet by moving apart.
class AileronSurfaces : public ControlSurfaces {
 public:
  static void Describe(TypeInfo<AileronSurfaces>& type);

  Ref<SceneObject> leftAileron;
  RotateAxis leftAileronAxis = RotateAxis::X;
  bool leftAileronAxisInvert = false;
  float leftAileronMaxAngle = 15;
  Ref<SceneObject> rightAileron;
  RotateAxis rightAileronAxis = RotateAxis::X;
  bool rightAileronAxisInvert = false;
  float rightAileronMaxAngle = 15;

  float m_LeftAileronCurrentAngle = 0, m_RightAileronCurrentAngle = 0;

 protected:
  void SwingAilerons(float roll);
};

/// Ailerons, and two sets of nozzle petals that open under throttle.
class ExhaustArraySurfaces : public AileronSurfaces {
 public:
  static void Describe(TypeInfo<ExhaustArraySurfaces>& type);

  List<Ref<SceneObject>> leftExhaustArray;
  RotateAxis leftExhaustsAxis = RotateAxis::X;
  bool leftExhaustsAxisInvert = false;
  float leftExhaustsMaxAngle = 15;
  List<Ref<SceneObject>> rightExhaustArray;
  RotateAxis rightExhaustsAxis = RotateAxis::X;
  bool rightExhaustsAxisInvert = false;
  float rightExhaustsMaxAngle = 15;
  float exhaustsAnimationDamping = 5;

  float m_LeftExhaustsCurrentAngle = 0, m_RightExhaustsCurrentAngle = 0;

 protected:
  void SwingExhausts();
  /// The usual surfaces; the elevators roll the jet by `elevatorRoll`.
  void SwingAll(float roll, float elevatorRoll);
};

/// The usual layout. It serves every jet without a class of its own, so it leaves alone a pair of which the
/// model has only one side.
class F18AnimationSystem : public ExhaustArraySurfaces {
 public:
  static void Describe(TypeInfo<F18AnimationSystem>& type);

  /// Holds the roll to a full deflection.
  void WingAnimationInterface(float engineInput, float yawInput, float pitchInput, float rollInput) override;

 private:
  void WingAnimationControl() override { SwingAll(m_RollInput, m_RollInput); }
  bool TurnsPair(const Ref<SceneObject>& left, const Ref<SceneObject>& right) const override {
    return left && right;
  }
};

/// Its elevators are canards, which roll the jet by moving the other way.
class J20AnimationSystem : public ExhaustArraySurfaces {
 public:
  static void Describe(TypeInfo<J20AnimationSystem>& type);

 private:
  void WingAnimationControl() override { SwingAll(m_RollInput, -m_RollInput); }
};

/// Flat nozzles that steer the thrust, and the flames with it.
class F22AnimationSystem : public AileronSurfaces {
 public:
  static void Describe(TypeInfo<F22AnimationSystem>& type);

  Ref<SceneObject> leftEngineUpExhaust;
  RotateAxis leftEngineUpExhaustAxis = RotateAxis::X;
  bool leftEngineUpExhaustInvert = false;
  float leftEngineUpExhaustMaxAngle = 15;
  Ref<SceneObject> leftEngineDownExhaust;
  RotateAxis leftEngineDownExhaustAxis = RotateAxis::X;
  bool leftEngineDownExhaustInvert = false;
  float leftEngineDownExhaustMaxAngle = 15;
  Ref<SceneObject> rightEngineUpExhaust;
  RotateAxis rightEngineUpExhaustAxis = RotateAxis::X;
  bool rightEngineUpExhaustInvert = false;
  float rightEngineUpExhaustMaxAngle = 15;
  Ref<SceneObject> rightEngineDownExhaust;
  RotateAxis rightEngineDownExhaustAxis = RotateAxis::X;
  bool rightEngineDownExhaustInvert = false;
  float rightEngineDownExhaustMaxAngle = 15;
  Ref<SceneObject> leftTailFlameRoot;
  RotateAxis leftTailFlameAxis = RotateAxis::X;
  bool leftTailFlameAxisInvert = false;
  float leftTailFlameMaxAngle = 7.5f;
  Ref<SceneObject> rightTailFlameRoot;
  RotateAxis rightTailFlameAxis = RotateAxis::X;
  bool rightTailFlameAxisInvert = false;
  float rightTailFlameMaxAngle = 7.5f;

  float m_LeftEngineUpExhaustCurrentAngle = 0, m_LeftEngineDownExhaustCurrentAngle = 0;
  float m_RightEngineUpExhaustCurrentAngle = 0, m_RightEngineDownExhaustCurrentAngle = 0;
  float m_LeftTailFlameCurrentAngle = 0, m_RightTailFlameCurrentAngle = 0;

 private:
  void WingAnimationControl() override;
};

/// One engine, no ailerons, and flaps that do the ailerons' work.
class F35AnimationSystem : public ControlSurfaces {
 public:
  static void Describe(TypeInfo<F35AnimationSystem>& type);

  List<Ref<SceneObject>> exhaustArray;
  RotateAxis exhaustAxis = RotateAxis::X;
  bool exhaustAxisInvert = false;
  float exhaustMaxAngle = 15;
  float exhaustsAnimationDamping = 5;

  float m_ExhaustCurrentAngle = 0;

 private:
  void WingAnimationControl() override;
};

}  // namespace zelmar
