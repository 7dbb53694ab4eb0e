/*
 * Works out in each frame whether a fighter is about to hit something or has something hostile
 * close behind, and offers a point to steer to. OnFrame refreshes the warning flags from tag
 * searches and ray casts, while OnContactEnter records an actual collision, which OnFrame lets
 * lapse after a while. The methods that return a way out build on what these two have left behind,
 * so they rely on OnFrame having run.
 */
#include "ai/fighter/AIFighterSensorSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/Casts.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "weapons/missiles/Missile.h"

namespace zelmar {
namespace {
constexpr float kEscapeDistance = 100;
}

void AIFighterSensorSystem::Describe(TypeInfo<AIFighterSensorSystem>& type) {
  using Self = AIFighterSensorSystem;
  type.Field("detectStartPoint", &Self::detectStartPoint)
      .Field("CheckUnitDistance", &Self::CheckUnitDistance)
      .Field("checkGroundDistance", &Self::checkGroundDistance)
      .Field("avoidHitUnitLayer", &Self::avoidHitUnitLayer)
      .Field("avoidHitGroundLayer", &Self::avoidHitGroundLayer)
      .Field("avoidContinueHitMaxTime", &Self::avoidContinueHitMaxTime)
      .Field("missileTag", &Self::missileTag)
      .Field("hostileTags", &Self::hostileTags)
      .Field("detectUnitRange", &Self::detectUnitRange)
      .Field("WillHitUnit", &Self::WillHitUnit)
      .Field("WillHitGround", &Self::WillHitGround)
      .Field("IsHitSomething", &Self::IsHitSomething)
      .Field("IsHit_AvoidPos", &Self::IsHit_AvoidPos)
      .Field("WillBeAttackByMissile", &Self::WillBeAttackByMissile)
      .Field("WillBeAttack", &Self::WillBeAttack)
      .Operation("GetAvoidHitPos", &Self::GetAvoidHitPos)
      .Operation("GetAvoidHitGroundPos", &Self::GetAvoidHitGroundPos)
      .Operation("GetAvoidHitUnitPos", &Self::GetAvoidHitUnitPos);
}

void AIFighterSensorSystem::ResetSettings() {
  ForgetObstacles();
  WillBeAttackByMissile = WillBeAttack = false;
  m_AvoidContinueHitTimer = 0;
  IsHit_AvoidPos = Vec3(0);
}

void AIFighterSensorSystem::OnFrame() {
  WillBeAttackByMissile = HasMissileBehind();
  WillBeAttack = HasHostileBehind();
  // The feelers follow the nose, so they must be turned before Feels uses them.
  AimFeelers();
  WillHitUnit = std::ranges::any_of(m_AvoidHitUnit_CheckDirections, [this](Vec3 direction) {
    return Feels(direction, CheckUnitDistance, avoidHitUnitLayer);
  });
  // kUp is a constant, so this feeler keeps its direction however the fighter is banked.
  WillHitGround = Feels(-kUp, checkGroundDistance, avoidHitGroundLayer);
  if (Time::Now() - m_AvoidContinueHitTimer > avoidContinueHitMaxTime) IsHitSomething = false;
}

void AIFighterSensorSystem::OnContactEnter(const Contact& contact) {
  if (&contact.otherObject.Root() == &Owner() || !avoidHitUnitLayer.Contains(contact.otherObject.Layer()))
    return;
  const Vec3 position = Owner().Position();
  // A fixed point 100 units from the fighter, on the side away from the contact. With the fighter
  // at the origin and the contact at (0, 0, 2), it is (0, 0, -100).
  IsHit_AvoidPos = position + Normalized(position - contact.points.front().position) * kEscapeDistance;
  m_AvoidContinueHitTimer = Time::Now();
  IsHitSomething = true;
}

bool AIFighterSensorSystem::IsCloseBehind(const SceneObject& object) const {
  // This vector runs from the object to the nose, so a dot product of 0 or more means behind or
  // level. With the nose at the origin facing +z, an object at z = -200 gives +200 and counts; one
  // at z = 200 gives -200 and does not.
  const Vec3 toNose = detectStartPoint->Position() - object.Position();
  return Length(toNose) <= detectUnitRange && Dot(toNose, detectStartPoint->Forward()) >= 0;
}

bool AIFighterSensorSystem::HasMissileBehind() const {
  return std::ranges::any_of(FindAllWithTag(missileTag), [this](Ref<SceneObject> object) {
    if (!IsCloseBehind(*object)) return false;
    const auto missile = object->GetComponent<Missile>();
    // A missile that is after another target raises no warning, however close it is.
    return missile && missile->AttackTarget() == &Owner();
  });
}

bool AIFighterSensorSystem::HasHostileBehind() const {
  const auto isCloseBehind = [this](Ref<SceneObject> object) { return IsCloseBehind(*object); };
  return std::ranges::any_of(hostileTags, [&](const std::string& tag) {
    return std::ranges::any_of(FindAllWithTag(tag), isCloseBehind);
  });
}

void AIFighterSensorSystem::AimFeelers() {
  const Vec3 ahead = detectStartPoint->Forward();
  const Vec3 up = detectStartPoint->Up();
  const Vec3 right = detectStartPoint->Right();
  m_AvoidHitUnit_CheckDirections = {Normalized(ahead + up), Normalized(ahead - up), ahead,
                                    Normalized(ahead + right), Normalized(ahead - right)};
}

// The ray stops at whatever is nearest, which counts only on one of the layers.
bool AIFighterSensorSystem::Feels(Vec3 direction, float distance, LayerMask layers) const {
  const auto hit = RayCast({detectStartPoint->Position(), direction}, distance);
  return hit && hit->object != &Owner() && layers.Contains(hit->object->Layer());
}

Vec3 AIFighterSensorSystem::GetAvoidHitPos() const {
  // A contact comes before the ground, and the ground before units. Test SensesObstacle() first:
  // with nothing sensed this still returns a point, one unit behind the nose.
  if (IsHitSomething) return IsHit_AvoidPos;
  return WillHitGround ? GetAvoidHitGroundPos() : GetAvoidHitUnitPos();
}

// Back the way it came, where the ground was further off.
Vec3 AIFighterSensorSystem::GetAvoidHitGroundPos() const {
  return detectStartPoint->Position() - detectStartPoint->Forward() * kEscapeDistance;
}

Vec3 AIFighterSensorSystem::GetAvoidHitUnitPos() const {
  const Vec3 nose = detectStartPoint->Position();
  for (const Vec3& direction : m_AvoidHitUnit_CheckDirections) {
    // This cast has no layer filter, so anything it meets within reach closes that way. The point
    // is just one unit out: it gives a direction to steer in, not a place to reach.
    if (WillHitUnit && !RayCast({nose, direction}, CheckUnitDistance)) return nose + direction;
  }
  return nose - detectStartPoint->Forward();
}

}  // namespace zelmar
