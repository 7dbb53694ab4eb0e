/*
 * Turns start, loop and stop orders into the spin of each usable rotor. Command sets the rotors up
 * on first use, sets the damping of their bodies, ends the routine left from the last order and
 * usually starts a new one. That routine, Spin, moves the rotor's CurrentRotationSpeed towards its
 * goal frame by frame. As the speed is kept in the rotor, a new order carries on from where the
 * last one left it, except that a loop order jumps to full speed.
 */
#include "ai/units/ChopperHandler.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void ChopperHandler::ClsRotor::Describe(TypeInfo<ClsRotor>& type) {
  type.Field("RotorName", &ClsRotor::RotorName)
      .Field("IsUsable", &ClsRotor::IsUsable)
      .Field("Rotor", &ClsRotor::Rotor)
      .Field("RotorRB", &ClsRotor::RotorRB)
      .Field("RotorRotationAxis", &ClsRotor::RotorRotationAxis)
      .Field("HasSeparateMotor", &ClsRotor::HasSeparateMotor)
      .Field("StartAngularDamping", &ClsRotor::StartAngularDamping)
      .Field("RunningAngularDamping", &ClsRotor::RunningAngularDamping)
      .Field("StopAngularDamping", &ClsRotor::StopAngularDamping)
      .Field("MaxAngularVelocityRadians", &ClsRotor::MaxAngularVelocityRadians)
      .Field("AngularVelocityLerpSpeed", &ClsRotor::AngularVelocityLerpSpeed)
      .Field("MaxTransformRotationSpeed", &ClsRotor::MaxTransformRotationSpeed)
      .Field("TransformRotationLerpSpeed", &ClsRotor::TransformRotationLerpSpeed)
      .Field("UsePhysicsForRotors", &ClsRotor::UsePhysicsForRotors)
      .Field("MaxRotationSpeed", &ClsRotor::MaxRotationSpeed)
      .Field("RotationLerpSpeed", &ClsRotor::RotationLerpSpeed)
      .Field("CurrentRotationSpeed", &ClsRotor::CurrentRotationSpeed);
}

void ChopperHandler::Describe(TypeInfo<ChopperHandler>& type) {
  type.Field("_usePhysicsForRotors", &ChopperHandler::_usePhysicsForRotors)
      .Field("_rotors", &ChopperHandler::_rotors)
      .Field("_rotorRotationMaxSpeed", &ChopperHandler::_rotorRotationMaxSpeed)
      .Field("_rotorRotationLerpSpeed", &ChopperHandler::_rotorRotationLerpSpeed)
      .Field("_isMotorStarted", &ChopperHandler::_isMotorStarted)
      .Field("_isMotorRunning", &ChopperHandler::_isMotorRunning)
      .Field("_rotorsCount", &ChopperHandler::_rotorsCount)
      .Field("_isInitialized", &ChopperHandler::_isInitialized)
      .Operation("StartRotorRotation", &ChopperHandler::StartRotorRotation)
      .Operation("LoopRotorRotation", &ChopperHandler::LoopRotorRotation)
      .Operation("StopRotorRotation", &ChopperHandler::StopRotorRotation)
      .Operation("TakeOff", &ChopperHandler::TakeOff)
      .Operation("Landed", &ChopperHandler::Landed);
}

// Works the speeds out once, so later changes to the settings they come from have no effect.
// `_usePhysicsForRotors` must stay as it is from then on: Spin reads it again every frame, while
// the bodies and speeds were prepared for the earlier value.
void ChopperHandler::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  _rotorsCount = _rotors.Count();
  for (ClsRotor& rotor : _rotors) {
    if (!rotor.IsUsable) continue;
    if (rotor.RotorRB) {
      // A kinematic body is not moved by the physics, which leaves the turning to the transform. A
      // body that is to spin by its own velocity must not be kinematic.
      rotor.RotorRB->SetKinematic(!_usePhysicsForRotors);
      if (_usePhysicsForRotors) rotor.RotorRB->maxAngularVelocity = rotor.MaxAngularVelocityRadians;
    }
    // Physics spins in radians and the transform in degrees.
    rotor.MaxRotationSpeed =
        _usePhysicsForRotors ? rotor.MaxAngularVelocityRadians : rotor.MaxTransformRotationSpeed;
    rotor.RotationLerpSpeed =
        _usePhysicsForRotors ? rotor.AngularVelocityLerpSpeed : rotor.TransformRotationLerpSpeed;
    // The handler's two numbers are taken as they stand, so they must suit the mode: radians with
    // physics, degrees without.
    if (!rotor.HasSeparateMotor) {
      rotor.MaxRotationSpeed = _rotorRotationMaxSpeed;
      rotor.RotationLerpSpeed = _rotorRotationLerpSpeed;
    }
  }
}

void ChopperHandler::Command(Order order) {
  Initialize();
  _isMotorStarted = order != Order::Stop;
  if (order == Order::Loop) _isMotorRunning = true;
  for (int i = 0; i < _rotors.Count(); ++i) {
    ClsRotor& rotor = _rotors[i];
    if (!rotor.IsUsable) continue;
    if (rotor.RotorRB) SetDamping(rotor, order);
    // Two routines on one rotor would both change its speed, so the old one has to end first.
    rotor.RotationHandle.Stop();
    if (order == Order::Stop && _usePhysicsForRotors) {
      // The body's damping runs it down.
      rotor.CurrentRotationSpeed = 0;
    } else {
      rotor.RotationHandle = Scheduler::Start(Spin(i, order), {.group = this});
    }
  }
}

void ChopperHandler::SetDamping(const ClsRotor& rotor, Order order) const {
  rotor.RotorRB->angularDamping = order == Order::Start  ? rotor.StartAngularDamping
                                  : order == Order::Loop ? rotor.RunningAngularDamping
                                                         : rotor.StopAngularDamping;
}

Routine ChopperHandler::Spin(int rotorIndex, Order order) {
  // This reference is held across frames, so no rotor may be added to or removed from `_rotors`
  // while one spins.
  ClsRotor& rotor = _rotors[rotorIndex];
  const float goal = order == Order::Stop ? 0 : rotor.MaxRotationSpeed;
  float& speed = rotor.CurrentRotationSpeed;
  if (order == Order::Loop) speed = goal;

  while (_usePhysicsForRotors ? bool(rotor.RotorRB) : bool(rotor.Rotor)) {
    // The gain is even: at a rate of 100, a frame of 0.02 seconds adds 2, and a goal of 1000 takes
    // 10 seconds. The exact comparisons below rely on the speed landing on the goal itself.
    speed = MoveTowards(speed, goal, rotor.RotationLerpSpeed * Time::Delta());
    const Vec3 spin = rotor.RotorRotationAxis * speed;
    if (_usePhysicsForRotors) {
      // On the way up, each frame adds to what the body already has. At the goal the velocity is
      // set outright, which removes any difference that has built up.
      rotor.RotorRB->SetAngularVelocity(
          speed == goal ? spin : rotor.RotorRB->AngularVelocity() + spin * Time::Delta());
    } else {
      rotor.Rotor->RotateLocally(Euler(spin * Time::Delta()));
    }
    // A physics rotor needs no more frames, since its body goes on turning by itself. A transform
    // turns only when told to, so a loop order without physics goes on until the next order or
    // until the rotor is gone.
    if (speed == goal && (_usePhysicsForRotors || order != Order::Loop)) break;
    co_await NextFrame();
  }
}

}  // namespace zelmar
