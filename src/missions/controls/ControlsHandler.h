#pragma once

#include "engine/scene/Component.h"
#include "missions/controls/ClsAmmoUI.h"

namespace zelmar {

class SO_PowerUp;

/// What the buttons of a mission are wired to. It passes their presses to the player's jet, shows the hints
/// that explain them, and asks for rewarded ads when something has run out.
class ControlsHandler : public Component {
 public:
  /// A hint that belongs to one campaign level.
  struct ClsTutorialControl {
    static void Describe(TypeInfo<ClsTutorialControl>& type);

    bool IsOn = true;
    bool ShowOnStart = true;
    /// From 1.
    int LevelIndex = 0;
    bool IsShown = false;
    List<Ref<SceneObject>> UiGos;
  };

  static void Describe(TypeInfo<ControlsHandler>& type);

  // Buttons that are held
  bool FireBulletsInput() const;
  void SetFireBulletsInput(bool held);
  bool isThrottlePressed() const;
  void SetThrottlePressed(bool held);
  bool isDeThrottlePressed() const;
  void SetDeThrottlePressed(bool held);

  // Buttons that are tapped
  void FireBullets();
  void FireBasicMissile();
  void FireMultiMissiles();
  void FireSuperMissile();
  void FireFlares();
  void SwitchTarget();
  void ChangeCamera();
  void ChangeMap();
  void PerformEVS();
  /// Offers an ad when the player has none of it.
  void PowerUp(Ref<SO_PowerUp> item);
  void PauseGame();

  void ActiveHardwareInput(bool active);
  void EnableBtnFire(const ClsAmmoUI& group, bool enable);
  void EnableBtnSuperMissile(bool enable) { EnableBtnFire(_superMissileUI, enable); }
  // Older buttons' names for what the fire buttons do; they do nothing.
  void FireGeneralMissile() {}
  void LaunchMultiMissileWithCameraChange() {}

  // The tutorial mission
  bool isTutorialScene() const;
  void NextTutorialStep();
  void WatchAdToSkipTutorial();
  /// The tutorial advances by its own steps; this does nothing.
  void CompleteTutorialStep(int /*index*/) {}

  // Hints
  /// Hides those of this level's hints that have been shown before, and shows the others.
  void ShowControlsTutorial() { ToggleTutorial(true); }
  void HideControlsTutorial() { ToggleTutorial(false); }
  /// Once for each installation, from the second campaign level on.
  void ShowSuperMissileTutorial();
  void HideSuperMissileTutorial();

  // Rewarded refills. The ammunition is that of `Temp::AmmoType`.
  void ShowWatchAdPnl();
  void WatchRewardedAdForMoreAmmo();
  void WatchRewardedAdForMorePowerUps(Ref<SO_PowerUp> item);
  void ShowRewardReceivedPnl();

  // Each group of controls, for the weapons and power-ups that fill them in.
  const ClsAdsUI& AdsUI() const { return _adsUI; }
  const ClsAmmoUI& MachineGunUI() const { return _machineGunUI; }
  const ClsAmmoUI& BasicMissileUI() const { return _basicMissileUI; }
  const ClsAmmoUI& MultiMissileUI() const { return _multiMissileUI; }
  const ClsAmmoUI& SuperMissileUI() const { return _superMissileUI; }
  const ClsAmmoUI& FlaresUI() const { return _flaresUI; }
  const ClsAmmoUI& ShieldUI() const { return _shieldUI; }

  static inline Ref<ControlsHandler> Instance;

  ClsAdsUI _adsUI;
  ClsAmmoUI _machineGunUI;
  ClsAmmoUI _basicMissileUI;
  ClsAmmoUI _multiMissileUI;
  ClsAmmoUI _superMissileUI;
  ClsAmmoUI _flaresUI;
  ClsAmmoUI _shieldUI;
  List<ClsTutorialControl> _tutorialControls;

 private:
  void OnCreate() override;
  void OnStart() override;

  void ResetControlsTutorial();
  void ToggleTutorial(bool show);
  void RewardedAdCallback(bool received);
  void PowerUpsRewardedAdCallback(bool received);

  /// One request at a time.
  bool _isRewardedAdCallMade = false;
};

}  // namespace zelmar
