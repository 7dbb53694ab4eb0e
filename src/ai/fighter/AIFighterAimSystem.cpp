/*
 * Picks and holds one target for a fighter and judges which weapons can reach it. In each frame
 * LookAround() gathers the tagged objects in sight, ChooseTarget() fills an empty lock from that
 * list, and JudgeRange() sets the range flags or drops the lock. The three must run in that order,
 * as each works on what the one before has left in m_AttackTargetInSightViewList or
 * singleTargetStateInfo.
 */
#include "ai/fighter/AIFighterAimSystem.h"

#include <array>

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/run/Temp.h"
#include "weapons/flares/FighterFlaresSystem.h"

namespace zelmar {
namespace {
struct Reach {
  float sight, attack, best;
};
/// By difficulty.
constexpr std::array<Reach, 4> kReaches{
    {{1200, 600, 150}, {1200, 900, 180}, {1560, 1170, 225}, {2400, 1800, 400}}};
}  // namespace

void AIFighterAimSystem::Describe(TypeInfo<AIFighterAimSystem>& type) {
  using Self = AIFighterAimSystem;
  type.Field("aimSystemTransform", &Self::aimSystemTransform)
      .Field("attackTargetTagArray", &Self::attackTargetTagArray)
      .Field("hasGroundTarget", &Self::hasGroundTarget)
      .Field("AIFighterCenterControlSystem", &Self::AIFighterCenterControlSystem)
      .Field("sightViewDistance", &Self::sightViewDistance)
      .Field("attackViewDistance", &Self::attackViewDistance)
      .Field("attackBestDistance", &Self::attackBestDistance)
      .Field("avoidCollideWithTargetDistance", &Self::avoidCollideWithTargetDistance)
      .Field("fieldOfView", &Self::fieldOfView)
      .Field("fireGunFieldOfView", &Self::fireGunFieldOfView)
      .ReadOnly("target", &Self::Target)
      .Operation("AttackDistance", &Self::AttackDistance)
      .Operation("UnlockSingleTarget", &Self::UnlockSingleTarget)
      .Operation("SwitchTarget", &Self::SwitchTarget);
}

void AIFighterAimSystem::OnStart() {
  ReusableSystem::OnStart();
  // In other scenes m_PlayerFlares stays null, and OnFrame() then skips the flare test.
  if (Temp::IsGameplayScene()) m_PlayerFlares = FindComponent<FighterFlaresSystem>();
}

// A recycled fighter comes here before it is given its new difficulty, and so sees as far as it did before.
void AIFighterAimSystem::ResetSettings() {
  m_AttackTargetInSightViewList.clear();
  singleTargetStateInfo = {};
  // Angles are measured from straight ahead, so a full field of 60 degrees allows 30 to either
  // side. The halves are stored, and a change to either field counts from the next reset.
  m_HalfFieldOfView = fieldOfView / 2;
  m_FireGunHalfFieldOfView = fireGunFieldOfView / 2;
  // Fighters without "Enemy" in their name keep the distances set in data.
  if (AIFighterCenterControlSystem && Contains(Name(), "Enemy")) AttackDistance();
}

void AIFighterAimSystem::AttackDistance() {
  if (!AIFighterCenterControlSystem) return;
  const auto difficulty = static_cast<std::size_t>(AIFighterCenterControlSystem->difficultyMode);
  // A difficulty outside the table leaves the distances unchanged. A negative one becomes a huge
  // number in the cast and is caught here too.
  if (difficulty >= kReaches.size()) return;
  sightViewDistance = kReaches[difficulty].sight;
  attackViewDistance = kReaches[difficulty].attack;
  attackBestDistance = kReaches[difficulty].best;
}

void AIFighterAimSystem::UnlockSingleTarget() {
  // Clears the target and its range flags but keeps the index, so the next choice starts from the
  // same place in the list.
  singleTargetStateInfo = {.currentTargetIndex = singleTargetStateInfo.currentTargetIndex};
}

void AIFighterAimSystem::SwitchTarget() {
  UnlockSingleTarget();
  int& index = singleTargetStateInfo.currentTargetIndex;
  // The new target is picked by ChooseTarget() in the next frame. With three objects in sight,
  // index 2 goes on to 0.
  if (!m_AttackTargetInSightViewList.empty()) index = (index + 1) % m_AttackTargetInSightViewList.Count();
}

void AIFighterAimSystem::OnFrame() {
  // A launched flare replaces the current target. It is set ahead of ChooseTarget(), which keeps a
  // target that is already held as long as something is in sight.
  if (m_PlayerFlares && m_PlayerFlares->flaresLaunched) singleTargetStateInfo.target = m_PlayerFlares->flare;
  LookAround();
  ChooseTarget();
  JudgeRange();
}

void AIFighterAimSystem::LookAround() {
  m_AttackTargetInSightViewList.clear();
  for (const std::string& tag : attackTargetTagArray) {
    for (const Ref<SceneObject>& object : FindAllWithTag(tag)) {
      // The fighter may carry one of the tags itself and must not become its own target.
      if (object != &Owner() && IsInSight(*object)) m_AttackTargetInSightViewList.push_back(object);
    }
  }
}

void AIFighterAimSystem::ChooseTarget() {
  SingleTargetStateInfo& lock = singleTargetStateInfo;
  if (m_AttackTargetInSightViewList.empty()) {
    // With nothing in sight the index goes back to 0 as well.
    lock = {};
  } else if (!lock.target) {
    // The list may have shrunk since the index was set: index 4 with three objects left becomes 1.
    lock.currentTargetIndex %= m_AttackTargetInSightViewList.Count();
    lock.target = m_AttackTargetInSightViewList[lock.currentTargetIndex];
  }
}

void AIFighterAimSystem::JudgeRange() {
  SingleTargetStateInfo& lock = singleTargetStateInfo;
  // A held target is tested again because ChooseTarget() does not check that it is still in the
  // list.
  if (lock.target && lock.target->IsActiveInHierarchy() && AngleTo(*lock.target) <= m_HalfFieldOfView) {
    const float distance = DistanceTo(*lock.target);
    const bool inRange = distance <= attackViewDistance;
    // With a sight of 1200 and an attack distance of 600, a target at 900 stays locked with both
    // flags off. At 500 missiles are in range, and the gun is too if the target lies within its
    // own field.
    if (inRange || distance <= sightViewDistance) {
      lock.isTargetInMissileAttackRange = inRange;
      lock.isTargetInFireGunRange = inRange && AngleTo(*lock.target) <= m_FireGunHalfFieldOfView;
      return;
    }
  }
  // With hasGroundTarget set, a target out of view or range stays locked, and its flags remain as
  // last judged.
  if (!hasGroundTarget) UnlockSingleTarget();
}

bool AIFighterAimSystem::IsInSight(const SceneObject& object) const {
  return DistanceTo(object) <= sightViewDistance && AngleTo(object) <= m_HalfFieldOfView;
}

float AIFighterAimSystem::AngleTo(const SceneObject& object) const {
  return Angle(aimSystemTransform->Forward(), object.Position() - aimSystemTransform->Position());
}

float AIFighterAimSystem::DistanceTo(const SceneObject& object) const {
  return Distance(aimSystemTransform->Position(), object.Position());
}

}  // namespace zelmar
