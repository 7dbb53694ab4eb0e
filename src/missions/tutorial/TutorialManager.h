#pragma once

#include <string>

#include "engine/reflection/Event.h"
#include "framework/calls/ClsGoToHandle.h"
#include "missions/managers/Game.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

class DB_Firebase;
class FighterCenterControlSystem;
class FighterHardwareInputSystem;
class MissionManager;
class Slider;
class SO_AudioClips;

/// Runs the training flight as a list of steps that the scene lays out. Each step waits, shows its objects,
/// eases the clock and raises an event to which the scene binds the operations below; the player's first
/// tilt, the end of the ring course and the step's own buttons move on to the next.
class TutorialManager : public Game {
 public:
  static constexpr const char* kTrainingBriefing =
      "This is your basic training course, learn the controls and maneuver around!";

  /// Something that a step switches on or off.
  struct ClsGosToActivateAndDeactivate {
    static void Describe(TypeInfo<ClsGosToActivateAndDeactivate>& type);

    bool IsOn = true;
    Ref<SceneObject> Go;
    bool IsActive = false;
  };

  struct ClsTutorialStep {
    static void Describe(TypeInfo<ClsTutorialStep>& type);

    std::string Name;
    /// An off step is passed over at once.
    bool IsOn = true;
    bool IsShown = false;
    /// Once shown, the next step begins its own wait straight away.
    bool IsAutoShowNextStep = false;
    bool IsCutscene = false;
    bool UseHighlightEffect = false;
    /// 1 puts the dark panel behind its siblings, 2 in front of them.
    int DarkPanelSiblingIndex = 0;
    /// Real seconds.
    float DelayBeforeDisplay = 3;
    bool LerpTimeScale = true;
    float LerpDuration = 0.2f;
    float TargetTimeScale = 0.75f;
    Ref<SceneObject> TargetUIControl;
    /// Shown with the step and hidden with it.
    List<Ref<SceneObject>> GosRelevantToCurrentStep;
    List<ClsGosToActivateAndDeactivate> GosToActivateAndDeactivate;
    Event<> OnStepDisplayed;
  };

  /// The training enemies, each set down at the player's spawn point of its role.
  struct ClsEnemyJets {
    static void Describe(TypeInfo<ClsEnemyJets>& type);

    Ref<SceneObject> BulletShooterJet, DummyBulletShooterJet, MissileShooterJet, DummyMissileShooterJet,
        LastJet;
  };

  struct ClsTutorialPanels {
    static void Describe(TypeInfo<ClsTutorialPanels>& type);

    Ref<SceneObject> FinalTutorial, DarkPanel, EnemySpawner, ControlSelectionPanel;
  };

  /// What belongs to one scheme of steering. Any of them may be unset.
  struct ClsControls {
    static void Describe(TypeInfo<ClsControls>& type);

    Ref<SceneObject> PnlNormal, PnlSelected, PnlSelected_CS, PnlTutorial, RotationControls, ThrottleControls,
        ThrottleHighlighter;
  };

  struct ClsControlSettings {
    static void Describe(TypeInfo<ClsControlSettings>& type);

    ClsControls TouchpadControls, JoystickControls, GyroControls;
    // Each scheme's panel and mark, on the pause screen and on the panel that offers the choice of controls;
    // the sets above are what the tutorial shows and hides.
    Ref<SceneObject> TouchPad_Panel, JoyStick_Panel, Gyro_Panel;
    Ref<SceneObject> TouchPad_Selected, JoyStick_Selected, Gyro_Selected;
    Ref<SceneObject> TouchPad_Panel_CS, JoyStick_Panel_CS, Gyro_Panel_CS;
    Ref<SceneObject> TouchPad_Selected_CS, JoyStick_Selected_CS, Gyro_Selected_CS;
  };

  struct ClsScripts {
    static void Describe(TypeInfo<ClsScripts>& type);

    Ref<zelmar::MissionManager> MissionManager;
    Ref<zelmar::FighterSwitcher> FighterSwitcher;
    Ref<zelmar::FighterHardwareInputSystem> FighterHardwareInputSystem;
    Ref<zelmar::FighterCenterControlSystem> FighterCenterControlSystem;
    Ref<zelmar::FighterMissileSystem> FighterMissileSystem;
  };

