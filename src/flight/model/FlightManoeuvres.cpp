// The rolls that buttons start, and what keeps the jet's attitude in bounds between them.

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "flight/input/VirtualJoyStick.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/calls/StaticMethods.h"
#include "weapons/hud/FighterHUDSystem.h"

namespace zelmar {
namespace {

constexpr float kLevellingRate = 4;
constexpr float kLimitRate = 10;

/// An Euler angle that strays between `from` and `to` is drawn back to `home`.
struct AttitudeLimit {
  int axis;
  float from, to, home;
};

constexpr int kPitch = 0;
constexpr int kBank = 2;
constexpr AttitudeLimit kAttitudeLimits[] = {
    {kBank, 40, 180, 39.9f},
    {kBank, 180, 320, 320.1f},
    {kPitch, 45, 180, 44.9f},
    {kPitch, 180, 310, 309.9f},
};

/// By the speed that the head-up display shows. Beyond the last the jet is too fast to roll.
struct EvasionTime {
  float belowKmph, seconds;
};
constexpr EvasionTime kEvasionTimes[] = {
    {600, 1.8f}, {1100, 1.7f}, {1300, 1.65f}, {1800, 1.6f}, {2500, 1.55f}};
constexpr Vec3 kEvasionToTheRight(0, 90, -360);
constexpr float kEvasionSeconds = 1.8f;

constexpr Vec3 kFlareRoll(0, 0, -360);
constexpr float kFlareRollSeconds = 2;
constexpr float kFlareCameraSeconds = 1;
constexpr char kFlareCameraFlag[] = "flareAnim";

void DrawAngle(SceneObject& jet, int axis, float degrees, float rate) {
  Vec3 angles = jet.EulerAngles();
  angles[axis] = degrees;
  jet.SetRotation(Lerp(jet.Rotation(), Euler(angles), Time::Delta() * rate));
}

}  // namespace

// Wings that are exactly level, or exactly on their left edge, give no side to turn to.
void FighterFlightSystem::PerformEVS() {
  const float bank = Owner().EulerAngles().z;
  rotationDeterminer = bank;
  if (bank == 0 || bank == 90) return;
  (bank < 90 ? leftEvading : rightEvading) = true;
  evadingCam = true;
}

void FighterFlightSystem::FlareAction() {
  camera->SetBool(kFlareCameraFlag, true);
  CallLater(kFlareCameraSeconds, {this, &FighterFlightSystem::flareAnimFalse});
  flareaction = true;
}

void FighterFlightSystem::FlareActionWithoutRotating() {
  CallLater(kFlareCameraSeconds / 2, {this, &FighterFlightSystem::flareAnimFalse});
}

void FighterFlightSystem::flareAnimFalse() { camera->SetBool(kFlareCameraFlag, false); }

void FighterFlightSystem::ResetVerticalRotation() { DrawAngle(Owner(), kPitch, 0, 1); }

float FighterFlightSystem::GetRotationX() const { return DeltaAngle(0, Owner().EulerAngles().x); }

void FighterFlightSystem::Manoeuvre() {
  if (flareaction && !rightEvading && !leftEvading) StartRoutine(PerformflareAction());

  if (rightEvading) {
    if (!leftEvading) StartRoutine(PerformEvasiveManeuver());
  } else if (leftEvading) {
    StartRoutine(PerformLeftEvasiveManeuver());
  } else if (!flareaction) {
    KeepAttitude();
  }
}

void FighterFlightSystem::KeepAttitude() {
  if (!joystick->IsPressed() || (figterAnimator && !figterAnimator->GetBool("starting")))
    DrawAngle(Owner(), kBank, 0, kLevellingRate);

  for (const AttitudeLimit& limit : kAttitudeLimits) {
    const float angle = Owner().EulerAngles()[limit.axis];
    if (angle > limit.from && angle < limit.to) DrawAngle(Owner(), limit.axis, limit.home, kLimitRate);
  }
}

// Both rolls resume the game, yet only the one to the right frees every later tween from the time scale.
Routine FighterFlightSystem::PerformEvasiveManeuver() {
  StaticMethods::ResumeGame();
  SetTweensInRealTime(true);
  rightEvading = false;
  co_await Evade(1);
}

Routine FighterFlightSystem::PerformLeftEvasiveManeuver() {
  StaticMethods::ResumeGame();
  leftEvading = false;
  co_await Evade(-1);
}

Routine FighterFlightSystem::Evade(float side) {
  Evasive->interactable = false;
  evadingCam = true;
  const float shownSpeed = fighterHUDSystem->speedForEvasiveManeuver;
  for (const EvasionTime& time : kEvasionTimes) {
    if (shownSpeed >= time.belowKmph) continue;
    Roll(kEvasionToTheRight * side, time.seconds).Eased(Ease::OutSine);
    break;
  }
  co_await Seconds(kEvasionSeconds);
  evadingCam = false;
  Evasive->interactable = true;
}

Routine FighterFlightSystem::PerformflareAction() {
  evadingCam = true;
  flareaction = false;
  Roll(kFlareRoll, kFlareRollSeconds);
  co_await Seconds(kFlareRollSeconds);
  evadingCam = false;
}

Tween& FighterFlightSystem::Roll(Vec3 turn, float seconds) {
  if (tweener) tweener->Kill();
  tweener = TweenRotation(Owner(), turn, seconds, Space::Local, Turn::AsWritten).Relative();
  return *tweener;
}

// The flags outlive the scene, and deactivation ends the routines that would clear them.
void FighterFlightSystem::AbandonManoeuvres() {
  rightEvading = false;
  leftEvading = false;
  flareaction = false;
  evadingCam = false;
  if (Evasive) Evasive->interactable = true;
  if (tweener) tweener->Kill();
}

}  // namespace zelmar
