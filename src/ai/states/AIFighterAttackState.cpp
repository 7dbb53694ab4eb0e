/*
 * Flies and fights one attack. Each update measures both jets' speeds from their movement, turns
 * distance and speeds into a throttle, steers onto the target's tail and then chooses between
 * missiles and gun. Entry has to come first, as it fetches the pilot's systems and the positions
 * that the first speeds are measured from; exit stops the gun and lets go of everything.
 */
#include "ai/states/AIFighterAttackState.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/fighter/AIFighterMachineGunSystem.h"
#include "ai/fighter/AIFighterMissileSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
constexpr float kLaunchIntervalSeconds = 3;
constexpr float kDistantLaunchIntervalSeconds = 5;

/// How much more than `base` a value is, as a share of it from -1 to 1.
float Excess(float value, float base) {
  if (value == base) return 0;
  // A value of 300 over a base of 200 gives 0.5, and 500 is held to 1. A base of zero has no share
  // to give, so just the sign is used.
  return base == 0 ? Sign(value) : Clamp((value - base) / base, -1, 1);
}

/// Measures `object`'s velocity since the last frame, and gives its part along the object's nose. A paused
/// frame keeps the last reading.
float ForwardSpeed(const SceneObject& object, Vec3& velocity, Vec3& lastFramePos) {
  if (Time::Delta() > 0) velocity = (object.Position() - lastFramePos) / Time::Delta();
  lastFramePos = object.Position();
  return Dot(velocity, object.Forward());
}
}  // namespace

void AIFighterAttackState::OnEnter() {
  m_AIFighterFlightSystem = m_AIFighterCenterControlSystem.AIFighterFlightSystem;
  m_AIFighterAimSystem = m_AIFighterCenterControlSystem.AIFighterAimSystem;
  m_AIFighterMachineGunSystem = m_AIFighterCenterControlSystem.AIFighterMachineGunSystem;
  m_AIFighterMissileSystem = m_AIFighterCenterControlSystem.AIFighterMissileSystem;
  m_OpenFire = false;
  m_LaunchMissileInterval = 0;
  // The wait runs from entry, and an update sets the interval before weapons are used, so the
  // first missile is held back for a full interval too.
  m_LaunchMissileIntervalTimer = Time::Now();
  m_MissileCurrentIndex = 0;
  m_TotalMissileCount = m_AIFighterMissileSystem ? m_AIFighterMissileSystem->missileInfoArray.Count() : 0;
  m_Velocity = {};
  // Without this, the first reading would be the distance from the state's cleared position, a
  // huge false speed.
  m_LastFramePos = Jet().Position();
  if (const auto target = m_AIFighterAimSystem->Target()) {
    m_AttackTargetVelocity = {};
    m_AttackTargetLastFramePos = target->Position();
  }
}

void AIFighterAttackState::OnUpdate() {
  const AIFighterAimSystem& aim = *m_AIFighterAimSystem;
  // Measured before the target is checked, so that the last position stays current through frames
  // without a target.
  const float ownSpeed = ForwardSpeed(Jet(), m_Velocity, m_LastFramePos);
  const auto target = aim.Target();
  if (!target) return;

  const float targetSpeed = ForwardSpeed(*target, m_AttackTargetVelocity, m_AttackTargetLastFramePos);
  const float distance = Distance(Jet().Position(), target->Position());
  const bool distant = distance > aim.attackViewDistance;
  m_LaunchMissileInterval = distant ? kDistantLaunchIntervalSeconds : kLaunchIntervalSeconds;
  FlyOnTailOf(*target, distant ? kFullThrottle : ThrottleToHoldStation(distance, ownSpeed, targetSpeed));
  UseWeapons(*target);
}

void AIFighterAttackState::OnExit() {
  // Must precede dropping the reference, or the last order to fire would stand after the attack.
  if (m_AIFighterMachineGunSystem) m_AIFighterMachineGunSystem->FireGun(false);
  m_AIFighterFlightSystem = {};
  m_AIFighterAimSystem = {};
  m_AIFighterMachineGunSystem = {};
  m_AIFighterMissileSystem = {};
  m_OpenFire = false;
  m_MissileCurrentIndex = m_TotalMissileCount = 0;
  m_LaunchMissileInterval = m_LaunchMissileIntervalTimer = 0;
  m_Velocity = m_LastFramePos = m_AttackTargetVelocity = m_AttackTargetLastFramePos = {};
}

float AIFighterAttackState::ThrottleToHoldStation(float distance, float ownSpeed, float targetSpeed) const {
  const AIFighterAimSystem& aim = *m_AIFighterAimSystem;
  const float tooFar = Excess(distance, aim.attackBestDistance);
  const float tooSlow = Excess(targetSpeed, ownSpeed);

  // Too close, the fighter brakes if it is closing in; otherwise the shortfall in distance sets
  // the throttle.
  if (distance < aim.avoidCollideWithTargetDistance) return ownSpeed > targetSpeed ? kBrake : tooFar;
  if (distance == aim.attackBestDistance) return tooSlow;
  if (targetSpeed == ownSpeed) return tooFar;
  // Both needs are averaged. At 600 from the target with a best distance of 400, and speeds of 220
  // against its own 200, the shares are 0.5 and 0.1 and the throttle is 0.3.
  if (targetSpeed > ownSpeed) return (tooSlow + tooFar) / 2;
  // Here the target is the slower one. Inside the best distance the fighter cruises; beyond it, it
  // already gains, so the speed difference eases it off: 160 against 200 gives -0.2.
  return distance < aim.attackBestDistance ? kCruise : tooSlow;
}

void AIFighterAttackState::UseWeapons(SceneObject& target) {
  const auto& inRange = m_AIFighterAimSystem->singleTargetStateInfo;
  const auto missiles = m_AIFighterMissileSystem;
  // Empty both when no missile is loaded and when the jet has no missile system, so either case
  // leaves the gun free to fire in range.
  const std::optional<int> mount = missiles ? missiles->FirstLoadedMount() : std::nullopt;
  if (mount) m_MissileCurrentIndex = *mount;
  const bool launchIsDue = Time::Now() - m_LaunchMissileIntervalTimer > m_LaunchMissileInterval;
  if (mount && launchIsDue && inRange.isTargetInMissileAttackRange) {
    missiles->LaunchMissile(m_MissileCurrentIndex, target);
    m_LaunchMissileIntervalTimer = Time::Now();
  }

  // A fighter that may not use its missiles blazes away at any angle.
  const bool gunOnly = missiles && !missiles->IsFiringAllowed();
  // A loaded missile keeps the gun silent even while it waits for its interval or range. The mount
  // was read before the launch, so the gun also holds on the frame that fires the last one.
  m_OpenFire = gunOnly || (!mount && inRange.isTargetInFireGunRange);
  if (m_AIFighterMachineGunSystem) m_AIFighterMachineGunSystem->FireGun(m_OpenFire);
}

}  // namespace zelmar
