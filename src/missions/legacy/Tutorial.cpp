/*
 * Leads a new player through a training flight: a choice of controls, then a chain of explainer
 * panels that slow the clock, then the enemies. Progress is held in flags: confirming the controls
 * opens the gate, a delayed call raises the first flag, OnFrame turns each raised flag into a
 * routine that shows its panel, and resumeTime closes the panel and raises the next flag.
 * HideAllTutorialPnls ends the chain for good. The rest keeps the settings and their paired marks
 * in step with the preferences, and handles pausing, ads and the ways out.
 */
#include "missions/legacy/Tutorial.h"

#include <fmt/format.h>

#include "ai/spawning/AIFighterSpawner.h"
#include "engine/animation/AnimationSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/calls/StaticMethods.h"
#include "framework/legacy/Loading.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/TimeEasing.h"
#include "missions/tutorial/TutorialManager.h"
#include "progress/audio/SoundManager.h"
#include "progress/settings/SettingMarks.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/ads/placements/SO_RewardedAd.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

// Seconds from TutorialPanelDisplayed to the panel with the controls.
constexpr float kControlChoiceDelay = 2;
// Seconds from the confirmed choice to the first raised flag. With kExplainerDelay on top, the
// first panel appears about 6 + 4 = 10 seconds after the choice.
constexpr float kTrainingDelay = 6;
constexpr float kExplainerDelay = 4;
// The game goes on behind an explainer at three quarters of its speed; it is not halted.
constexpr float kExplainerTimeScale = 0.75f;
constexpr float kExplainerEaseSeconds = 0.5f;
constexpr float kPassDelay = 5;
constexpr float kDefaultSensitivity = 35;
/// The older tutorial's jets reach this much further than their own figure, whatever the remote values say.
constexpr float kAddedAttackDistance = 2000;
// The build index that onClickedHomeBtn loads; it must follow any reordering of the scenes in the
// build.
constexpr int kHomeScene = 2;

// Skips an empty reference, so a scene may leave out any object that is shown or hidden through
// here.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Debug(std::string_view line) { StaticMethods::DebugLog(line, Colors::Grey); }

/// The remote values, when their asset is there, switch the ads of the training on.
bool AdsInTraining() {
  // The asset is tested first, and without it the remote data is not touched and the answer is no.
  return SO_FirebaseRemoteConfig::Instance() && DB_Firebase::Instance()->Data.showAdsInTutorialMode;
}

}  // namespace

// Each row names the flag that makes it due, its panel, its highlighter and the flag to raise when
// it is closed. A row's last flag must be the first flag of the row below, or the chain breaks
// there. The final row has neither highlighter nor successor, and code that walks the table must
// test for that before using those pointers.
const std::array<Tutorial::Explainer, 6> Tutorial::kChain{{
    {&Tutorial::controlsExplainerDisplayed, &Tutorial::maneuverTutorial, &Tutorial::maneuverHighlighter,
     &Tutorial::maneuverExplainerDisplayed},
    {&Tutorial::maneuverExplainerDisplayed, &Tutorial::flaresTutorial, &Tutorial::flaresHighlighter,
     &Tutorial::flaresExplainerDisplayed},
    {&Tutorial::flaresExplainerDisplayed, &Tutorial::bulletsTutorial, &Tutorial::bulletHighlighter,
     &Tutorial::bulletExplainerDisplayed},
    {&Tutorial::bulletExplainerDisplayed, &Tutorial::missileTutorial, &Tutorial::missileHighlighter,
     &Tutorial::missileExplainerDisplayed},
    {&Tutorial::missileExplainerDisplayed, &Tutorial::multiMissileTutorial,
     &Tutorial::multiMissileHighlighter, &Tutorial::multiMissileExplainerDisplayed},
    {&Tutorial::multiMissileExplainerDisplayed, &Tutorial::finalTutorial, nullptr, nullptr},
}};

