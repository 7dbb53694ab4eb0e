/*
 * Passes missile and bay door requests to the animator as triggers, and keeps their progress in
 * the animator's boolean flags. A request only sets a trigger; the clips' cues call the _AnimEvent
 * methods, which set or clear the flags that the getters read. OnCreate must have found the
 * animator before the flags are used.
 */
#include "flight/animation/FighterAnimationSystem.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

// Shared by the getter and the cue's setter, which must agree on the name.
constexpr char kDoorOpenFlag[] = "IsSpecialMissileDoorOpen";

// Mount 2 gives "IsLaunchGeneralMissile2". The trigger for the same mount has no "Is", so the two
// are separate animator parameters.
std::string LaunchFlag(int mount) { return fmt::format("IsLaunchGeneralMissile{}", mount); }

}  // namespace

void FighterAnimationSystem::Describe(TypeInfo<FighterAnimationSystem>& type) {
  using Self = FighterAnimationSystem;
  type.Field("animationEventLaunchMissile", &Self::animationEventLaunchMissile)
      .Operation("SwitchMissileType_AnimEvent", &Self::SwitchMissileType_AnimEvent)
      .Operation("LaunchGeneralMissile_AnimEvent", &Self::LaunchGeneralMissile_AnimEvent)
      .Operation("SetLaunchGeneralMissile_State_True_AnimEvent",
                 &Self::SetLaunchGeneralMissile_State_True_AnimEvent)
      .Operation("SetLaunchGeneralMissile_State_False_AnimEvent",
                 &Self::SetLaunchGeneralMissile_State_False_AnimEvent)
      .Operation("SetSpecialMissileDoor_State_AnimEvent", &Self::SetSpecialMissileDoor_State_AnimEvent)
      .Operation("WingAnimationInterface", &Self::WingAnimationInterface)
      .Operation("LaunchGeneralMissile_Animation", &Self::LaunchGeneralMissile_Animation)
      .Operation("OpenSpecialMissileDoor", &Self::OpenSpecialMissileDoor)
      .Operation("CloseSpecialMissileDoor", &Self::CloseSpecialMissileDoor)
      .Operation("GetLaunchGeneralMissile_State", &Self::GetLaunchGeneralMissile_State)
      .Operation("GetSpecialMissileDoor_State", &Self::GetSpecialMissileDoor_State);
}

// Leaves the launch flag alone, so GetLaunchGeneralMissile_State need not be true straight after
// this call.
void FighterAnimationSystem::LaunchGeneralMissile_Animation(int index) {
  m_Animator->SetTrigger(fmt::format("LaunchGeneralMissile{}", index));
}

bool FighterAnimationSystem::GetLaunchGeneralMissile_State(int index) const {
  return m_Animator->GetBool(LaunchFlag(index));
}

void FighterAnimationSystem::OpenSpecialMissileDoor() {
  // A model without an animator ignores door requests.
  if (m_Animator) m_Animator->SetTrigger("OpenSpecialMissileDoor");
}

void FighterAnimationSystem::CloseSpecialMissileDoor() {
  if (m_Animator) m_Animator->SetTrigger("CloseSpecialMissileDoor");
}

bool FighterAnimationSystem::GetSpecialMissileDoor_State() const {
  return m_Animator->GetBool(kDoorOpenFlag);
}

void FighterAnimationSystem::SetLaunchGeneralMissile_State_True_AnimEvent(int index) {
  m_Animator->SetBool(LaunchFlag(index), true);
}

void FighterAnimationSystem::SetLaunchGeneralMissile_State_False_AnimEvent(int index) {
  m_Animator->SetBool(LaunchFlag(index), false);
}

// Only 1 means open; 0, 2 or a negative value clears the flag.
void FighterAnimationSystem::SetSpecialMissileDoor_State_AnimEvent(int stateValue) {
  m_Animator->SetBool(kDoorOpenFlag, stateValue == 1);
}

// Looked up once and kept, so an animator added to the object later isn't noticed.
void FighterAnimationSystem::OnCreate() { m_Animator = Owner().GetComponent<Animator>(); }

}  // namespace zelmar
