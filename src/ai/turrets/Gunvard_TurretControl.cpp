/*
 * Lets the player work the turret by hand. FollowPlayer takes the aim point from the pointer and
 * turns towards it, then reads the fire button and after it the aim button. The look angles and
 * the fire button's last state are kept between calls, so turning adds up and a press or release
 * is noticed once.
 */
#include "ai/turrets/Gunvard_Turret.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
constexpr float kAimDistance = 100;
/// At a `turnSpeed` of 1.
constexpr float kDegreesPerPixel = 0.1f;

bool IsButtonHeld(std::string_view button) {
  if (button == "Fire2") return Input::Get().IsHeld(Key::MouseRight);
  const Pointer* finger = Input::Get().PrimaryPointer();
  return button == "Fire1" && finger && (finger->pressed || !finger->released);
}

float Limit(float angle, float low, float high) {
  // Two limits of 0 mean no limit: 75 stays 75 with 0 and 0, but becomes 60 with -10 and 60.
  return low == 0 && high == 0 ? angle : Clamp(angle, low, high);
}
}  // namespace

void Gunvard_Turret::FollowPlayer() {
  TurnTowards(PlayerAimPoint());
  ReadFireButton();
  ReadAimButton();
}

Vec3 Gunvard_Turret::PlayerAimPoint() {
  if (topDownPlayerControl) {
    const Ray ray = playerCamera->ScreenRay(Input::Get().PointerPosition());
    const auto hit = RayCast(ray);
    return hit ? hit->point : ray.At(shotRange);
  }
  // At a `turnSpeed` of 2, moving 50 pixels turns the aim by 10 degrees.
  const Vec2 turn = Input::Get().PointerMotion() * (kDegreesPerPixel * turnSpeed);
  m_PlayerLook.x = Limit(m_PlayerLook.x - turn.y, minVerticalAngle, maxVerticalAngle);
  m_PlayerLook.y = Limit(m_PlayerLook.y + turn.x, minHorizontalAngle, maxHorizontalAngle);
  return turretHead->Position() + Euler(Vec3(m_PlayerLook, 0)) * kForward * kAimDistance;
}

void Gunvard_Turret::ReadFireButton() {
  const bool held = IsButtonHeld(fireButton);
  // The new state is stored before the reload check, so a press made while reloading is used up
  // and does not fire later.
  const bool changed = held != std::exchange(m_FireHeld, held);
  if (changed && !held) CeaseLastingAttacks();
  if (Time::Now() < nextFireTime) return;
  reloading = false;

  if (fireOnPress && changed && held) {
    Trigger(fireOnPressAnim, fireOnPressTrigger);
  } else if (fireOnRelease && changed && !held) {
    Trigger(fireOnReleaseAnim, fireOnReleaseTrigger);
  } else if (fireOnHold && held) {
    Trigger(fireOnHoldAnim, fireOnHoldTrigger);
  } else if (!fireOnSight || !canShoot) {
    return;
  }
  Fire();
}

void Gunvard_Turret::ReadAimButton() {
  const bool aiming = IsButtonHeld(aimButton) && (canAimBeforeFireTime || Time::Now() >= nextFireTime);
  if (aiming) {
    // An error of 5 with a reduction of 2 becomes 2, while -1 stays as it is.
    aimError = Clamp(aimError, -aimErrorReduction, aimErrorReduction);
    Trigger(aimAnim, aimTrigger);
  }
  if (aimObject)
    aimObject->SetLocalPosition(
        Lerp(aimObject->LocalPosition(), aiming ? aimPosition : m_AimRestPosition, aimSpeed));
}

}  // namespace zelmar