// The explainers' flags are fields as well, so a scene can start with one already raised; OnFrame
// acts on it once controlsSelected holds.
void Tutorial::Describe(TypeInfo<Tutorial>& type) {
  type.Base<Game>()
      .Field("_isShowTutorial", &Tutorial::_isShowTutorial)
      .Field("maneuverTutorial", &Tutorial::maneuverTutorial)
      .Field("flaresTutorial", &Tutorial::flaresTutorial)
      .Field("bulletsTutorial", &Tutorial::bulletsTutorial)
      .Field("missileTutorial", &Tutorial::missileTutorial)
      .Field("multiMissileTutorial", &Tutorial::multiMissileTutorial)
      .Field("finalTutorial", &Tutorial::finalTutorial)
      .Field("maneuverHighlighter", &Tutorial::maneuverHighlighter)
      .Field("flaresHighlighter", &Tutorial::flaresHighlighter)
      .Field("bulletHighlighter", &Tutorial::bulletHighlighter)
      .Field("missileHighlighter", &Tutorial::missileHighlighter)
      .Field("multiMissileHighlighter", &Tutorial::multiMissileHighlighter)
      .Field("DarkPanel", &Tutorial::DarkPanel)
      .Field("EnemySpawner", &Tutorial::EnemySpawner)
      .Field("controlSelectionPanel", &Tutorial::controlSelectionPanel)
      .Field("LoadingScreen", &Tutorial::LoadingScreen)
      .Field("pausePanel", &Tutorial::pausePanel)
      .Field("reumseButton", &Tutorial::reumseButton)
      .Field("TouchPad_panel", &Tutorial::TouchPad_panel)
      .Field("JoyStick_panel", &Tutorial::JoyStick_panel)
      .Field("Gyro_panel", &Tutorial::Gyro_panel)
      .Field("TouchPad_selected", &Tutorial::TouchPad_selected)
      .Field("JoyStick_selected", &Tutorial::JoyStick_selected)
      .Field("Gyro_selected", &Tutorial::Gyro_selected)
      .Field("TouchPad_selected_CS", &Tutorial::TouchPad_selected_CS)
      .Field("JoyStick_selected_CS", &Tutorial::JoyStick_selected_CS)
      .Field("Gyro_selected_CS", &Tutorial::Gyro_selected_CS)
      .Field("_vibrationOn", &Tutorial::_vibrationOn)
      .Field("_vibrationOn_CS", &Tutorial::_vibrationOn_CS)
      .Field("_cameraShake", &Tutorial::_cameraShake)
      .Field("_cameraShake_CS", &Tutorial::_cameraShake_CS)
      .Field("InvertToggleON", &Tutorial::InvertToggleON)
      .Field("InvertToggleON_CS", &Tutorial::InvertToggleON_CS)
      .Field("sensitivitySlider", &Tutorial::sensitivitySlider)
      .Field("sensitivitySlider_CS", &Tutorial::sensitivitySlider_CS)
      .Field("missionDescription", &Tutorial::missionDescription)
      .Field("missionManager", &Tutorial::missionManager)
      .Field("fighterSwitcher", &Tutorial::fighterSwitcher)
      .Field("fighterHardwareInputSystem", &Tutorial::fighterHardwareInputSystem)
      .Field("fighterCenterControlSystem", &Tutorial::fighterCenterControlSystem)
      .Field("FMS", &Tutorial::FMS)
      .Field("enemyFighterSpawner", &Tutorial::enemyFighterSpawner)
      .Field("allyFighterSpawner", &Tutorial::allyFighterSpawner)
      .Field("enemyJetRoute", &Tutorial::enemyJetRoute)
      .Field("allyJetRoute", &Tutorial::allyJetRoute)
      .Field("controlsSelected", &Tutorial::controlsSelected)
      .Field("tutorialMissionExplainerDisplayed", &Tutorial::tutorialMissionExplainerDisplayed)
      .Field("controlsExplainerDisplayed", &Tutorial::controlsExplainerDisplayed)
      .Field("maneuverExplainerDisplayed", &Tutorial::maneuverExplainerDisplayed)
      .Field("flaresExplainerDisplayed", &Tutorial::flaresExplainerDisplayed)
      .Field("bulletExplainerDisplayed", &Tutorial::bulletExplainerDisplayed)
      .Field("missileExplainerDisplayed", &Tutorial::missileExplainerDisplayed)
      .Field("multiMissileExplainerDisplayed", &Tutorial::multiMissileExplainerDisplayed)
      .Operation("TutorialPanelDisplayed", &Tutorial::TutorialPanelDisplayed)
      .Operation("OpenControlSelectionPanel", &Tutorial::OpenControlSelectionPanel)
      .Operation("ConfirmSelection", &Tutorial::ConfirmSelection)
      .Operation("startTutorial", &Tutorial::startTutorial)
      .Operation("resumeTime", &Tutorial::resumeTime)
      .Operation("MissionPassed", &Tutorial::MissionPassed)
      .Operation("HideAllTutorialPnls", &Tutorial::HideAllTutorialPnls)
      .Operation("ShowBannerAdSmall", &Tutorial::ShowBannerAdSmall)
      .Operation("TurnOnLevelObjects", &Tutorial::TurnOnLevelObjects)
      .Operation("DestroyBannerAd_Large_LvlEnd", &Tutorial::DestroyBannerAd_Large_LvlEnd)
      .Operation("ChangeSensitivity", &Tutorial::ChangeSensitivity)
      .Operation("ChangeSensitivity_CS", &Tutorial::ChangeSensitivity_CS)
      .Operation("InvertControls", &Tutorial::InvertControls)
      .Operation("ToggleVibrationOnOff", &Tutorial::ToggleVibrationOnOff)
      .Operation("ToggleVibrationOnOffCS", &Tutorial::ToggleVibrationOnOffCS)
      .Operation("ToggleCameraShake", &Tutorial::ToggleCameraShake)
      .Operation("ToggleCameraShakeCs", &Tutorial::ToggleCameraShakeCS)
      .Operation("RestoreVibrationSettings", &Tutorial::RestoreVibrationSettings)
      .Operation("RestoreCamerShakeSettings", &Tutorial::RestoreCamerShakeSettings)
      .Operation("restoreControlsAndSettings", &Tutorial::restoreControlsAndSettings)
      .Operation("SetSensitivity", &Tutorial::SetSensitivity)
      .Operation("onClickedRestartBtn", &Tutorial::onClickedRestartBtn)
      .Operation("onClickNext", &Tutorial::onClickNext)
      .Operation("onClickedHomeBtn", &Tutorial::onClickedHomeBtn)
      .Operation("WatchAdToSkipTutorial", &Tutorial::WatchAdToSkipTutorial)
      .Operation("ShowInterstitalAd", &Tutorial::ShowInterstitalAd)
      .Operation("DestroyTweenEngine", &Tutorial::DestroyTweenEngine)
      .Operation("TutorialPlayed", &Tutorial::TutorialPlayed)
      .Operation("tutorialFailed", &Tutorial::tutorialFailed)
      .Operation("SetTimeScaleTo", &Tutorial::SetTimeScaleTo)
      .Operation("LerpTimeSlow", &Tutorial::LerpTimeSlow);
}

