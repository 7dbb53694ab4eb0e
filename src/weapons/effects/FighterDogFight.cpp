/*
 * Moves the camera's anchor while the gun fires, and on request turns the jet towards the selected
 * target. The two share no state: the camera follows the fire input in each physics step, while
 * the turn runs as a routine, one step a frame. The camera system, its `bodyPoint` and the input
 * system must be set before the first physics step.
 */
#include "weapons/effects/FighterDogFight.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

constexpr float kTremble = 1.3f;
constexpr float kShareOfTurn = 0.5f;

}  // namespace

void FighterDogFight::Describe(TypeInfo<FighterDogFight>& type) {
  type.Field("hardwareInputSystem", &FighterDogFight::hardwareInputSystem)
      .Field("FighterCenterControlSystem", &FighterDogFight::FighterCenterControlSystem)
      .Field("FighterCameraSystem", &FighterDogFight::FighterCameraSystem)
      .Field("FighterMachineGunSystem", &FighterDogFight::FighterMachineGunSystem)
      .Field("targetInfo", &FighterDogFight::targetInfo)
      .Field("Fighter", &FighterDogFight::Fighter)
      .Field("zoomValue", &FighterDogFight::zoomValue)
      .Field("timeMulitplyer", &FighterDogFight::timeMulitplyer)
      .Field("clampOffset", &FighterDogFight::clampOffset)
      .Field("turnSpeed", &FighterDogFight::turnSpeed)
      .Field("Speed", &FighterDogFight::Speed)
      .Operation("StartRotating", &FighterDogFight::StartRotating);
}

void FighterDogFight::CameraZoomIn() {
  SceneObject& anchor = *FighterCameraSystem->bodyPoint;
  // Without fire the goal is the anchor's local origin, so the same easing brings the camera back.
  const Vec3 goal =
      hardwareInputSystem->isFiring ? Vec3(0, Random().Range(-kTremble, kTremble), zoomValue) : Vec3();
  // Each step covers only a share of the way, which softens the tremble: with a share of 0.1, a
  // goal of 1.3 lifts a centred anchor by 0.13.
  Vec3 position = Lerp(anchor.LocalPosition(), goal, Time::Delta() * timeMulitplyer);
  // Caps the push whatever the goal: with a `zoomValue` of 10 and a `clampOffset` of 4, the camera
  // stops at 4.
  position.z = Clamp(position.z, 0, clampOffset);
  anchor.SetLocalPosition(position);
}

Routine FighterDogFight::LookAt() {
  const Ref<SceneObject> target = targetInfo->singleTargetStateInfo.target;
  if (!target) co_return;
  // Both ends are fixed here, so the turn doesn't follow a target that moves on, and it overrides
  // other changes to the jet's rotation while it runs.
  const Quat from = Fighter->Rotation();
  const Quat to = LookRotation(target->Position() - Fighter->Position());
  // The share stays below 0.5, so the jet stops just short of halfway. At a Speed of 1 this takes
  // about half a second, at 2 a quarter.
  for (float share = 0; share < kShareOfTurn; share += Time::Delta() * Speed) {
    Fighter->SetRotation(Slerp(from, to, share));
    co_await NextFrame();
  }
}

}  // namespace zelmar
