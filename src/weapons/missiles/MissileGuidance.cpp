#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/run/Temp.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/missiles/Missile.h"

namespace zelmar {
namespace {

/// The share of its sight angle by which a missile may aim off, so that it keeps the target in view.
constexpr float kMostLead = 0.9f;

}  // namespace

void Missile::OnPhysicsStep() {
  if (!m_IsActivated) return;
  MissileGuidance();
  MissileMovement();
}

float Missile::SecondsSinceActivation() const { return Time::Now() - m_ActivateTime; }

void Missile::MissileGuidance() {
  m_AttackTargetTracking = false;
  if (!m_AttackTarget) return;
  TakeDecoy();

  const Vec3 offset = m_AttackTarget->Position() - Owner().Position();
  const Vec3 direction = Normalized(offset);
  const float distance = Length(offset);
  m_AttackTargetTracking = SecondsSinceActivation() > trackDelay &&
                           Angle(direction, Owner().Forward()) < sightViewAngle && distance < sightDistance;
  if (!m_AttackTargetTracking) return;
  const Vec3 aim = guidanceType == GuidanceType::Lead ? LeadDirection(direction, distance) : direction;
  m_GuidedRotation = LookRotation(aim, Owner().Up());
}

// A flare draws every guided missile, the player's own too, but none in a duel or in the tutorial.
void Missile::TakeDecoy() {
  const Ref<FighterFlaresSystem> flares = FighterFlaresSystem::Instance;
  if (flares && flares->flaresLaunched && flares->flare && IsFlareSystemAllowed())
    m_AttackTarget = flares->flare;
}

bool Missile::IsFlareSystemAllowed() const { return Temp::IsGameplayScene(); }

Vec3 Missile::LeadDirection(Vec3 direction, float distance) {
  const Vec3 target = m_AttackTarget->Position();
  const Vec3 targetVelocity =
      (target - std::exchange(m_AttackTargetPreviousPosition, target)) / Time::Delta();
  // The estimate counts on gaining as much speed again as has been gained so far.
  const float topSpeed = m_LaunchSpeed + acceleration * motorLifetime;
  const float speed = std::min(topSpeed, m_MissileSpeed + acceleration * SecondsSinceActivation());
  const float secondsToGo = distance / std::max(speed, MINIMUM_GUIDE_SPEED);
  const Vec3 lead = Normalized(target + targetVelocity * secondsToGo - Owner().Position());
  return RotateTowards(direction, lead, sightViewAngle * kMostLead);
}

void Missile::MissileMovement() {
  if (m_AttackTargetTracking) {
    Owner().SetRotation(RotateTowards(Owner().Rotation(), m_GuidedRotation, turnRate * Time::Delta()));
  }
  if (motorLifetime > 0 && SecondsSinceActivation() <= motorLifetime)
    m_MissileSpeed += acceleration * Time::Delta();
  m_Rigidbody->SetVelocity(Owner().Forward() * m_MissileSpeed);
}

}  // namespace zelmar