// Setting up

void Tutorial::OnCreate() {
  // The ways out of this scene leave the listener paused, and the pause is global, so a restarted
  // training would otherwise be silent.
  AudioListener::SetPaused(false);
  // A debug build without _isShowTutorial leaves Instance alone and lets the music play.
  // TutorialPanelDisplayed tests the same condition, so the two must change together. The level
  // data is set up in either case.
  const bool withoutTraining = Is::DebugBuild() && !_isShowTutorial;
  if (!withoutTraining && SoundManager::instance) {
    Instance = this;
    SoundManager::instance->bgMusicAudioSource->Pause();
  }
  LevelData();
}

// A scene of explainers alone may have no jet of its own.
void Tutorial::LevelData() {
  using enum FighterSwitcher::FighterType;
  // Each jet comes with its own figure, to which kAddedAttackDistance is added: 1500 for the J20
  // makes 3500.
  static constexpr JetChoice kTrainingJets[] = {{J20, 1500}, {F18, 3000}, {F22, 5000}, {F35, 6000}};

  selectedJet = Prefs::GetInt(PrefKeys::FighterSelectedType);
  // Overwrites the first sentence and does not append, so the scene's list must already hold at
  // least one entry.
  if (missionManager) missionManager->sentenceArray[0] = TutorialManager::kTrainingBriefing;
  if (missionDescription) missionDescription->SetText(TutorialManager::kTrainingBriefing);
  if (missionName) ShowMissionName("Tutorial");
  if (!fighterSwitcher || !FMS) return;
  TurnOnFighterJet(kTrainingJets, *fighterSwitcher, *FMS, kAddedAttackDistance);
  SelectMissiles(*FMS);
}

