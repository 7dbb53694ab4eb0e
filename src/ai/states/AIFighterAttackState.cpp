#include "ai/states/AIFighterAttackState.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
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
  return base == 0 ? Sign(value) : Clamp((value - base) / base, -1, 1);
}

float ForwardSpeed(const SceneObject& object, VelocityMeter& motion) {
  motion.Measure(object.Position());
  return Dot(motion.Velocity(), object.Forward());
}
}  // namespace

void AIFighterAttackState::OnEnter() {
  m_LaunchMissileIntervalTimer = Time::Now();
  m_OwnMotion = VelocityMeter(Jet().Position());
  if (const auto target = m_Pilot.AIFighterAimSystem->Target())
    m_TargetMotion = VelocityMeter(target->Position());
}

void AIFighterAttackState::OnUpdate() {
  const AIFighterAimSystem& aim = *m_Pilot.AIFighterAimSystem;
  const float ownSpeed = ForwardSpeed(Jet(), m_OwnMotion);
  const auto target = aim.Target();
  if (!target) return;

  const float targetSpeed = ForwardSpeed(*target, m_TargetMotion);
  const float distance = Distance(Jet().Position(), target->Position());
  const bool distant = distance > aim.attackViewDistance;
  FlyOnTailOf(*target, distant ? kFullThrottle : ThrottleToHoldStation(distance, ownSpeed, targetSpeed));
  UseWeapons(*target, distant ? kDistantLaunchIntervalSeconds : kLaunchIntervalSeconds);
}

void AIFighterAttackState::OnExit() {
  if (m_Pilot.AIFighterMachineGunSystem) m_Pilot.AIFighterMachineGunSystem->FireGun(false);
}

float AIFighterAttackState::ThrottleToHoldStation(float distance, float ownSpeed, float targetSpeed) const {
  const AIFighterAimSystem& aim = *m_Pilot.AIFighterAimSystem;
  const float tooFar = Excess(distance, aim.attackBestDistance);
  const float tooSlow = Excess(targetSpeed, ownSpeed);

  if (distance < aim.avoidCollideWithTargetDistance) return ownSpeed > targetSpeed ? kBrake : tooFar;
  if (distance == aim.attackBestDistance) return tooSlow;
  if (targetSpeed == ownSpeed) return tooFar;
  if (targetSpeed > ownSpeed) return (tooSlow + tooFar) / 2;
  return distance < aim.attackBestDistance ? kCruise : tooSlow;
}

void AIFighterAttackState::UseWeapons(SceneObject& target, float launchInterval) {
  const auto& inRange = m_Pilot.AIFighterAimSystem->singleTargetStateInfo;
  const auto missiles = m_Pilot.AIFighterMissileSystem;
  const std::optional<int> mount = missiles ? missiles->FirstLoadedMount() : std::nullopt;
  const bool launchIsDue = Time::Now() - m_LaunchMissileIntervalTimer > launchInterval;
  if (mount && launchIsDue && inRange.isTargetInMissileAttackRange) {
    missiles->LaunchMissile(*mount, target);
    m_LaunchMissileIntervalTimer = Time::Now();
  }

  // A fighter that may not use its missiles blazes away at any angle.
  const bool gunOnly = missiles && !missiles->IsFiringAllowed();
  if (const auto gun = m_Pilot.AIFighterMachineGunSystem)
    gun->FireGun(gunOnly || (!mount && inRange.isTargetInFireGunRange));
}

}  // namespace zelmar
