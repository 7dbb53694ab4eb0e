#pragma once

#include <array>

#include "missions/managers/Game.h"

namespace zelmar {

class AIFighterSpawner;
class FighterCenterControlSystem;
class FighterHardwareInputSystem;
class Loading;
class MissionManager;
class Slider;

/// The older controller of the training flight: after the choice of controls, six explainer panels in a
/// fixed order, each four game seconds after the one before was closed, and then the enemies. It shares
/// the managers' jet and missiles, but never stands in as the scene's manager.
class Tutorial : public Game {
 public:
  static void Describe(TypeInfo<Tutorial>& type);

  // The pause screen and the panel that offers the choice of controls
  void PauseGame() override;
  void ResumeGame() override;
  void NextLevel() override { onClickNext(); }
  void RestartLevel() override { onClickedRestartBtn(); }
  void QuitToMainMenu() override { onClickedHomeBtn(); }
  void ChangeSensitivity() override;
  void ChangeSensitivity_CS();
  void ControlsSelection(int controlId) override;
  void InvertControls() override;
  void ToggleVibrationOnOff() override;
  void ToggleVibrationOnOffCS() override;
  void ToggleCameraShake() override;
  void ToggleCameraShakeCS() override;
  void RestoreVibrationSettings();
  void RestoreCamerShakeSettings();
  void restoreControlsAndSettings();
  void SetSensitivity();

  // The training
  void TutorialPanelDisplayed();
  void OpenControlSelectionPanel();
  void ConfirmSelection();
  void startTutorial();
  /// The explainer's continue button.
  void resumeTime();
  void MissionPassed();
  void HideAllTutorialPnls();
  static void SetTimeScaleTo(float timeScale);
  void LerpTimeSlow(float target, float duration);

  // The ways out
  void onClickedRestartBtn();
  void onClickNext();
  void onClickedHomeBtn();
  void WatchAdToSkipTutorial();
  void ShowInterstitalAd();
  /// Ends every running animation of values.
  static void DestroyTweenEngine();
  // Kept for older wiring; they do nothing.
  void ShowBannerAdSmall() {}
  void TurnOnLevelObjects() {}
  void DestroyBannerAd_Large_LvlEnd() {}
  static void TutorialPlayed();
  static void tutorialFailed();

  static inline Ref<Tutorial> Instance;

  /// In a debug build, clearing this leaves out the training and its choice of controls.
  bool _isShowTutorial = true;
  Ref<SceneObject> maneuverTutorial, flaresTutorial, bulletsTutorial, missileTutorial, multiMissileTutorial,
      finalTutorial;
  Ref<SceneObject> maneuverHighlighter, flaresHighlighter, bulletHighlighter, missileHighlighter,
      multiMissileHighlighter;
  Ref<SceneObject> DarkPanel, EnemySpawner, controlSelectionPanel, LoadingScreen, pausePanel, reumseButton;
  // Each scheme's controls, and its marks on the pause screen and on the panel of the choice.
  Ref<SceneObject> TouchPad_panel, JoyStick_panel, Gyro_panel;
  Ref<SceneObject> TouchPad_selected, JoyStick_selected, Gyro_selected;
  Ref<SceneObject> TouchPad_selected_CS, JoyStick_selected_CS, Gyro_selected_CS;
  Ref<SceneObject> _vibrationOn, _vibrationOn_CS, _cameraShake, _cameraShake_CS, InvertToggleON,
      InvertToggleON_CS;
  Ref<Slider> sensitivitySlider, sensitivitySlider_CS;
  Ref<Text> missionDescription;
  Ref<MissionManager> missionManager;
  Ref<FighterSwitcher> fighterSwitcher;
  Ref<FighterHardwareInputSystem> fighterHardwareInputSystem;
  Ref<FighterCenterControlSystem> fighterCenterControlSystem;
  Ref<FighterMissileSystem> FMS;
  // The level's forces, which this controller holds but leaves to the level.
  List<Ref<AIFighterSpawner>> enemyFighterSpawner, allyFighterSpawner;
  /// Each a `Route`, held as a component as the manager's are.
  Ref<Component> enemyJetRoute, allyJetRoute;

  /// The mission's own explainer has been closed; the chain starts from the controls' one.
  bool tutorialMissionExplainerDisplayed = false;
  /// Each means that the explainer before it has been closed and this one is due.
  bool controlsExplainerDisplayed = false, maneuverExplainerDisplayed = false,
       flaresExplainerDisplayed = false, bulletExplainerDisplayed = false, missileExplainerDisplayed = false,
       multiMissileExplainerDisplayed = false;
  bool controlsSelected = false;

 private:
  /// One explainer of the chain: the flag that starts it, its panel and frame, and the flag that its
  /// closing sets.
  struct Explainer {
    bool Tutorial::*due;
    Ref<SceneObject> Tutorial::*panel;
    Ref<SceneObject> Tutorial::*highlighter;
    bool Tutorial::*next;
  };
  static const std::array<Explainer, 6> kChain;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void LevelData();
  Routine ShowExplainer(Explainer explainer);
  Routine RunMissionPassed();
  void ShowScheme(int scheme);
  void ToggleVibration(const SceneObject& mark);
  void ToggleShake(const SceneObject& mark);
  void SkipTutorial();

  bool _isAllTutorialPnlsHidden = false;
  RoutineHandle m_Ease;
};

}  // namespace zelmar