void Tutorial::OnStart() {
  // The flag is static and outlives the scene, so a skip from an earlier training must be cleared
  // here.
  Temp::IsTutorialSkippedViaAd = false;
  // Loaded ahead of time under the same switch that ShowInterstitalAd tests before showing it.
  if (AdsInTraining()) SO_Ads::Instance()->Interstitial->TryToLoadAd();
}

// The choice of controls

void Tutorial::TutorialPanelDisplayed() {
  if (Is::DebugBuild() && !_isShowTutorial) return;
  CallLater(kControlChoiceDelay, {this, &Tutorial::OpenControlSelectionPanel});
}

void Tutorial::OpenControlSelectionPanel() {
  // Set before the panel opens, so that the player sees the stored value on the sliders from the
  // start.
  SetSensitivity();
  SetShown(controlSelectionPanel, true);
}

void Tutorial::SetSensitivity() {
  const float stored = Prefs::GetFloat(PrefKeys::Sensitivity, kDefaultSensitivity);
  for (const Ref<Slider>& slider : {sensitivitySlider, sensitivitySlider_CS}) {
    // Setting the value without notice keeps the sliders' change handlers from running, which
    // would write the preference back while it is only being displayed.
    if (slider) slider->SetValueWithoutNotice(stored);
  }
  if (fighterCenterControlSystem) fighterCenterControlSystem->SetSensitivity();
}

void Tutorial::ControlsSelection(int controlId) {
  // A scheme that StoreControlScheme turns down leaves all the marks as they were.
  if (!StoreControlScheme(controlId)) return;
  // The row number is the scheme's id, so the order must stay joystick 0, touchpad 1, gyro 2. For
  // id 1 the three touchpad objects are shown and the other six hidden.
  const Ref<SceneObject> Tutorial::*kMarks[][3] = {
      {&Tutorial::JoyStick_panel, &Tutorial::JoyStick_selected, &Tutorial::JoyStick_selected_CS},
      {&Tutorial::TouchPad_panel, &Tutorial::TouchPad_selected, &Tutorial::TouchPad_selected_CS},
      {&Tutorial::Gyro_panel, &Tutorial::Gyro_selected, &Tutorial::Gyro_selected_CS},
  };
  for (int scheme = 0; scheme < 3; ++scheme) {
    for (const Ref<SceneObject> Tutorial::*mark : kMarks[scheme]) SetShown(this->*mark, scheme == controlId);
  }
}

void Tutorial::ShowScheme(int scheme) {
  // A stored number outside the known schemes leaves the panels unchanged.
  if (scheme < 0 || scheme > static_cast<int>(Enums::Controls::Gyro)) return;
  // The panels are passed on dereferenced, so all three must exist even though one scheme is
  // chosen.
  if (JoyStick_panel && TouchPad_panel && Gyro_panel)
    ShowControlScheme(scheme, *JoyStick_panel, *TouchPad_panel, *Gyro_panel);
}