  static void Describe(TypeInfo<TutorialManager>& type);

  // The commands of the pause screen
  void PauseGame() override;
  void ResumeGame() override;
  void NextLevel() override { OnClickNext(); }
  void RestartLevel() override { OnClickedRestartBtn(); }
  void QuitToMainMenu() override { OnClickedHomeBtn(); }
  void ChangeSensitivity() override;
  void ControlsSelection(int controlId) override;
  void InvertControls() override;
  void ToggleVibrationOnOff() override { ToggleVibration(*_vibrationOn); }
  void ToggleVibrationOnOffCS() override { ToggleVibration(*_vibrationOn_CS); }
  void ToggleCameraShake() override { ToggleShake(*_cameraShake); }
  void ToggleCameraShakeCS() override { ToggleShake(*_cameraShake_CS); }
  // The panel that offers the choice of controls.
  void ChangeSensitivity_CS();
  void ConfirmSelection();

  // The steps
  void StartTutorial();
  /// Goes on if step `index` has been shown or is off; a step still to be shown is never skipped.
  void TryToShowNextTutorialStep(int index);
  /// The same, for the present step.
  void TryToShowNextTutorialStep() { TryToShowNextTutorialStep(_tutorialStepIndex); }
  void ShowNextTutorialStep();
  void EndTutorial();
  int CurrentStepIndex() const { return _tutorialStepIndex; }
  bool IsTutorialEnded() const { return _isTutorialEnded; }

  // What the steps and buttons may call
  void ActivateEnemyBulletShooterJet();
  void ActivateDummyEnemyBulletShooterJet();
  void ActivateEnemyMissileShooterJet();
  void ActivateDummyEnemyMissileShooterJet();
  void ActivateLastEnemyJet();
  void DeactivateEnemyBulletShooterJet() { DeactivateEnemyJet(_clsEnemyJets.BulletShooterJet); }
  void DeactivateEnemyMissileShooterJet() { DeactivateEnemyJet(_clsEnemyJets.MissileShooterJet); }
  void DeactivateLastEnemyJet() { DeactivateEnemyJet(_clsEnemyJets.LastJet); }
  static void ResetPlayer();
  static void PausePlayer();
  static void ResumePlayer();
  static void SetRotationInputStepStartedState(bool started);
  static void SetRotationInputStepCompletedState(bool completed);
  void ActivateRingPath(bool on) { IsRingPathOn = on; }
  void ActivateLevels(bool on);
  static void SetTimeScaleTo(float timeScale);
  void TutorialPanelDisplayed();
  void OpenControlSelectionPanel();
  void SetSensitivity();
  void TutorialPlayed();
  static void TutorialFailed();
  static void PlayAudioSfx(Ref<SO_AudioClips> clips);
  static void ShowInterstitialAd();
  /// Ends every running animation of values.
  static void DestroyTweenEngine();
  void WatchAdToSkipTutorial();
  void HideAllTutorialPnls();
  // Left from earlier tutorials, and bound where their steps still name them; they do nothing.
  void TryToCompleteTutorialStep(int /*index*/) {}
  void ActivateFinalEnemy() {}
  void ShowBannerAdSmall() {}
  void DestroyBannerAd_Large_LvlEnd() {}
  void TurnOnLevelObjects() {}
  void RenameTutorialSteps() {}
  void CreateGosToActivateDeactivateArray() {}
  void FillGosToActivateDeactivateArray() {}
  void DontPlayTutorialSteps() {}

  // Each scheme's panels: for the chosen scheme `c` only its own object shows, and -1 hides all three.
  void UpdateControlPanels(int c) { ShowForScheme(&ClsControls::PnlNormal, c); }
  void ShowControlTutorialPnl(int c) { ShowForScheme(&ClsControls::PnlTutorial, c); }
  void ShowRotationControls(int c) { ShowForScheme(&ClsControls::RotationControls, c); }
  void ShowThrottleControls(int c) { ShowForScheme(&ClsControls::ThrottleControls, c); }
  void ShowThrottleHighlighter(int c);
  void UpdateControlSelected(int c) { ShowForScheme(&ClsControls::PnlSelected, c); }
  void UpdateControlSelectedCS(int c) { ShowForScheme(&ClsControls::PnlSelected_CS, c); }
  // The same for the chosen scheme, or for none.
  void ToggleControlsTutorialPnlUI(bool on) { ShowControlTutorialPnl(SchemeOrNone(on)); }
  void ToggleRotationControlsUI(bool on) { ShowRotationControls(SchemeOrNone(on)); }
  void ToggleThrottleControlsUI(bool on) { ShowThrottleControls(SchemeOrNone(on)); }
  void ToggleThrottleHighlighterUI(bool on) { ShowThrottleHighlighter(SchemeOrNone(on)); }
  void ToggleControlsUI(bool on) { UpdateControlPanels(SchemeOrNone(on)); }
  void ToggleAllControlsUI(bool on);
  void ToggleAllControlsTutorialUI(bool on);
  void ToggleAllInputUI(bool on);
  void DisableAllInputUiAndTutorialUi();

