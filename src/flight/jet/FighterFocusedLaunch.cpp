// The launches of long-range and super missiles, which the camera watches from under the jet.

#include "engine/scene/SceneObject.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {

// Each press starts a launch of its own, even while another one is under way.
void FighterCenterControlSystem::launchMultiMissileWithCameraChange() {
  FighterMissileSystem* missiles = &*m_FighterMissileSystem;
  if (missiles->m_SpecialMissileCurrentNum == 0) return missiles->ShowWatchAdPnl(EnmAmmoTypes::MultiMissile);

  const Callback<> launch{missiles, &FighterMissileSystem::LaunchMissile};
  StartRoutine(ShiftCameraViewAndShoot(EnmAmmoTypes::MultiMissile, launch,
                                       FighterCameraSystem::kAdditionalView, FighterCameraSystem::kChaseView,
                                       0, _multiMissileShootDelay, _multiMissileSwitchTypeDelay));
}

// Without a super missile left the camera still swings: the launch itself then offers the refill.
void FighterCenterControlSystem::LaunchSuperMissileWithCameraChange() {
  FighterMissileSystem* missiles = &*m_FighterMissileSystem;
  const Callback<> launch{
      missiles, static_cast<void (FighterMissileSystem::*)()>(&FighterMissileSystem::LaunchSuperMissile)};
  StartRoutine(ShiftCameraViewAndShoot(EnmAmmoTypes::SuperMissile, launch,
                                       FighterCameraSystem::kAdditionalView, FighterCameraSystem::kChaseView,
                                       0, _multiMissileShootDelay, _multiMissileSwitchTypeDelay));
}

Routine FighterCenterControlSystem::ChangeCameraAndFireMultiMissile() {
  BeginFocusedLaunch(EnmAmmoTypes::MultiMissile, FighterCameraSystem::kAdditionalView);
  co_await Seconds(_multiMissileShootDelay);
  m_FighterMissileSystem->LaunchMissile();
  co_await Seconds(_multiMissileSwitchTypeDelay);
  EndFocusedLaunch(EnmAmmoTypes::MultiMissile);
}

bool FighterCenterControlSystem::HasToFocusOnMissile(EnmAmmoTypes ammoType) const {
  switch (ammoType) {
    case EnmAmmoTypes::BasicMissile: return m_FighterMissileSystem->_basicMissile.NeedsCameraFocus;
    case EnmAmmoTypes::MultiMissile: return m_FighterMissileSystem->_multiMissile.NeedsCameraFocus;
    case EnmAmmoTypes::SuperMissile: return m_FighterMissileSystem->_superMissile.NeedsCameraFocus;
    default: return false;
  }
}

// The view always comes back to the chase, whatever `returnToBodyPoint` says.
Routine FighterCenterControlSystem::ShiftCameraViewAndShoot(EnmAmmoTypes ammoType,
                                                            Callback<> missileLaunchMethod,
                                                            int moveToBodyPoint, int /*returnToBodyPoint*/,
                                                            float focusDelay, float shootDelay,
                                                            float returnDelay) {
  if (!HasToFocusOnMissile(ammoType)) {
    missileLaunchMethod();
    co_return;
  }
  co_await Seconds(focusDelay);
  BeginFocusedLaunch(ammoType, moveToBodyPoint);
  co_await Seconds(shootDelay);
  missileLaunchMethod();
  co_await Seconds(returnDelay);
  EndFocusedLaunch(ammoType);
}

// Salvos that overlap share one switch to the multi-target aim, made by the first and undone by the last:
// a switch per salvo would put the first one back on the single-target aim before it fires.
void FighterCenterControlSystem::BeginFocusedLaunch(EnmAmmoTypes ammoType, int view) {
  const bool salvoUnderWay = m_FocusedLaunches.Contains(EnmAmmoTypes::MultiMissile);
  m_FocusedLaunches.push_back(ammoType);
  if (HasToFocusOnMissile(ammoType)) m_FighterCameraSystem->ChangeCameraViewPoint(view);
  if (ammoType != EnmAmmoTypes::MultiMissile || salvoUnderWay) return;
  m_FighterMissileSystem->SwitchMissileType();
  if (m_FighterAnimationSystem) m_FighterAnimationSystem->OpenSpecialMissileDoor();
}

void FighterCenterControlSystem::EndFocusedLaunch(EnmAmmoTypes ammoType) {
  m_FocusedLaunches.Remove(ammoType);
  if (ammoType == EnmAmmoTypes::MultiMissile && !m_FocusedLaunches.Contains(EnmAmmoTypes::MultiMissile)) {
    m_FighterMissileSystem->SwitchMissileType();
    if (m_FighterAnimationSystem) m_FighterAnimationSystem->CloseSpecialMissileDoor();
  }
  // Only a cockpit view that was chosen during the launch stays.
  FighterCameraSystem& camera = *m_FighterCameraSystem;
  camera.m_CurrentPointIndex >= FighterCameraSystem::kCockpitView ? camera.cockPitView()
                                                                  : camera.mainBodyPointCamera();
}

// Deactivation ends a launch before it can put the aim and the view back.
void FighterCenterControlSystem::OnDisable() {
  if (Owner().IsActiveInHierarchy()) return;
  while (!m_FocusedLaunches.empty()) EndFocusedLaunch(m_FocusedLaunches.back());
}

}  // namespace zelmar