void Tutorial::ConfirmSelection() {
  // After HideAllTutorialPnls a late confirmation must not reopen the gate that it closed.
  if (_isAllTutorialPnlsHidden) return;
  ShowScheme(Prefs::GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad)));
  // This only lets OnFrame look at the flags; none is raised here. The first one follows from
  // startTutorial after kTrainingDelay.
  controlsSelected = true;
  CallLater(kTrainingDelay, {this, &Tutorial::startTutorial});
  // The touchpad panel's animations are started whichever scheme was chosen.
  if (TouchPad_panel) {
    for (const Ref<AnimationSequence>& animation : TouchPad_panel->GetComponents<AnimationSequence>())
      animation->Play();
  }
}

void Tutorial::startTutorial() {
  Debug("Tutorial_Started   1");
  // This is the due flag of the first row of kChain. If the panels were hidden for good during the
  // delay, it has no effect, because controlsSelected is false by then.
  controlsExplainerDisplayed = true;
  Debug("Tutorial_Started   2");
  Analytics::LogEvent("Tutorial_Started");
}

// The explainers

void Tutorial::OnFrame() {
  // Runs on every frame after the end, not once, so a panel opened late by a routine that was
  // still waiting is hidden again on the next frame.
  if (Temp::IsLevelEnded) return HideAllTutorialPnls();
  if (!controlsSelected) return;
  for (const Explainer& explainer : kChain) {
    // The flag is cleared in the same step that reads it. Otherwise every frame of the four-second
    // wait would start another routine for the same panel.
    if (std::exchange(this->*explainer.due, false)) StartRoutine(ShowExplainer(explainer));
  }
}

// The row is taken by value, so the coroutine holds its own copy across the wait.
Routine Tutorial::ShowExplainer(Explainer explainer) {
  co_await Seconds(kExplainerDelay);
  Debug("Im here");
  // The final row's pointer to member is null and must not be applied to this object, hence the
  // test before it.
  const Ref<SceneObject> highlighter = explainer.highlighter ? this->*explainer.highlighter : nullptr;
  if (explainer.highlighter) {
    // Moves the highlighter's parent behind its siblings in order, which has to happen before the
    // dark panel comes up. The final explainer has no highlighter and so gets no dark panel
    // either.
    if (highlighter && highlighter->Parent()) highlighter->Parent()->SetAsLastSibling();
    SetShown(DarkPanel, true);
  }
  LerpTimeSlow(kExplainerTimeScale, kExplainerEaseSeconds);
  SetShown(this->*explainer.panel, true);
  SetShown(highlighter, true);
}

// An ease still under way would take the clock back down after the player has gone on.
void Tutorial::resumeTime() {
  m_Ease.Stop();
  Time::SetScale(1);
  for (const Explainer& explainer : kChain) {
    const Ref<SceneObject> panel = this->*explainer.panel;
    // Only a panel on show is acted on. A row whose flag is raised further down in this same loop
    // is still hidden, so one call cannot run through several explainers.
    if (!panel || !panel->IsActive()) continue;
    panel->SetActive(false);
    // Closing the last explainer releases the enemies in place of raising a flag.
    if (!explainer.next) {
      SetShown(EnemySpawner, true);
      continue;
    }
    // No null test is needed on the pointer here: the one row without a highlighter is also the
    // one without a successor, and it has left the loop body above.
    SetShown(this->*explainer.highlighter, false);
    SetShown(DarkPanel, false);
    panel->SetAsLastSibling();
    // OnFrame picks this up and the next panel follows after kExplainerDelay. Closing
    // maneuverTutorial raises maneuverExplainerDisplayed, which makes flaresTutorial due.
    this->*explainer.next = true;
  }
}

void Tutorial::LerpTimeSlow(float target, float duration) {
  // The previous ease is stopped first, so that two routines never pull the clock towards
  // different targets.
  m_Ease.Stop();
  // The qualifier reaches the free function; the bare name would find this method instead.
  m_Ease = StartRoutine(zelmar::LerpTimeSlow(target, duration));
}

