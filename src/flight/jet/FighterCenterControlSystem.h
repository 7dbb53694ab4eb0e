#pragma once

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "framework/run/Enums.h"

namespace zelmar {

class Button;
class FighterAnimationSystem;
class FighterBaseInputSystem;
class FighterCameraSystem;
class FighterFlightSystem;
class FighterHUDSystem;
class FighterHardwareInputSystem;
class FighterLifeSystem;
class FighterMachineGunSystem;
class FighterMissileSystem;
class FighterMobileInputSystem;
class FighterRadarSystem;
class FighterSateliteSystem;
class MissionManager;
class Slider;

/// Joins the systems of the player's jet on its first frame, and then feeds the input to the flight model.
/// It also guides the jet through rings, and runs the launches that the camera watches.
class FighterCenterControlSystem : public Component, public ContactListener {
 public:
  static void Describe(TypeInfo<FighterCenterControlSystem>& type);

  void InvertControls();
  /// From the slider to the flight model and the preferences.
  void ChangeSensitivity();
  /// From the preferences to the slider.
  void SetSensitivity();

  void EnableAllSystem() { SetSystemsEnabled(true); }
  void DisableAllSystem() { SetSystemsEnabled(false); }
  void FighterAllSystemBinding();
  void FighterAllSystemUnbinding();
  /// Between the radar and the tactical map.
  void ChangeMap();
  /// At the first that has not been passed. Hides the pointer, and is false, once there is none left.
  bool PointAtNextRing();
  /// The tutorial's rings.
  void CheckRingPathLevel();
  void ResetFnc();
  /// For a caller that drives the coordinator's steps itself.
  void zUpdateStart() {}
  void zUpdateEnd() { CheckRingPathLevel(); }

  /// Offers a refill when there are no long-range missiles left.
  void launchMultiMissileWithCameraChange();
  void LaunchSuperMissileWithCameraChange();
  /// A salvo that switches the aim even when the camera is not to watch.
  void changeCameraAndFireMultiMissile() { StartRoutine(ChangeCameraAndFireMultiMissile()); }
  bool HasToFocusOnMissile(EnmAmmoTypes ammoType) const;

  /// The rings of the waypoint level or the tutorial, in flying order.
  List<Ref<SceneObject>> waypoints;
  /// Points at the next ring.
  Ref<SceneObject> pointer;
  Ref<MissionManager> missionManager;
  /// Rings passed so far, in whatever order.
  int count = 0;

  Ref<SceneObject> InvertToggleON;
  Ref<Slider> sensitivitySlider;

  // Kept for scenes written to earlier versions; the waypoint level is the mission manager's flag, the
  // mobile input is never bound, and the salvo button calls in by itself.
  bool _isWaypointLevelOn = false;
  bool OpenMobileInputMode = false;
  Ref<Button> MulitMissileBtn;

  /// Seconds from the change of view to the launch, and from there to the change back.
  float _multiMissileShootDelay = 2;
  float _multiMissileSwitchTypeDelay = 0.5f;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerExit(Collider& other) override;

  void Init();
  void FindSystems();
  /// Calls `link(event, listener)` for each pair that the systems are joined by.
  template <class Link>
  void ForEachLink(Link link);
  void restoreControlsAndSettings();
  void SetInverted(bool inverted);
  void SetSystemsEnabled(bool enabled);
  void PassOnInput();

  void CheckWaypointLevel();

  Routine ChangeCameraAndFireMultiMissile();
  Routine ShiftCameraViewAndShoot(EnmAmmoTypes ammoType, Callback<> missileLaunchMethod, int moveToBodyPoint,
                                  int returnToBodyPoint, float focusDelay, float shootDelay,
                                  float returnDelay);
  void BeginFocusedLaunch(EnmAmmoTypes ammoType, int view);
  void EndFocusedLaunch(EnmAmmoTypes ammoType);

  /// The input that the jet is flown by: always the device input.
  Ref<FighterBaseInputSystem> m_FighterInputSystem;
  Ref<FighterHardwareInputSystem> m_FighterHardwareInputSystem;
  Ref<FighterMobileInputSystem> m_FighterMobileInputSystem;
  Ref<FighterFlightSystem> m_FighterFlightSystem;
  Ref<FighterHUDSystem> m_FighterHUDSystem;
  Ref<FighterCameraSystem> m_FighterCameraSystem;
  Ref<FighterMachineGunSystem> m_FighterMachineGunSystem;
  Ref<FighterMissileSystem> m_FighterMissileSystem;
  Ref<FighterRadarSystem> m_FighterRadarSystem;
  Ref<FighterSateliteSystem> m_FighterSateliteSystem;
  Ref<FighterLifeSystem> _fighterLifeSystem;
  /// A model need not have one.
  Ref<FighterAnimationSystem> m_FighterAnimationSystem;

  bool m_InitLock = false;
  /// 0 is the radar, 1 the tactical map.
  int m_MapIndex = 0;
  List<Ref<SceneObject>> m_PassedRings;
  bool missionPassed = false;
  bool _ringsPathCompleted = false;

  /// The launches that have changed the view and not yet changed it back.
  List<EnmAmmoTypes> m_FocusedLaunches;
};

}  // namespace zelmar
