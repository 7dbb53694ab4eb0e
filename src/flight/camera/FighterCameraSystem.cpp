/*
 * Places the camera rig on the view point that the current index selects, and turns it to suit
 * that view. Callers only store throttle, brake and index; OnPhysicsStep then reads them, first to
 * slide the camera parent and place the rig, then to turn it. The slide also drives the continuous
 * shake, which OnFrame rescales from the distance between the current and the fully accelerated
 * position. The rest positions must therefore be set before the shake is started. Timed view
 * changes write the same index as the player's own, so the latest write wins.
 */
#include "flight/camera/FighterCameraSystem.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraShakerManager.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/input/JetTouchPad.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "missions/cameras/CameraManager.h"

namespace zelmar {
namespace {

/// After the flight model, or the camera would trail the jet by a step.
constexpr int kOrder = 10;

// Shares of the way in a second.
constexpr float kBankFollowRate = 0.75f;
constexpr float kBankFollowRateWhileDragging = 0.25f;
constexpr float kTurnFollowRate = 100;

constexpr float kSecondsAtMissile = 0.5f;

}  // namespace

void FighterCameraSystem::Describe(TypeInfo<FighterCameraSystem>& type) {
  using Self = FighterCameraSystem;
  type.Order(kOrder)
      .Field("m_CurrentPointIndex", &Self::m_CurrentPointIndex)
      .Field("cameraRig", &Self::cameraRig)
      .Field("camera_Parent", &Self::camera_Parent)
      .Field("localZOffsetWhenAccelerate", &Self::localZOffsetWhenAccelerate)
      .Field("localZOffsetWhenDecelerate", &Self::localZOffsetWhenDecelerate)
      .Field("moveSpeed", &Self::moveSpeed)
      .Field("isMultiMissileCameraShakeOn", &Self::isMultiMissileCameraShakeOn)
      .Field("shakeDelay", &Self::shakeDelay)
      .Field("shakeDuration", &Self::shakeDuration)
      .Field("shakeStrengthVector", &Self::shakeStrengthVector)
      .Field("openShakeEffect", &Self::openShakeEffect)
      .Field("shake_MaxMagnitude", &Self::shake_MaxMagnitude)
      .Field("shake_MinMagnitude", &Self::shake_MinMagnitude)
      .Field("shake_MinRoughness", &Self::shake_MinRoughness)
      .Field("shake_MaxRoughness", &Self::shake_MaxRoughness)
      .Field("shake_FadeInTime", &Self::shake_FadeInTime)
      .Field("shake_Collision_Magnitude", &Self::shake_Collision_Magnitude)
      .Field("shake_Collision_Roughness", &Self::shake_Collision_Roughness)
      .Field("shake_Collision_FadeInTime", &Self::shake_Collision_FadeInTime)
      .Field("shake_Collision_FadeOutTime", &Self::shake_Collision_FadeOutTime)
      .Operation("CameraMoveUpdateInterface", &Self::CameraMoveUpdateInterface)
      .Operation("CollisionInterace", &Self::CollisionInterace)
      .Operation("ChangeViewInterface", &Self::ChangeViewInterface)
      .Operation("mainBodyPointCamera", &Self::mainBodyPointCamera)
      .Operation("additionalPointCamera", &Self::additionalPointCamera)
      .Operation("cockPitView", &Self::cockPitView)
      .Operation("ChangeCameraViewPoint", &Self::ChangeCameraViewPoint)
      .Operation("FocusOnMissileAndReturnBack", &Self::FocusOnMissileAndReturnBack)
      .Operation("CameraAfterCheckPoint", &Self::CameraAfterCheckPoint)
      .Operation("ShiftCameraView",
                 static_cast<void (Self::*)(int, float, float, float, int)>(&Self::ShiftCameraView))
      .Operation("zShiftCameraViewSequence", &Self::zShiftCameraViewSequence)
      .Operation("ResetFnc", &Self::ResetFnc);
}

void FighterCameraSystem::CameraMoveUpdateInterface(float throttle, float brake) {
  // Kept until the next call, so the physics steps in between go on using the same values.
  m_Throttle = throttle;
  m_Brake = brake;
}

void FighterCameraSystem::CollisionInterace() {
  CameraShakerManager::GetInstance()->ShakeOnce(shake_Collision_Magnitude, shake_Collision_Roughness,
                                                shake_Collision_FadeInTime, shake_Collision_FadeOutTime);
}

void FighterCameraSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

void FighterCameraSystem::CameraAfterCheckPoint() {
  m_CurrentPointIndex = kChaseView;
  // With both distances at 0, the three slide targets fall on the present position, and throttle
  // and brake no longer move the camera.
  SetRestPosition(0, 0);
  UpdatePosition();
  StartContinuousShake();
}

void FighterCameraSystem::ChangeViewInterface() {
  // With an additional view the index runs 0, 1, 2, 0. Without one it goes from 0 to 1 and back,
  // and View reads the 1 as the cockpit.
  m_CurrentPointIndex = (m_CurrentPointIndex + 1) % (additional ? 3 : 2);
}

void FighterCameraSystem::ChangeCameraViewPoint(int viewPoint) {
  // An index such as 3 leaves the current view in place.
  if (viewPoint >= kChaseView && viewPoint <= kCockpitView) m_CurrentPointIndex = viewPoint;
}

void FighterCameraSystem::FocusOnMissileAndReturnBack(int moveToBodyPoint, float focusDuration,
                                                      int returnToBodyPoint) {
  ExtensionMethods::DebugLog(*this, "FocusOnMissileAndReturnBack()", Colors::Grey);
  ChangeCameraViewPoint(moveToBodyPoint);
  // The view is not locked meanwhile: a change made during the wait holds until this call sets the
  // return view.
  Delay::Method_Tocsa({this, [this, returnToBodyPoint] { ChangeCameraViewPoint(returnToBodyPoint); }},
                      focusDuration);
}

void FighterCameraSystem::ShiftCameraView(int moveToBodyPoint, Callback<> missileShootMethod,
                                          float missileShootDelay, float focusDuration, float returnDuration,
                                          int returnToBodyPoint) {
  // Returns to the caller at once; the waits happen in the routine.
  StartRoutine(RunShiftCameraView(moveToBodyPoint, std::move(missileShootMethod), missileShootDelay,
                                  focusDuration, returnDuration, returnToBodyPoint));
}

void FighterCameraSystem::ShiftCameraView(int moveToBodyPoint, float missileShootDelay, float focusDuration,
                                          float returnDuration, int returnToBodyPoint) {
  ShiftCameraView(moveToBodyPoint, nullptr, missileShootDelay, focusDuration, returnDuration,
                  returnToBodyPoint);
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle across the waits.
Routine FighterCameraSystem::RunShiftCameraView(int moveToBodyPoint, Callback<> missileShootMethod,
                                                float missileShootDelay, float focusDuration,
                                                float returnDuration, int returnToBodyPoint) {
  // The focus time passes before the view changes. With a focus of 2 s, a launch delay of 1 s and
  // a return of 3 s, the view changes at 2 s, the launch comes at 3 s and the view returns at 6 s.
  co_await Seconds(focusDuration);
  ChangeCameraViewPoint(moveToBodyPoint);
  co_await Seconds(missileShootDelay);
  missileShootMethod();
  co_await Seconds(returnDuration);
  ChangeCameraViewPoint(returnToBodyPoint);
}

void FighterCameraSystem::zShiftCameraViewSequence(Ref<SceneObject> missileTransform,
                                                   float /*missileShootDelay*/, float focusDuration,
                                                   float returnDuration) {
  // Both end points are read once, as the sequence is built. With 1 s each way the whole flight
  // takes 2.5 s, as the stop at the missile adds 0.5 s.
  MakeSequence(cameraRig)
      .Then(TweenPosition(cameraRig, missileTransform->Position(), focusDuration))
      .ThenWait(kSecondsAtMissile)
      .Then(TweenPosition(cameraRig, bodyPoint->Position(), returnDuration));
}

void FighterCameraSystem::OnCreate() {
  hardwareInputSystem = Owner().GetComponent<FighterHardwareInputSystem>();
}

void FighterCameraSystem::OnStart() {
  if (!cameraRig) cameraRig = CameraManager::Instance->CameraRig();
  if (!camera_Parent) camera_Parent = CameraManager::Instance->Camera_Parent();
  m_CurrentPointIndex = kChaseView;
  // Needs `camera_Parent` from above, and has to come before the shake, whose scale is measured
  // between the positions set here.
  SetRestPosition(localZOffsetWhenAccelerate, localZOffsetWhenDecelerate);
  StartContinuousShake();
  // A mission may open paused, with no physics step to bring the camera to the jet.
  if (bodyPoint) cameraRig->SetPose(bodyPoint->Position(), rollRot = bodyPoint->Rotation());
}

void FighterCameraSystem::OnFrame() {
  if (openShakeEffect) ScaleContinuousShake();
}

void FighterCameraSystem::OnPhysicsStep() {
  UpdatePosition();
  UpdateRotation();
}

int FighterCameraSystem::View() const {
  // The index may be 1 on a jet without an additional view, so code that depends on the view
  // should ask here and not compare the index.
  if (m_CurrentPointIndex == kChaseView) return kChaseView;
  return additional && m_CurrentPointIndex == kAdditionalView ? kAdditionalView : kCockpitView;
}

void FighterCameraSystem::SetRestPosition(float backWhenAccelerating, float forwardWhenBraking) {
  const Vec3 rest = camera_Parent->LocalPosition();
  m_CameraParentOriginalLocalPos = m_CameraParentCurrentLocalPosition = rest;
  // With the default distances, the targets lie 6.5 behind the rest position and 3.5 ahead of it.
  m_CameraParentTargetLocalPosWhenFighterAccelerate = rest - kForward * backWhenAccelerating;
  m_CameraParentTargetLocalPosWhenFighterDecelerate = rest + kForward * forwardWhenBraking;
}

void FighterCameraSystem::UpdatePosition() {
  // The brake is tested first, so it wins when both are held.
  const Vec3 goal = m_Brake > 0      ? m_CameraParentTargetLocalPosWhenFighterDecelerate
                    : m_Throttle > 0 ? m_CameraParentTargetLocalPosWhenFighterAccelerate
                                     : m_CameraParentOriginalLocalPos;
  // Covers a share of the remaining gap: at the default speed of 5 and a 0.02 s step, a gap of 6.5
  // shrinks by 0.65, then by 0.585. It runs in the cockpit too, so the slide is up to date when
  // the view goes back outside.
  m_CameraParentCurrentLocalPosition =
      Lerp(m_CameraParentCurrentLocalPosition, goal, Time::PhysicsStep() * moveSpeed);

  const bool inCockpit = View() == kCockpitView;
  cameraRig->SetPosition((inCockpit ? cockpitPoint : bodyPoint)->Position());
  // A zero offset puts the camera parent exactly on the rig, and so on the pilot's eye point,
  // whatever the throttle does.
  camera_Parent->SetLocalPosition(inCockpit ? Vec3(0) : m_CameraParentCurrentLocalPosition);
  if (View() == kAdditionalView) {
    ShowAdditionalView();
  } else if (additional) {
    CmMultiMissilePoint->SetActive(false);
  }
  // Raised whether or not the view has changed, so a late listener still learns the state within a
  // step. Handlers have to bear being called repeatedly with the same value.
  IsInCockpitViewEvent.Invoke(inCockpit);
}

void FighterCameraSystem::UpdateRotation() {
  const Vec3 body = bodyPoint->EulerAngles();
  const bool dragging = hardwareInputSystem->jetTouchPad->IsDragging();
  // LerpAngle goes the short way round, so a bank from 350 to 10 degrees crosses 20 degrees and
  // not 340.
  bodyRotationZ = LerpAngle(bodyRotationZ, body.z,
                            Time::Delta() * (dragging ? kBankFollowRateWhileDragging : kBankFollowRate));
  // Only the bank lags; pitch and yaw come straight from the body. This is worked out in every
  // view, so the chase view has a current rotation to return to.
  rollRot = Lerp(rollRot, Euler(body.x, body.y, bodyRotationZ), Time::Delta() * kTurnFollowRate);

  if (View() == kChaseView) {
    cameraRig->SetRotation(rollRot);
  } else {
    // These views take the rotation of their point directly, and so bank with the jet without lag.
    cameraRig->SetRotation((View() == kAdditionalView ? additionalPoint : cockpitPoint)->Rotation());
  }
}

void FighterCameraSystem::ShowAdditionalView() {
  // Puts the point back on its local origin, as the shake below displaces it.
  CmMultiMissilePoint->SetLocalPosition({});
  CmMultiMissilePoint->SetActive(true);
  if (!isMultiMissileCameraShakeOn) return;
  const auto shake = [this] {
    TweenShake(CmMultiMissilePoint, "position", shakeStrengthVector, shakeDuration);
  };
  Delay::Method_Realtime_Hosted({this, shake}, shakeDelay, this);
}

void FighterCameraSystem::StartContinuousShake() {
  if (!openShakeEffect) return;
  // Only the start values are given here. The shake is sustained and so stays live until it is
  // told to fade out, which keeps the instance out of the pool while this component scales it.
  m_ShakeInstance = CameraShakerManager::GetInstance()->StartShake(shake_MinMagnitude, shake_MinRoughness,
                                                                   shake_FadeInTime);
  // Fits the new shake to the present slide at once, without waiting for the next frame.
  ScaleContinuousShake();
}

void FighterCameraSystem::ScaleContinuousShake() {
  const Vec3 fullySlid = m_CameraParentTargetLocalPosWhenFighterAccelerate;
  const float span = Distance(m_CameraParentOriginalLocalPos, fullySlid);
  // 0 at rest and 1 when fully back. With the default 6.5, a camera 3.25 back gives 0.5, hence a
  // magnitude of 0.4 and a roughness of 5.75. After a checkpoint the span is 0, and the test
  // avoids dividing by it and holds the cruise values.
  const float slid = span > 0 ? 1 - Distance(m_CameraParentCurrentLocalPosition, fullySlid) / span : 0;
  m_ShakeInstance->Magnitude = Lerp(shake_MaxMagnitude, shake_MinMagnitude, slid);
  m_ShakeInstance->Roughness = Lerp(shake_MinRoughness, shake_MaxRoughness, slid);
}

}  // namespace zelmar
