#include "ai/units/ChopperHandler.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void ChopperHandler::ClsRotor::Describe(TypeInfo<ClsRotor>& type) {
  type.Field("IsUsable", &ClsRotor::IsUsable)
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
      .Field("TransformRotationLerpSpeed", &ClsRotor::TransformRotationLerpSpeed);
}

void ChopperHandler::Describe(TypeInfo<ChopperHandler>& type) {
  type.Field("_usePhysicsForRotors", &ChopperHandler::_usePhysicsForRotors)
      .Field("_rotors", &ChopperHandler::_rotors)
      .Field("_rotorRotationMaxSpeed", &ChopperHandler::_rotorRotationMaxSpeed)
      .Field("_rotorRotationLerpSpeed", &ChopperHandler::_rotorRotationLerpSpeed)
      .Operation("StartRotorRotation", &ChopperHandler::StartRotorRotation)
      .Operation("LoopRotorRotation", &ChopperHandler::LoopRotorRotation)
      .Operation("StopRotorRotation", &ChopperHandler::StopRotorRotation);
}

void ChopperHandler::Command(Order order) {
  for (int i = 0; i < _rotors.Count(); ++i) {
    ClsRotor& rotor = _rotors[i];
    if (!rotor.IsUsable) continue;
    if (rotor.RotorRB) PrepareBody(rotor, order);
    rotor.RotationHandle.Stop();
    if (order == Order::Stop && _usePhysicsForRotors) {
      // The body's damping runs it down.
      rotor.CurrentRotationSpeed = 0;
    } else {
      rotor.RotationHandle = Scheduler::Start(Spin(i, order), {.group = this});
    }
  }
}

void ChopperHandler::PrepareBody(const ClsRotor& rotor, Order order) const {
  RigidBody& body = *rotor.RotorRB;
  body.SetKinematic(!_usePhysicsForRotors);
  if (_usePhysicsForRotors) body.maxAngularVelocity = rotor.MaxAngularVelocityRadians;
  body.angularDamping = order == Order::Start  ? rotor.StartAngularDamping
                        : order == Order::Loop ? rotor.RunningAngularDamping
                                               : rotor.StopAngularDamping;
}

ChopperHandler::Motor ChopperHandler::MotorOf(const ClsRotor& rotor) const {
  if (!rotor.HasSeparateMotor) return {_rotorRotationMaxSpeed, _rotorRotationLerpSpeed};
  if (_usePhysicsForRotors) return {rotor.MaxAngularVelocityRadians, rotor.AngularVelocityLerpSpeed};
  return {rotor.MaxTransformRotationSpeed, rotor.TransformRotationLerpSpeed};
}

Routine ChopperHandler::Spin(int rotorIndex, Order order) {
  ClsRotor& rotor = _rotors[rotorIndex];
  const Motor motor = MotorOf(rotor);
  const float goal = order == Order::Stop ? 0 : motor.fullSpeed;
  float& speed = rotor.CurrentRotationSpeed;
  if (order == Order::Loop) speed = goal;

  while (_usePhysicsForRotors ? bool(rotor.RotorRB) : bool(rotor.Rotor)) {
    speed = MoveTowards(speed, goal, motor.rate * Time::Delta());
    const Vec3 spin = rotor.RotorRotationAxis * speed;
    if (_usePhysicsForRotors) {
      rotor.RotorRB->SetAngularVelocity(
          speed == goal ? spin : rotor.RotorRB->AngularVelocity() + spin * Time::Delta());
    } else {
      rotor.Rotor->RotateLocally(Euler(spin * Time::Delta()));
    }
    if (speed == goal && (_usePhysicsForRotors || order != Order::Loop)) break;
    co_await NextFrame();
  }
}

}  // namespace zelmar
