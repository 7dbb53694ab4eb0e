// The launches of long-range and super missiles, which the camera watches from under the jet.

#include "engine/scene/SceneObject.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {

// A second launch would switch the aim back under the first.
void FighterCenterControlSystem::launchMultiMissileWithCameraChange() {
  if (m_MultiMissileLaunch.IsRunning()) return;
  FighterMissileSystem* missiles = &*m_FighterMissileSystem;
  if (missiles->m_SpecialMissileCurrentNum == 0) return missiles->ShowWatchAdPnl(EnmAmmoTypes::MultiMissile);

  const Callback<> launch{missiles, &FighterMissileSystem::LaunchMissile};
  m_MultiMissileLaunch = StartRoutine(ShiftCameraViewAndShoot(EnmAmmoTypes::MultiMissile, launch));
}

// Only a tap that finds the stock empty offers a refill: a second tap during a launch, while the count still
// shows the missile that is leaving, does nothing.
void FighterCenterControlSystem::LaunchSuperMissileWithCameraChange() {
  if (m_SuperMissileLaunch.IsRunning()) return;
  FighterMissileSystem* missiles = &*m_FighterMissileSystem;
  if (missiles->SuperMissilesLeft() <= 0) return missiles->ShowWatchAdPnl(EnmAmmoTypes::SuperMissile);

  const Callback<> launch{missiles, &FighterMissileSystem::LaunchSuperMissile};
  m_SuperMissileLaunch = StartRoutine(ShiftCameraViewAndShoot(EnmAmmoTypes::SuperMissile, launch));
}

Routine FighterCenterControlSystem::changeCameraAndFireMultiMissile() {
  BeginFocusedLaunch(EnmAmmoTypes::MultiMissile);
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

Routine FighterCenterControlSystem::ShiftCameraViewAndShoot(EnmAmmoTypes ammoType,
                                                            Callback<> missileLaunchMethod) {
  if (!HasToFocusOnMissile(ammoType)) {
    missileLaunchMethod();
    co_return;
  }
  co_await NextFrame();
  BeginFocusedLaunch(ammoType);
  co_await Seconds(_multiMissileShootDelay);
  missileLaunchMethod();
  co_await Seconds(_multiMissileSwitchTypeDelay);
  EndFocusedLaunch(ammoType);
}

void FighterCenterControlSystem::BeginFocusedLaunch(EnmAmmoTypes ammoType) {
  m_FocusedLaunches.push_back(ammoType);
  if (HasToFocusOnMissile(ammoType)) m_FighterCameraSystem->additionalPointCamera();
  if (ammoType != EnmAmmoTypes::MultiMissile) return;
  m_FighterMissileSystem->SwitchMissileType();
  if (m_FighterAnimationSystem) m_FighterAnimationSystem->OpenSpecialMissileDoor();
}

void FighterCenterControlSystem::EndFocusedLaunch(EnmAmmoTypes ammoType) {
  m_FocusedLaunches.Remove(ammoType);
  if (ammoType == EnmAmmoTypes::MultiMissile) {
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