  std::string GetBasicMissileName() const { return generalMissiles[SRM]->Name(); }
  std::string GetMultiMissileName() const { return specialMissiles[LRM]->Name(); }

  static inline Ref<TutorialManager> Instance;

  /// The tutorial's pointer shows the way through the rings.
  bool IsRingPathOn = false;

  /// Picks `_tutorialSteps`, or else `_oldTutorialSteps`.
  bool _isTutorialOn = true;
  /// Game seconds after the last step before the tutorial counts as ended.
  float _delayTutorialEnd = 1;
  /// Where a debug build begins.
  int _tutorialStartIndex = 0;
  List<ClsTutorialStep> _tutorialSteps, _oldTutorialSteps;

  List<Ref<SceneObject>> _controlsUI, _btnsUI, _levelGos, _virtualCameraGos;
  Ref<SceneObject> _levelGosHolder;
  List<ClsGoToHandle> _clsCutsceneGos;
  ClsEnemyJets _clsEnemyJets;
  ClsTutorialPanels _clsTutorialPanels;
  ClsControlSettings _clsControlSettings;
  ClsScripts _clsScripts;

  Ref<Text> missionDescription;
  // Each setting's mark on the pause screen, and on the panel that offers the choice of controls.
  Ref<SceneObject> _vibrationOn, _vibrationOn_CS, _cameraShake, _cameraShake_CS, _invertToggleON,
      _invertToggleON_CS;
  Ref<Slider> _sensitivitySlider, _sensitivitySlider_CS;
  Ref<SceneObject> _pausePanel, _resumeButton, _loadingScreen;
  /// The player's jet; the player's own when unset at the start.
  Ref<SceneObject> _tPlayerJet;
  /// Where the remote values come from; taken at creation when unset.
  Ref<DB_Firebase> _fbData;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void LevelData();
  List<ClsTutorialStep>& Steps() { return m_UseOldSteps ? _oldTutorialSteps : _tutorialSteps; }
  bool IsStep(int index) { return index >= 0 && index < Steps().Count(); }
  void StartStep(int index);
  Routine EnmShowTutorialStep(int index);
  void ShowTutorialUI(ClsTutorialStep& step);
  void HideTutorialStep(int index);
  void ChangeTimeScale(const ClsTutorialStep& step);

  int SelectedScheme() const;
  int SchemeOrNone(bool on) const { return on ? SelectedScheme() : -1; }
  void ShowForScheme(Ref<SceneObject> ClsControls::*member, int c);
  void ToggleVibration(const SceneObject& mark);
  void ToggleShake(const SceneObject& mark);
  void RestoreSettingMarks();

  void ActivateEnemyJet(Ref<SceneObject> jet, Ref<SceneObject> spawnPoint) const;
  void DeactivateEnemyJet(Ref<SceneObject> jet) const;

  void OnClickedHomeBtn();
  void OnClickedRestartBtn();
  void OnClickNext();
  void SkipTutorial();
  void TutorialSkipped();

  int _tutorialStepIndex = 0;
  int _prvTutorialStepIndex = 0;
  bool _isTutorialStarted = false;
  bool _isTutorialEnded = false;
  bool m_UseOldSteps = false;
  RoutineHandle m_StepRoutine;
  RoutineHandle _lerpTimeSlowRoutine;
};

/// Lets a button ask the tutorial for its next step.
class TutorialUIHandler : public Component {
 public:
  static void Describe(TypeInfo<TutorialUIHandler>& type);

  static void NextTutorialStep();
};

}  // namespace zelmar