void Tutorial::SetTimeScaleTo(float timeScale) { Time::SetScale(timeScale); }

void Tutorial::MissionPassed() {
  Debug("Tutorial.MissionPassed()");
  StartRoutine(RunMissionPassed());
}

Routine Tutorial::RunMissionPassed() {
  // The success is reported only after this wait, unlike in SkipTutorial, which reports at once.
  co_await Seconds(kPassDelay);
  Debug("Im here");
  missionManager->MissileSuccess();
}

void Tutorial::HideAllTutorialPnls() {
  // Closes the gate in OnFrame, while clearing every due flag below drops the explainers not yet
  // started.
  controlsSelected = false;
  for (const Explainer& explainer : kChain) {
    this->*explainer.due = false;
    SetShown(this->*explainer.panel, false);
    if (explainer.highlighter) SetShown(this->*explainer.highlighter, false);
  }
  // Nothing in this class's methods here sets it back, so ConfirmSelection stays without effect
  // for the rest of the scene.
  _isAllTutorialPnlsHidden = true;
  for (const Ref<SceneObject>& panel : {DarkPanel, EnemySpawner, controlSelectionPanel})
    SetShown(panel, false);
}

// The settings

void Tutorial::ChangeSensitivity() { Prefs::SetFloat(PrefKeys::Sensitivity, sensitivitySlider->GetValue()); }

// Only stores the value. The jet's control system is notified later, by SetSensitivity or
// PauseGame.
void Tutorial::ChangeSensitivity_CS() {
  Prefs::SetFloat(PrefKeys::Sensitivity, sensitivitySlider_CS->GetValue());
}

void Tutorial::RestoreVibrationSettings() {
  // A player who never touched the setting gets vibration, because a missing value counts as 1.
  const bool on = Prefs::GetInt(PrefKeys::Vibration, 1) != 0;
  SetShown(_vibrationOn, on);
  SetShown(_vibrationOn_CS, on);
}

void Tutorial::ToggleVibrationOnOff() { ToggleVibration(*_vibrationOn); }
void Tutorial::ToggleVibrationOnOffCS() { ToggleVibration(*_vibrationOn_CS); }

// The mark passed in doubles as the current state: a visible mark means on, so the new state is
// its opposite. That is worked out before either mark changes, since the argument is itself one of
// the two. Both are then set alike, so the two screens agree, and the result is stored.
void Tutorial::ToggleVibration(const SceneObject& mark) {
  Debug("AAaaA");
  const bool on = !mark.IsActive();
  SetShown(_vibrationOn, on);
  SetShown(_vibrationOn_CS, on);
  Prefs::SetBool(PrefKeys::Vibration, on);
}

void Tutorial::RestoreCamerShakeSettings() {
  // Each mark is restored on its own, so a scene with just one of them still shows the stored
  // setting.
  for (const Ref<SceneObject>& mark : {_cameraShake, _cameraShake_CS}) {
    if (mark) RestoreMark(*mark, PrefKeys::CameraShake);
  }
}

void Tutorial::ToggleCameraShake() { ToggleShake(*_cameraShake); }
void Tutorial::ToggleCameraShakeCS() { ToggleShake(*_cameraShake_CS); }

// Works as ToggleVibration does: the state is read from the given mark before both marks and the
// preference are rewritten.
void Tutorial::ToggleShake(const SceneObject& mark) {
  const bool on = !mark.IsActive();
  SetShown(_cameraShake, on);
  SetShown(_cameraShake_CS, on);
  Prefs::SetBool(PrefKeys::CameraShake, on);
  Debug(on ? "CameraShake ON" : "CameraShake OFF");
}

// Only brings the marks in line with the store; unlike InvertControls, it does not hand the
// setting to the input system.
void Tutorial::restoreControlsAndSettings() {
  const bool inverted = Prefs::GetInt(PrefKeys::InvertControls) != 0;
  SetShown(InvertToggleON, inverted);
  SetShown(InvertToggleON_CS, inverted);
}

