#pragma once

#include "engine/core/List.h"
#include "engine/math/Vector.h"
#include "flight/animation/FighterAnimationSystem.h"

namespace zelmar {

enum class RotateAxis { X, Y, Z };

/// Moves a model's control surfaces with the player's input: the parts that every jet's class has. Each part
/// is a transform, the axis of its own that it turns about, which way, and how far at most, in degrees; each
/// eases towards its angle, which starts at 0.
class ControlSurfaces : public FighterAnimationSystem {
 public:
  static void Describe(TypeInfo<ControlSurfaces>& type);

  void WingAnimationInterface(float engineInput, float yawInput, float pitchInput, float rollInput) override;

  /// The part's local angles as they are, but for `axis`, which becomes `angle` (the other way round when
  /// `invert` is set).
  static Vec3 UpdateLocalEulerAngles(Ref<SceneObject> part, float angle, RotateAxis axis, bool invert);

  Ref<SceneObject> leftSlat;
  RotateAxis leftSlatAxis = RotateAxis::X;
  bool leftSlatAxisInvert = false;
  float leftSlatMaxAngle = 30;
  Ref<SceneObject> rightSlat;
  RotateAxis rightSlatAxis = RotateAxis::X;
  bool rightSlatAxisInvert = false;
  float rightSlatMaxAngle = 30;

  Ref<SceneObject> leftFlap;
  RotateAxis leftFlapAxis = RotateAxis::X;
  bool leftFlapAxisInvert = false;
  float leftFlapMaxAngle = 20;
  Ref<SceneObject> rightFlap;
  RotateAxis rightFlapAxis = RotateAxis::X;
  bool rightFlapAxisInvert = false;
  float rightFlapMaxAngle = 20;

  Ref<SceneObject> leftElevator;
  bool leftElevatorAxisInvert = false;
  RotateAxis leftElevatorAxis = RotateAxis::X;
  float leftElevatorMaxAngle = 15;
  Ref<SceneObject> rightElevator;
  RotateAxis rightElevatorAxis = RotateAxis::X;
  bool rightElevatorAxisInvert = false;
  float rightElevatorMaxAngle = 15;

  Ref<SceneObject> leftRudder;
  RotateAxis leftRudderAxis = RotateAxis::X;
  bool leftRudderAxisInvert = false;
  float leftRudderMaxAngle = 15;
  Ref<SceneObject> rightRudder;
  RotateAxis rightRudderAxis = RotateAxis::X;
  bool rightRudderAxisInvert = false;
  float rightRudderMaxAngle = 15;

  /// Shares of the way that the parts go in a second.
  float wingsAnimationDamping = 10;

  float m_LeftSlatCurrentAngle = 0, m_RightSlatCurrentAngle = 0;
  float m_LeftFlapCurrentAngle = 0, m_RightFlapCurrentAngle = 0;
  float m_LeftElevatorCurrentAngle = 0, m_RightElevatorCurrentAngle = 0;
  float m_LeftRudderCurrentAngle = 0, m_RightRudderCurrentAngle = 0;

 protected:
  /// Eases `current` towards `share` of `maxAngle` and returns it.
  static float Ease(float& current, float share, float maxAngle, float damping);
  static void Turn(const Ref<SceneObject>& part, float angle, RotateAxis axis, bool invert);
  static void Turn(const List<Ref<SceneObject>>& parts, float angle, RotateAxis axis, bool invert);

  float Throttle() const { return std::max(m_EngineInput, 0.0f); }
  float Brake() const { return std::max(-m_EngineInput, 0.0f); }

  // Each eases its pair's angles by the wings' damping, then turns both parts.
  void SwingSlats();
  void SwingRudders();
  void SwingFlaps(float leftShare, float rightShare);
  void SwingElevators(float leftShare, float rightShare);
  /// Whether a pair is turned when one of its parts is missing, which then fails.
  virtual bool TurnsPair(const Ref<SceneObject>& /*left*/, const Ref<SceneObject>& /*right*/) const {
    return true;
  }
  void TurnPair(const Ref<SceneObject>& left, float leftAngle, RotateAxis leftAxis, bool leftInvert,
                const Ref<SceneObject>& right, float rightAngle, RotateAxis rightAxis,
                bool rightInvert) const;

  float m_EngineInput = 0;
  float m_PitchInput = 0;
  float m_YawInput = 0;
  float m_RollInput = 0;

 private:
  void OnFrame() override { WingAnimationControl(); }

  virtual void WingAnimationControl() = 0;
};

}  // namespace zelmar
