// Helps the player to stay on a locked enemy at close range, and zooms in on it.

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/model/FighterFlightSystem.h"
#include "platform/Log.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

constexpr float kNearestAssist = 100;
constexpr float kFarthestAssist = 600;

constexpr float kPivotSeconds = 0.75f;
constexpr float kZoomedFieldOfView = 32;
constexpr float kZoomInSeconds = 3;
constexpr float kNormalFieldOfView = 60;
constexpr float kZoomOutSeconds = 1;

constexpr float kGunJudder = 1.3f;
/// The share of the turn towards the target at which a nudge ends.
constexpr float kNudgeShare = 0.25f;

// Takes a null target, and one that lacks the component, by doing nothing, so AssistLockOn can
// pass lock.target on unchecked.
void MarkChased(Ref<SceneObject> target, bool chased) {
  if (!target) return;
  if (const auto unit = target->GetComponent<AIFighterCenterControlSystem>()) unit->isBeingChased = chased;
}

}  // namespace

// Once on, the assist keeps its circles and its zoom until both the lock and the range are lost.
void FighterFlightSystem::AssistLockOn() {
  // A jet without missiles has no lock to help with, and flies on.
  if (!targetInfo) return;
  const auto& lock = targetInfo->singleTargetStateInfo;
  // A target with just one of the two flags takes neither branch below, so lookNow keeps its value
  // and an assist in progress is held rather than dropped.
  const bool locked = lock.isTargetInAttackRange && lock.isTargetLocked;
  if (locked && lock.target && Contains(lock.target->Name(), "Enemy")) {
    const float distance = Distance(Fighter->Owner().Position(), lock.target->Position());
    _distanceFromTarget = distance;
    const bool close = distance > kNearestAssist && distance < kFarthestAssist;
    // FollowTarget sets lookNow, but leaving the range does not clear it. An enemy followed at 500
    // and still locked at 700 loses its mark, while the circles and the zoom stay.
    if (close) FollowTarget(*lock.target);
    MarkChased(lock.target, close);
  } else if (!lock.isTargetInAttackRange && !lock.isTargetLocked) {
    lookNow = false;
  }
  if (lookNow) return;
  RelaxView();
  MarkChased(lock.target, false);
}

void FighterFlightSystem::FollowTarget(SceneObject& target) {
  const SceneObject& body = Fighter->Owner();
  lookNow = true;
  OuterCircle->SetActive(true);
  InnerCircle->SetActive(true);
  // The turn starts from the body's rotation and covers the share slerpValue of the way. With 0.1
  // and a target 20 degrees off, one call turns it by 2 degrees.
  Owner().SetRotation(Slerp(body.Rotation(), LookRotation(target.Position() - body.Position()), slerpValue));

  const Vec3 towards = EulerAngles(LookRotation(target.Position() - pivotss->Position()));
  AnimateView(TweenRotation(pivotss, towards, kPivotSeconds), kZoomedFieldOfView, kZoomInSeconds);
}

void FighterFlightSystem::RelaxView() {
  AnimateView(TweenRotation(pivotss, Vec3(0), kPivotSeconds, Space::Local), kNormalFieldOfView,
              kZoomOutSeconds);
  OuterCircle->SetActive(false);
  InnerCircle->SetActive(false);
}

// Begun afresh in every step, the tweens close in on their ends ever more slowly.
void FighterFlightSystem::AnimateView(Tween& pivotTurn, float fieldOfView, float zoomSeconds) {
  // The old tweens go first, since two at once would both write the pivot's rotation or the field
  // of view.
  if (m_PivotTween) m_PivotTween->Kill();
  if (m_ZoomTween) m_ZoomTween->Kill();
  m_PivotTween = pivotTurn;
  const auto zoom = [lens = _vcMainCamera](float degrees) { lens->fieldOfView = degrees; };
  // Starts from the lens's present value, so a zoom broken off at 45 widens from 45 to 60 without
  // a jump.
  m_ZoomTween = TweenNumber(_vcMainCamera, _vcMainCamera->fieldOfView, fieldOfView, zoomSeconds, zoom)
                    .Eased(Ease::Linear);
}

void FighterFlightSystem::CameraZoomIn() {
  const bool firing = hardwareInputSystem->isFiring;
  SceneObject& point = *FighterCameraSystem->bodyPoint;
  const Vec3 goal = firing ? Vec3(0, Random().Range(-kGunJudder, kGunJudder), zoomValue) : Vec3(0);
  Vec3 position = Lerp(point.LocalPosition(), goal, Time::Delta() * timeMulitplyer);
  // Only z is bounded: a zoomValue above clampOffset stops there, while the judder in y passes
  // through.
  position.z = Clamp(position.z, 0, clampOffset);
  point.SetLocalPosition(position);

  const auto& lock = targetInfo->singleTargetStateInfo;
  if (!firing || !lock.isTargetInAttackRange || !lock.isTargetLocked || !lock.target) return;
  LogInfo("Target :{}", lock.target->Name());
  LogInfo("{}", Distance(Fighter->Owner().Position(), lock.target->Position()));
  // Ends the nudge in progress, so that two routines do not both write the body's rotation.
  LookRoutine.Stop();
  LookRoutine = StartRoutine(LookAt(lock.target->Position()));
}

// Both ends of the turn are fixed at the start, so a target that moves on is not followed. One
// that is 40 degrees off gets less than 10 degrees of turn, as the loop stops before the share
// reaches 0.25.
Routine FighterFlightSystem::LookAt(Vec3 target) {
  const Quat from = Fighter->Owner().Rotation();
  const Quat to = LookRotation(target - Fighter->Owner().Position());
  for (float share = 0; share < kNudgeShare; share += Time::Delta() * Speed) {
    Fighter->Owner().SetRotation(Slerp(from, to, share));
    co_await NextFrame();
  }
}

}  // namespace zelmar
