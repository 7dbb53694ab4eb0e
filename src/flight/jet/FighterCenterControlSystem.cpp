/*
 * Wires the jet's separate systems to one another and carries the player's input to them. Discrete
 * actions, such as firing or changing the view, travel through the event links listed in
 * ForEachLink, while throttle, yaw, pitch and roll are polled each frame by PassOnInput.
 * FindSystems has to run before a system is used, and the input source has to be chosen before the
 * links are made; Init keeps that order on the first frame. Inversion and sensitivity are held
 * both in the preferences and in the systems, so a change made here is written to both.
 */
#include "flight/jet/FighterCenterControlSystem.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/input/FighterMobileInputSystem.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Scripts.h"
#include "missions/flow/MissionManager.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/hud/FighterHUDSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/radar/FighterRadarSystem.h"
#include "weapons/radar/FighterSateliteSystem.h"

namespace zelmar {
namespace {

// Shared by the slider and by Init, so both fall back to the same default when nothing has been
// saved.
float StoredSensitivity() {
  return Prefs::Store().GetFloat(PrefKeys::Sensitivity, Constants::DefaultSensitivity);
}

}  // namespace

void FighterCenterControlSystem::Describe(TypeInfo<FighterCenterControlSystem>& type) {
  using Self = FighterCenterControlSystem;
  type.Field("waypoints", &Self::waypoints)
      .Field("pointer", &Self::pointer)
      .Field("missionManager", &Self::missionManager)
      .Field("count", &Self::count)
      .Field("InvertToggleON", &Self::InvertToggleON)
      .Field("sensitivitySlider", &Self::sensitivitySlider)
      .Field("_multiMissileShootDelay", &Self::_multiMissileShootDelay)
      .Field("_multiMissileSwitchTypeDelay", &Self::_multiMissileSwitchTypeDelay)
      .Field("_isWaypointLevelOn", &Self::_isWaypointLevelOn)
      .Field("OpenMobileInputMode", &Self::OpenMobileInputMode)
      .Field("MulitMissileBtn", &Self::MulitMissileBtn)
      .Operation("launchMultiMissileWithCameraChange", &Self::launchMultiMissileWithCameraChange)
      .Operation("LaunchSuperMissileWithCameraChange", &Self::LaunchSuperMissileWithCameraChange)
      .Operation("InvertControls", &Self::InvertControls)
      .Operation("ChangeSensitivity", &Self::ChangeSensitivity)
      .Operation("SetSensitivity", &Self::SetSensitivity)
      .Operation("EnableAllSystem", &Self::EnableAllSystem)
      .Operation("DisableAllSystem", &Self::DisableAllSystem)
      .Operation("ChangeMap", &Self::ChangeMap)
      .Operation("FighterAllSystemUnbinding", &Self::FighterAllSystemUnbinding)
      .Operation("changeCameraAndFireMultiMissile", &Self::changeCameraAndFireMultiMissile)
      .Operation("CheckRingPathLevel", &Self::CheckRingPathLevel)
      .Operation("zUpdateStart", &Self::zUpdateStart)
      .Operation("zUpdateEnd", &Self::zUpdateEnd)
      .Operation("ResetFnc", &Self::ResetFnc);
}

void FighterCenterControlSystem::InvertControls() {
  // The live flag on the device input is what gets flipped, not the stored preference, so that
  // system must have been found already.
  const bool inverted = !m_FighterHardwareInputSystem->isInverted;
  Prefs::SetBool(PrefKeys::InvertControls, inverted);
  SetInverted(inverted);
}

// A settings panel may fill in its slider before the jet's first frame, which then reads the preference.
void FighterCenterControlSystem::ChangeSensitivity() {
  const float sensitivity = sensitivitySlider->GetValue();
  // Sensitivity is the z part of addRotR alone; x and y keep the values they had.
  if (m_FighterFlightSystem) m_FighterFlightSystem->rotate_Settings.addRotR.z = sensitivity;
  Prefs::SetFloat(PrefKeys::Sensitivity, sensitivity);
}

void FighterCenterControlSystem::SetSensitivity() { sensitivitySlider->SetValue(StoredSensitivity()); }

template <class Link>
void FighterCenterControlSystem::ForEachLink(Link link) {
  using Missiles = FighterMissileSystem;
  // The single list of links, walked by both binding and unbinding, so a link added here is also
  // removed. The two walks must produce the same pairs: the presence of the animation system and
  // its animationEventLaunchMissile flag should be the same at both times, or unbinding would name
  // a different operation from the one that was bound.
  FighterBaseInputSystem& input = *m_FighterInputSystem;
  Missiles* missiles = &*m_FighterMissileSystem;
  FighterCameraSystem* camera = &*m_FighterCameraSystem;
  // Fetched as a pointer that may be null, unlike the systems around it, which are dereferenced
  // and so must exist.
  FighterAnimationSystem* animation = m_FighterAnimationSystem.Get();
  // Picks the animated variants of launch and type change. With no animation system, or with its
  // flag off, the input goes to the direct ones.
  const bool animated = animation && animation->animationEventLaunchMissile;

  link(input.MachineGunEvent, &*m_FighterMachineGunSystem, &FighterMachineGunSystem::FireGun);
  link(input.ChangeTargetEvent, missiles, &Missiles::SwitchTarget);
  link(input.LaunchMissileEvent, missiles,
       animated ? &Missiles::LaunchMissile_Animation : &Missiles::LaunchMissile);
  link(input.LaunchSuperMissileEvent, this, &FighterCenterControlSystem::LaunchSuperMissileWithCameraChange);
  link(input.ChangeMissileTypeEvent, missiles,
       animated ? &Missiles::SwitchMissileType_Animation : &Missiles::SwitchMissileType);
  link(input.ChangeCameraViewEvent, camera, &FighterCameraSystem::ChangeViewInterface);
  link(input.ChangeMapEvent, this, &FighterCenterControlSystem::ChangeMap);
  if (animation) {
    // These links depend only on the animation system being there, not on the flag above.
    link(animation->SwitchMissileTypeEvent, missiles, &Missiles::SwitchMissileType_AnimationEvent);
    link(animation->LaunchGeneralMissileEvent, missiles, &Missiles::LaunchGeneralMissileAnimationEvent);
  }
  link(camera->IsInCockpitViewEvent, &*m_FighterHUDSystem, &FighterHUDSystem::ShowCockpitHUDInterface);
  link(m_FighterFlightSystem->Throttle_Brake_Event, camera, &FighterCameraSystem::CameraMoveUpdateInterface);
  link(m_FighterFlightSystem->Collision_Event, camera, &FighterCameraSystem::CollisionInterace);
  link(missiles->AttackTargetEvent, &*m_FighterRadarSystem, &FighterRadarSystem::FadeScaleEvent);
  link(m_FighterRadarSystem->RadarUIItemAnimationEvent, missiles, &Missiles::RadarSystemUIItemAnimationEvent);
}

void FighterCenterControlSystem::FighterAllSystemBinding() {
  // Needs the systems found and m_FighterInputSystem set, because ForEachLink dereferences them
  // while it builds the pairs.
  ForEachLink([](auto& event, auto* system, auto operation) { event += {system, operation}; });
}

void FighterCenterControlSystem::FighterAllSystemUnbinding() {
  // Removes each link by naming its system and operation again, so no handles have to be kept from
  // the binding.
  ForEachLink([](auto& event, auto* system, auto operation) { event -= {system, operation}; });
}

void FighterCenterControlSystem::ChangeMap() {
  // Alternates between 0 and 1: from the initial 0 the first call gives 1 and shows the tactical
  // map, and the next gives (1 + 1) % 2 = 0 and returns to the radar.
  m_MapIndex = (m_MapIndex + 1) % 2;
  m_FighterRadarSystem->ShowUIMapOnScreen(m_MapIndex == 0);
  m_FighterSateliteSystem->ShowUIMapOnScreen(m_MapIndex == 1);
}

void FighterCenterControlSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

// Joining up here rather than at the start leaves every other system time to start first.
void FighterCenterControlSystem::OnFrame() {
  // Runs ahead of Init, so on the first frame the system references may still be unset at this
  // point.
  CheckWaypointLevel();
  if (!m_InitLock) Init();
  // Dereferences the input and flight systems, which Init has set by now even on the first frame.
  PassOnInput();
  CheckRingPathLevel();
}

void FighterCenterControlSystem::Init() {
  Scripts::FighterCenterControlSystem = this;
  FindSystems();
  m_FighterFlightSystem->rotate_Settings.addRotR.z = StoredSensitivity();
  m_FighterHardwareInputSystem->ActiveHardwareInput(true);
  // Must come before the binding, which attaches to the events of whichever input is chosen here.
  m_FighterInputSystem = m_FighterHardwareInputSystem;
  FighterAllSystemBinding();
  // Set only after the links are made, so a true value means that the systems were looked up and
  // bound. It also keeps later frames from binding a second time.
  m_InitLock = true;
  restoreControlsAndSettings();
}

// May run more than once, since each lookup simply overwrites its reference. The lambda takes the
// component type from the reference it is given, so a new system needs only a field and one more
// call.
void FighterCenterControlSystem::FindSystems() {
  const auto find = [this]<class System>(Ref<System>& system) { system = Owner().GetComponent<System>(); };
  find(m_FighterHardwareInputSystem);
  find(m_FighterMobileInputSystem);
  find(m_FighterFlightSystem);
  find(m_FighterHUDSystem);
  find(m_FighterCameraSystem);
  find(m_FighterMachineGunSystem);
  find(m_FighterMissileSystem);
  find(m_FighterRadarSystem);
  find(m_FighterSateliteSystem);
  find(_fighterLifeSystem);
  // Searched for through the children too, so a model placed below the jet can bring its own.
  m_FighterAnimationSystem = Owner().GetComponentInChildren<FighterAnimationSystem>();
}

void FighterCenterControlSystem::restoreControlsAndSettings() {
  // With no stored value the default of 0 leaves the controls uninverted; any other number counts
  // as inverted.
  SetInverted(Prefs::Store().GetInt(PrefKeys::InvertControls, 0) != 0);
}

void FighterCenterControlSystem::SetInverted(bool inverted) {
  m_FighterHardwareInputSystem->isInverted = inverted;
  // The indicator is optional, and a scene without one still gets its controls inverted.
  if (InvertToggleON) InvertToggleON->SetActive(inverted);
}

void FighterCenterControlSystem::SetSystemsEnabled(bool enabled) {
  // Lets the systems be switched before the first frame. The lock stays clear, so Init still does
  // its full work later.
  if (!m_InitLock) FindSystems();
  // This component is not in the list, so its own enabled state is left alone.
  const Ref<Component> systems[] = {
      m_FighterHardwareInputSystem, m_FighterMobileInputSystem, m_FighterFlightSystem,
      m_FighterAnimationSystem,     m_FighterHUDSystem,         m_FighterCameraSystem,
      m_FighterMachineGunSystem,    m_FighterMissileSystem,     m_FighterRadarSystem,
      m_FighterSateliteSystem,      _fighterLifeSystem};
  for (const Ref<Component>& system : systems) {
    // Skips whatever the jet lacks, such as the optional animation system.
    if (system) system->SetEnabled(enabled);
  }
}

void FighterCenterControlSystem::PassOnInput() {
  // The flight model and the wing animation get the same four values in the same frame, so the
  // visible surfaces follow the input that steers the jet.
  const FighterBaseInputSystem& input = *m_FighterInputSystem;
  m_FighterFlightSystem->FlightSystemInterface(input.SpeedControlInput, input.YawInput, input.PitchInput,
                                               input.RollInput);
  if (m_FighterAnimationSystem) {
    m_FighterAnimationSystem->WingAnimationInterface(input.SpeedControlInput, input.YawInput,
                                                     input.PitchInput, input.RollInput);
  }
}

}  // namespace zelmar
