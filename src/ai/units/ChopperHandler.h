#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

class RigidBody;

/// Spins a helicopter's rotors up, keeps them turning and lets them run down.
class ChopperHandler : public Component {
 public:
  struct ClsRotor {
    static void Describe(TypeInfo<ClsRotor>& type);

    /// A label for the designer; nothing reads it.
    std::string RotorName;
    bool IsUsable = true;
    Ref<SceneObject> Rotor;
    /// Needed only with `_usePhysicsForRotors`.
    Ref<RigidBody> RotorRB;
    Vec3 RotorRotationAxis = kUp;
    /// Off, the handler's speed and rate apply.
    bool HasSeparateMotor = true;
    float StartAngularDamping = 0, RunningAngularDamping = 0, StopAngularDamping = 0.5f;
    // Full speed and the speed gained in a second: in radians with physics, and in degrees without.
    float MaxAngularVelocityRadians = 20, AngularVelocityLerpSpeed = 2;
    float MaxTransformRotationSpeed = 1000, TransformRotationLerpSpeed = 100;
    /// Kept for older data: the handler's `_usePhysicsForRotors` decides for every rotor.
    bool UsePhysicsForRotors = true;

    // The full speed and rate that this rotor spins with, worked out from the above when the handler first
    // takes a command.
    float MaxRotationSpeed = 1000, RotationLerpSpeed = 100;
    float CurrentRotationSpeed = 0;
    RoutineHandle RotationHandle;
  };

  static void Describe(TypeInfo<ChopperHandler>& type);

  /// Without physics the rotors stand still once at full speed, unless `LoopRotorRotation` follows.
  void StartRotorRotation() { Command(Order::Start); }
  void LoopRotorRotation() { Command(Order::Loop); }
  void StopRotorRotation() { Command(Order::Stop); }
  // Cues of the helicopter's own animation, which need nothing of the rotors.
  void TakeOff() {}
  void Landed() {}

  bool _usePhysicsForRotors = true;
  List<ClsRotor> _rotors;
  float _rotorRotationMaxSpeed = 1000, _rotorRotationLerpSpeed = 100;
  /// Started by a start or loop command, and stopped by a stop.
  bool _isMotorStarted = false;
  /// Set by the first loop command and never cleared.
  bool _isMotorRunning = false;
  int _rotorsCount = 0;
  bool _isInitialized = false;

 private:
  enum class Order { Start, Loop, Stop };

  void Initialize();
  void Command(Order order);
  void SetDamping(const ClsRotor& rotor, Order order) const;
  Routine Spin(int rotorIndex, Order order);
};

}  // namespace zelmar