void Tutorial::InvertControls() {
  // One visible mark is enough to count as inverted, so if the two marks disagree, the toggle
  // turns both off.
  const bool inverted = !((InvertToggleON && InvertToggleON->IsActive()) ||
                          (InvertToggleON_CS && InvertToggleON_CS->IsActive()));
  SetShown(InvertToggleON, inverted);
  SetShown(InvertToggleON_CS, inverted);
  Prefs::SetBool(PrefKeys::InvertControls, inverted);
  // Passed on directly, so the change applies to the flight under way and not just to the stored
  // preference.
  if (fighterHardwareInputSystem) fighterHardwareInputSystem->isInverted = inverted;
}

// The pause screen

void Tutorial::PauseGame() {
  if (fighterCenterControlSystem) fighterCenterControlSystem->SetSensitivity();
  SetShown(pausePanel, true);
  MissionManager::PauseGame();
  // Neither this ad nor the load in ResumeGame depends on AdsInTraining, unlike the training's
  // other interstitial calls.
  SO_Ads::Instance()->Interstitial->TryToShowAd();
}

void Tutorial::ResumeGame() {
  // The sounds must be running again before the button's click is played, as PauseGame has stopped
  // them all.
  MissionManager::UnPauseGame();
  PlayButtonSound();
  // Asks for an ad now, so that one can be ready by the next pause.
  SO_Ads::Instance()->Interstitial->TryToLoadAd();
}

// The ways out, straight or through the older loading panel

void Tutorial::onClickedRestartBtn() {
  // The scale is global and may still be zero from the pause or lowered by an explainer, so each
  // button that leaves the scene resets it before loading.
  Time::SetScale(1);
  AudioListener::SetPaused(true);
  // The target is set before the panel is switched on. TutorialPlayed is not written on this path,
  // as the training is about to be flown again.
  LoadingScreen->GetComponent<Loading>()->sceneToload = SO_Scenes::Instance()->Tutorial->BuildIndex();
  LoadingScreen->SetActive(true);
}

void Tutorial::onClickNext() {
  Time::SetScale(1);
  AudioListener::SetPaused(true);
  SceneManager::LoadAsync(Temp::GetHangarSceneIndex());
  // Leaving for the hangar or the home scene counts as having played the training, whether or not
  // it was finished.
  Prefs::SetBool(PrefKeys::TutorialPlayed, true);
}

void Tutorial::onClickedHomeBtn() {
  Time::SetScale(1);
  // Without a sound manager both the click and the pausing of the listener are left out, while the
  // scene is loaded all the same.
  if (SoundManager::instance) {
    PlayButtonSound();
    AudioListener::SetPaused(true);
  }
  SceneManager::LoadAsync(kHomeScene);
  Prefs::SetBool(PrefKeys::TutorialPlayed, true);
}

void Tutorial::WatchAdToSkipTutorial() {
  // SkipTutorial is handed over as a callback; showing the ad does not by itself end the training.
  SO_Ads::Instance()->Rewarded->TryToShowAd("SkipTutorial", {this, &Tutorial::SkipTutorial}, {});
}

void Tutorial::SkipTutorial() {
  // Set before the success is reported, so that whatever reacts to the report can already tell a
  // skipped training from a flown one.
  Temp::IsTutorialSkippedViaAd = true;
  missionManager->MissileSuccess();
}

void Tutorial::DestroyTweenEngine() { KillAllTweens(); }

void Tutorial::ShowInterstitalAd() {
  Debug("Tutorial.ShowInterstitalAd()");
  if (AdsInTraining()) SO_Ads::Instance()->Interstitial->TryToShowAd();
}

void Tutorial::TutorialPlayed() {
  Debug("Tutorial.TutorialPlayed()");
  Prefs::SetBool(PrefKeys::TutorialPlayed, true);
}

// A failure is only logged and leaves TutorialPlayed as it was.
void Tutorial::tutorialFailed() { Debug("Tutorial.tutorialFailed()"); }

}  // namespace zelmar
