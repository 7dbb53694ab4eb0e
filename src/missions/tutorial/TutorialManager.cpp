/*
 * Leads the player through the tutorial as a list of steps and offers the operations that the
 * scene's data calls. StartStep runs a routine that waits out a step's delay and any pause, after
 * which ShowTutorialUI lays the step out, sets the time scale and raises its event.
 * TryToShowNextTutorialStep hides the current step and starts the next one, until the last leads
 * to EndTutorial. _tutorialStepIndex, each step's IsShown and _isTutorialEnded carry the progress
 * between these methods. The rest places enemy jets, shows the controls of the chosen scheme,
 * keeps settings and their marks in line with the preferences, and leaves the scene.
 */
#include "missions/tutorial/TutorialManager.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterMachineGunSystem.h"
#include "ai/fighter/AIFighterMissileSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"
#include "engine/animation/AnimationSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/TimeEasing.h"
#include "missions/player/PlayerHandler.h"
#include "missions/player/PlayerSpawnPointsForEnemy.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"
#include "progress/audio/SoundManager.h"
#include "progress/settings/SettingMarks.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

constexpr float kControlChoiceDelay = 2;
constexpr float kSuccessSoundDelay = 0.5f;
// The sliders show this when the player has not stored a sensitivity yet.
constexpr float kDefaultSensitivity = 35;

// These are values of a step's DarkPanelSiblingIndex: 1 puts the panel first among its siblings
// and 2 puts it last. With another value the panel keeps its place.
constexpr int kDarkPanelFirst = 1;
constexpr int kDarkPanelLast = 2;

const DB_Firebase::ClsData& Remote() { return DB_Firebase::Instance()->Data; }

// Scene references may be unset; they are skipped here, so that callers need no check of their
// own.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetAllShown(const List<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects) SetShown(object, shown);
}

// The caller names the component type, and a jet without such a component is left as it is.
template <class T>
void Disable(SceneObject& jet) {
  if (const Ref<T> part = jet.GetComponent<T>()) part->SetEnabled(false);
}

}  // namespace

void TutorialManager::ClsGosToActivateAndDeactivate::Describe(TypeInfo<ClsGosToActivateAndDeactivate>& type) {
  using Self = ClsGosToActivateAndDeactivate;
  type.Field("IsOn", &Self::IsOn).Field("Go", &Self::Go).Field("IsActive", &Self::IsActive);
}

void TutorialManager::ClsTutorialStep::Describe(TypeInfo<ClsTutorialStep>& type) {
  using Self = ClsTutorialStep;
  type.Field("Name", &Self::Name)
      .Field("IsOn", &Self::IsOn)
      .Field("IsShown", &Self::IsShown)
      .Field("IsAutoShowNextStep", &Self::IsAutoShowNextStep)
      .Field("IsCutscene", &Self::IsCutscene)
      .Field("UseHighlightEffect", &Self::UseHighlightEffect)
      .Field("DarkPanelSiblingIndex", &Self::DarkPanelSiblingIndex)
      .Field("DelayBeforeDisplay", &Self::DelayBeforeDisplay)
      .Field("LerpTimeScale", &Self::LerpTimeScale)
      .Field("LerpDuration", &Self::LerpDuration)
      .Field("TargetTimeScale", &Self::TargetTimeScale)
      .Field("TargetUIControl", &Self::TargetUIControl)
      .Field("GosRelevantToCurrentStep", &Self::GosRelevantToCurrentStep)
      .Field("GosToActivateAndDeactivate", &Self::GosToActivateAndDeactivate)
      .Field("OnStepDisplayed", &Self::OnStepDisplayed);
}

void TutorialManager::ClsEnemyJets::Describe(TypeInfo<ClsEnemyJets>& type) {
  using Self = ClsEnemyJets;
  type.Field("BulletShooterJet", &Self::BulletShooterJet)
      .Field("DummyBulletShooterJet", &Self::DummyBulletShooterJet)
      .Field("MissileShooterJet", &Self::MissileShooterJet)
      .Field("DummyMissileShooterJet", &Self::DummyMissileShooterJet)
      .Field("LastJet", &Self::LastJet);
}

void TutorialManager::ClsTutorialPanels::Describe(TypeInfo<ClsTutorialPanels>& type) {
  using Self = ClsTutorialPanels;
  type.Field("FinalTutorial", &Self::FinalTutorial)
      .Field("DarkPanel", &Self::DarkPanel)
      .Field("EnemySpawner", &Self::EnemySpawner)
      .Field("ControlSelectionPanel", &Self::ControlSelectionPanel);
}

void TutorialManager::ClsControls::Describe(TypeInfo<ClsControls>& type) {
  using Self = ClsControls;
  type.Field("PnlNormal", &Self::PnlNormal)
      .Field("PnlSelected", &Self::PnlSelected)
      .Field("PnlSelected_CS", &Self::PnlSelected_CS)
      .Field("PnlTutorial", &Self::PnlTutorial)
      .Field("RotationControls", &Self::RotationControls)
      .Field("ThrottleControls", &Self::ThrottleControls)
      .Field("ThrottleHighlighter", &Self::ThrottleHighlighter);
}

void TutorialManager::ClsControlSettings::Describe(TypeInfo<ClsControlSettings>& type) {
  using Self = ClsControlSettings;
  type.Field("TouchpadControls", &Self::TouchpadControls)
      .Field("JoystickControls", &Self::JoystickControls)
      .Field("GyroControls", &Self::GyroControls)
      .Field("TouchPad_Panel", &Self::TouchPad_Panel)
      .Field("JoyStick_Panel", &Self::JoyStick_Panel)
      .Field("Gyro_Panel", &Self::Gyro_Panel)
      .Field("TouchPad_Selected", &Self::TouchPad_Selected)
      .Field("JoyStick_Selected", &Self::JoyStick_Selected)
      .Field("Gyro_Selected", &Self::Gyro_Selected)
      .Field("TouchPad_Panel_CS", &Self::TouchPad_Panel_CS)
      .Field("JoyStick_Panel_CS", &Self::JoyStick_Panel_CS)
      .Field("Gyro_Panel_CS", &Self::Gyro_Panel_CS)
      .Field("TouchPad_Selected_CS", &Self::TouchPad_Selected_CS)
      .Field("JoyStick_Selected_CS", &Self::JoyStick_Selected_CS)
      .Field("Gyro_Selected_CS", &Self::Gyro_Selected_CS);
}

void TutorialManager::ClsScripts::Describe(TypeInfo<ClsScripts>& type) {
  using Self = ClsScripts;
  type.Field("MissionManager", &Self::MissionManager)
      .Field("FighterSwitcher", &Self::FighterSwitcher)
      .Field("FighterHardwareInputSystem", &Self::FighterHardwareInputSystem)
      .Field("FighterCenterControlSystem", &Self::FighterCenterControlSystem)
      .Field("FighterMissileSystem", &Self::FighterMissileSystem);
}

void TutorialManager::Describe(TypeInfo<TutorialManager>& type) {
  using Self = TutorialManager;
  // TryToShowNextTutorialStep needs the cast to select the version that takes an index. The
  // current index and the ended flag are registered as read-only, so steps are moved by the
  // operations instead.
  type.Base<Game>()
      .Field("IsRingPathOn", &Self::IsRingPathOn)
      .Field("_isTutorialOn", &Self::_isTutorialOn)
      .Field("_delayTutorialEnd", &Self::_delayTutorialEnd)
      .Field("_tutorialStartIndex", &Self::_tutorialStartIndex)
      .Field("_tutorialSteps", &Self::_tutorialSteps)
      .Field("_oldTutorialSteps", &Self::_oldTutorialSteps)
      .Field("_controlsUI", &Self::_controlsUI)
      .Field("_btnsUI", &Self::_btnsUI)
      .Field("_levelGosHolder", &Self::_levelGosHolder)
      .Field("_levelGos", &Self::_levelGos)
      .Field("_virtualCameraGos", &Self::_virtualCameraGos)
      .Field("_clsCutsceneGos", &Self::_clsCutsceneGos)
      .Field("_clsEnemyJets", &Self::_clsEnemyJets)
      .Field("_clsTutorialPanels", &Self::_clsTutorialPanels)
      .Field("_clsControlSettings", &Self::_clsControlSettings)
      .Field("_clsScripts", &Self::_clsScripts)
      .Field("missionDescription", &Self::missionDescription)
      .Field("_vibrationOn", &Self::_vibrationOn)
      .Field("_vibrationOn_CS", &Self::_vibrationOn_CS)
      .Field("_cameraShake", &Self::_cameraShake)
      .Field("_cameraShake_CS", &Self::_cameraShake_CS)
      .Field("_invertToggleON", &Self::_invertToggleON)
      .Field("_invertToggleON_CS", &Self::_invertToggleON_CS)
      .Field("_sensitivitySlider", &Self::_sensitivitySlider)
      .Field("_sensitivitySlider_CS", &Self::_sensitivitySlider_CS)
      .Field("_pausePanel", &Self::_pausePanel)
      .Field("_resumeButton", &Self::_resumeButton)
      .Field("_loadingScreen", &Self::_loadingScreen)
      .Field("_tPlayerJet", &Self::_tPlayerJet)
      .Field("_fbData", &Self::_fbData)
      .ReadOnly("_tutorialStepIndex", &Self::CurrentStepIndex)
      .ReadOnly("_isTutorialEnded", &Self::IsTutorialEnded)
      .Operation("ChangeSensitivity", &Self::ChangeSensitivity)
      .Operation("ChangeSensitivity_CS", &Self::ChangeSensitivity_CS)
      .Operation("InvertControls", &Self::InvertControls)
      .Operation("ToggleVibrationOnOff", &Self::ToggleVibrationOnOff)
      .Operation("ToggleVibrationOnOffCS", &Self::ToggleVibrationOnOffCS)
      .Operation("ToggleCameraShake", &Self::ToggleCameraShake)
      .Operation("ToggleCameraShakeCS", &Self::ToggleCameraShakeCS)
      .Operation("ConfirmSelection", &Self::ConfirmSelection)
      .Operation("StartTutorial", &Self::StartTutorial)
      .Operation("TryToShowNextTutorialStep",
                 static_cast<void (Self::*)(int)>(&Self::TryToShowNextTutorialStep))
      .Operation("ShowNextTutorialStep", &Self::ShowNextTutorialStep)
      .Operation("EndTutorial", &Self::EndTutorial)
      .Operation("ActivateEnemyBulletShooterJet", &Self::ActivateEnemyBulletShooterJet)
      .Operation("ActivateDummyEnemyBulletShooterJet", &Self::ActivateDummyEnemyBulletShooterJet)
      .Operation("ActivateEnemyMissileShooterJet", &Self::ActivateEnemyMissileShooterJet)
      .Operation("ActivateDummyEnemyMissileShooterJet", &Self::ActivateDummyEnemyMissileShooterJet)
      .Operation("ActivateLastEnemyJet", &Self::ActivateLastEnemyJet)
      .Operation("DeactivateEnemyBulletShooterJet", &Self::DeactivateEnemyBulletShooterJet)
      .Operation("DeactivateEnemyMissileShooterJet", &Self::DeactivateEnemyMissileShooterJet)
      .Operation("DeactivateLastEnemyJet", &Self::DeactivateLastEnemyJet)
      .Operation("ResetPlayer", &Self::ResetPlayer)
      .Operation("PausePlayer", &Self::PausePlayer)
      .Operation("ResumePlayer", &Self::ResumePlayer)
      .Operation("SetRotationInputStepStartedState", &Self::SetRotationInputStepStartedState)
      .Operation("SetRotationInputStepCompletedState", &Self::SetRotationInputStepCompletedState)
      .Operation("ActivateRingPath", &Self::ActivateRingPath)
      .Operation("ActivateLevels", &Self::ActivateLevels)
      .Operation("SetTimeScaleTo", &Self::SetTimeScaleTo)
      .Operation("TutorialPanelDisplayed", &Self::TutorialPanelDisplayed)
      .Operation("OpenControlSelectionPanel", &Self::OpenControlSelectionPanel)
      .Operation("SetSensitivity", &Self::SetSensitivity)
      .Operation("TutorialPlayed", &Self::TutorialPlayed)
      .Operation("TutorialFailed", &Self::TutorialFailed)
      .Operation("PlayAudioSfx", &Self::PlayAudioSfx)
      .Operation("ShowInterstitialAd", &Self::ShowInterstitialAd)
      .Operation("DestroyTweenEngine", &Self::DestroyTweenEngine)
      .Operation("WatchAdToSkipTutorial", &Self::WatchAdToSkipTutorial)
      .Operation("HideAllTutorialPnls", &Self::HideAllTutorialPnls)
      .Operation("TryToCompleteTutorialStep", &Self::TryToCompleteTutorialStep)
      .Operation("ActivateFinalEnemy", &Self::ActivateFinalEnemy)
      .Operation("ShowBannerAdSmall", &Self::ShowBannerAdSmall)
      .Operation("DestroyBannerAd_Large_LvlEnd", &Self::DestroyBannerAd_Large_LvlEnd)
      .Operation("TurnOnLevelObjects", &Self::TurnOnLevelObjects)
      .Operation("RenameTutorialSteps", &Self::RenameTutorialSteps)
      .Operation("CreateGosToActivateDeactivateArray", &Self::CreateGosToActivateDeactivateArray)
      .Operation("FillGosToActivateDeactivateArray", &Self::FillGosToActivateDeactivateArray)
      .Operation("DontPlayTutorialSteps", &Self::DontPlayTutorialSteps)
      .Operation("UpdateControlPanels", &Self::UpdateControlPanels)
      .Operation("ShowControlTutorialPnl", &Self::ShowControlTutorialPnl)
      .Operation("ShowRotationControls", &Self::ShowRotationControls)
      .Operation("ShowThrottleControls", &Self::ShowThrottleControls)
      .Operation("ShowThrottleHighlighter", &Self::ShowThrottleHighlighter)
      .Operation("UpdateControlSelected", &Self::UpdateControlSelected)
      .Operation("UpdateControlSelectedCS", &Self::UpdateControlSelectedCS)
      .Operation("ToggleControlsTutorialPnlUI", &Self::ToggleControlsTutorialPnlUI)
      .Operation("ToggleRotationControlsUI", &Self::ToggleRotationControlsUI)
      .Operation("ToggleThrottleControlsUI", &Self::ToggleThrottleControlsUI)
      .Operation("ToggleThrottleHighlighterUI", &Self::ToggleThrottleHighlighterUI)
      .Operation("ToggleControlsUI", &Self::ToggleControlsUI)
      .Operation("ToggleAllControlsUI", &Self::ToggleAllControlsUI)
      .Operation("ToggleAllControlsTutorialUI", &Self::ToggleAllControlsTutorialUI)
      .Operation("ToggleAllInputUI", &Self::ToggleAllInputUI)
      .Operation("DisableAllInputUiAndTutorialUi", &Self::DisableAllInputUiAndTutorialUi);
}

// Setting up

void TutorialManager::OnCreate() {
  // A second manager destroys its own object before it touches the shared instances, so the first
  // one stays in charge.
  if (Instance && Instance.Get() != this) return Destroy(Owner());
  Instance = this;
  ManagerInstance = this;
  // The home, restart and next buttons pause the listener when they leave a scene. Without this
  // line the tutorial could begin silent.
  AudioListener::SetPaused(false);
  if (!_fbData) _fbData = DB_Firebase::Instance();
  if (const Ref<SoundManager> sounds = SoundManager::instance) sounds->bgMusicAudioSource->Pause();
  m_UseOldSteps = !_isTutorialOn;
  LevelData();
  // A start index other than 0 counts in debug builds alone.
  if (Is::DebugBuild() && _isTutorialOn && _tutorialStartIndex != 0) _tutorialStepIndex = _tutorialStartIndex;
}

void TutorialManager::LevelData() {
  using enum FighterSwitcher::FighterType;
  static constexpr JetChoice kTrainingJets[] = {
      {J20, 1500}, {F18, 3000}, {F22, 5000}, {F35, 6000}, {J20, 1500}};

  selectedJet = Prefs::GetInt(PrefKeys::FighterSelectedType);
  _clsScripts.MissionManager->sentenceArray[0] = kTrainingBriefing;
  if (missionDescription) missionDescription->SetText(kTrainingBriefing);
  if (Is::DebugBuild())
    StaticMethods::DebugLog(fmt::format("TutorialManager.LevelData() - Selected Jet: {}", selectedJet), "");
  TurnOnFighterJet(kTrainingJets, *_clsScripts.FighterSwitcher, *_clsScripts.FighterMissileSystem);
  ShowMissionName("Tutorial");
  SelectMissiles(*_clsScripts.FighterMissileSystem);
}

void TutorialManager::OnStart() {
  // A jet set in the scene takes precedence over the player handler's own object.
  if (!_tPlayerJet && PlayerHandler::Instance) _tPlayerJet = &PlayerHandler::Instance->Owner();
  // SkipTutorial sets this to true, so it is cleared again for each new start.
  Temp::IsTutorialSkippedViaAd = false;
  if (Is::DebugBuild() && _isTutorialOn && _tutorialStartIndex != 0) {
    StartStep(3);
    _tutorialStepIndex = _tutorialStartIndex;
  }
  SetAllShown(_virtualCameraGos, false);
  // ShowInterstitialAd asks the same remote setting, so no ad is loaded for it when it would not
  // show one.
  if (Remote().showAdsInTutorialMode) SO_Ads::Instance()->Interstitial->TryToLoadAd();
  SetAllShown(_controlsUI, false);
  // ToggleAllInputUI(true) brings the buttons back.
  SetAllShown(_btnsUI, false);
  RestoreSettingMarks();
}

// The pause screen shows the settings as they are stored.
void TutorialManager::RestoreSettingMarks() {
  // Each setting has two marks, the second with the suffix _CS. Both are restored from the same
  // preference, so they agree from the start.
  for (const Ref<SceneObject>& mark : {_vibrationOn, _vibrationOn_CS}) {
    if (mark) RestoreMark(*mark, PrefKeys::Vibration);
  }
  for (const Ref<SceneObject>& mark : {_cameraShake, _cameraShake_CS}) {
    if (mark) RestoreMark(*mark, PrefKeys::CameraShake);
  }
  const bool inverted = Prefs::GetBool(PrefKeys::InvertControls);
  SetShown(_invertToggleON, inverted);
  SetShown(_invertToggleON_CS, inverted);
  UpdateControlSelected(SelectedScheme());
  UpdateControlSelectedCS(SelectedScheme());
}

void TutorialManager::OnDestroy() {
  // A duplicate destroyed in OnCreate also comes through here, and it must not remove the
  // callbacks of the manager in charge.
  if (Instance.Get() == this) SO_Ads::Instance()->Rewarded->UnregisterCallbacks();
}

// The steps

void TutorialManager::StartTutorial() {
  // Taken again, because _isTutorialOn can have changed since OnCreate.
  m_UseOldSteps = !_isTutorialOn;
  // exchange returns the old value: the first call sets the flag and goes on, and later calls stop
  // here, so the steps are not started twice.
  if (std::exchange(_isTutorialStarted, true)) return;
  _lerpTimeSlowRoutine = {};
  StartStep(_tutorialStepIndex);
  Analytics::LogEvent("Tutorial_Started");
}

// The handle is kept so that TutorialSkipped can stop a step that is still waiting to appear.
void TutorialManager::StartStep(int index) { m_StepRoutine = StartRoutine(EnmShowTutorialStep(index)); }

Routine TutorialManager::EnmShowTutorialStep(int index) {
  // The index runs past the end when the last step is switched off: with five steps,
  // ShowNextTutorialStep moves from 4 to 5, and the tutorial ends after its closing delay.
  if (index >= Steps().Count()) {
    co_await Seconds(_delayTutorialEnd);
    while (Is::GamePaused) co_await NextFrame();
    EndTutorial();
    co_return;
  }
  // A step that is switched off shows nothing. This routine starts another one for the next step
  // and finishes.
  if (!Steps()[index].IsOn) {
    ShowNextTutorialStep();
    co_return;
  }
  const float delay = Steps()[index].DelayBeforeDisplay;
  // Real seconds are used because the step before may have slowed or stopped the time scale, which
  // would stretch the delay. The pause is checked after the delay, so a step that falls due while
  // the game is paused appears when it resumes.
  if (delay > 0) co_await RealSeconds(delay);
  while (Is::GamePaused) co_await NextFrame();
  ShowTutorialUI(Steps()[index]);
}

void TutorialManager::ShowTutorialUI(ClsTutorialStep& step) {
  // The level can end while a step waits out its delay; the step is then not laid out any more.
  if (Temp::IsLevelEnded) return HideTutorialStep(_tutorialStepIndex);
  const Ref<SceneObject> darkPanel = _clsTutorialPanels.DarkPanel;
  if (step.UseHighlightEffect && darkPanel) {
    darkPanel->SetActive(true);
    if (step.DarkPanelSiblingIndex == kDarkPanelLast) darkPanel->SetAsLastSibling();
    if (step.DarkPanelSiblingIndex == kDarkPanelFirst) darkPanel->SetAsFirstSibling();
  }
  // This comes after the dark panel has been moved. If both share a parent, the control ends up
  // behind the panel in sibling order even when the panel has just been made last, and so it is
  // drawn over the panel.
  if (step.TargetUIControl) step.TargetUIControl->SetAsLastSibling();
  ChangeTimeScale(step);

  // A cutscene step puts each of these objects into its Activate state, and every other step puts
  // it into the opposite one. An entry with Activate false is thus off during a cutscene and on
  // again at the next ordinary step.
  for (const ClsGoToHandle& entry : _clsCutsceneGos) {
    if (entry.IsOn) entry.Go->SetActive(step.IsCutscene ? entry.Activate : !entry.Activate);
  }
  SetAllShown(step.GosRelevantToCurrentStep, true);
  // These come after the relevant objects, so they decide for an object that is in both lists.
  // HideTutorialStep does not turn them back; a later step has to do that.
  for (const ClsGosToActivateAndDeactivate& entry : step.GosToActivateAndDeactivate) {
    if (entry.IsOn) entry.Go->SetActive(entry.IsActive);
  }

  // This must be set before the automatic advance below, because TryToShowNextTutorialStep refuses
  // to pass a step that is on but not yet shown.
  step.IsShown = true;
  if (step.IsAutoShowNextStep) TryToShowNextTutorialStep(_tutorialStepIndex);
  // After an automatic advance the index has already moved on when this event is raised, and if
  // this was the last step EndTutorial has run. Handlers should not take _tutorialStepIndex for
  // the step that raised the event.
  step.OnStepDisplayed.Invoke();
}

void TutorialManager::ChangeTimeScale(const ClsTutorialStep& step) {
  if (Time::Scale() == step.TargetTimeScale) return;
  // An earlier change may still be running, and two routines would both write the time scale.
  _lerpTimeSlowRoutine.Stop();
  // Without LerpTimeScale the target applies at once and LerpDuration has no effect.
  if (!step.LerpTimeScale) return Time::SetScale(step.TargetTimeScale);
  _lerpTimeSlowRoutine = StartRoutine(LerpTimeSlow(step.TargetTimeScale, step.LerpDuration));
}

void TutorialManager::TryToShowNextTutorialStep(int index) {
  // An index outside the list is ignored.
  if (!IsStep(index)) return;
  if (Temp::IsLevelEnded) return HideTutorialStep(_tutorialStepIndex);
  const ClsTutorialStep& step = Steps()[index];
  // A step still waiting out its delay cannot be passed, so pressing early does not skip it. A
  // step that is switched off can be passed without having been shown.
  if (step.IsOn && !step.IsShown) return;
  // With eight steps, index 7 ends the tutorial directly, without the closing delay used when the
  // index runs past the list.
  if (index == Steps().Count() - 1) return EndTutorial();
  // The argument serves the checks above; what is hidden and advanced is the current step.
  HideTutorialStep(_tutorialStepIndex);
  // The old index is kept before the increment: from step 3, the previous index becomes 3 and the
  // current one 4.
  _prvTutorialStepIndex = _tutorialStepIndex++;
  StartStep(_tutorialStepIndex);
}

// Advances without hiding or checking anything, which suits a step that is switched off, since it
// has put nothing on the screen. It may move past the last step; the routine then ends the
// tutorial.
void TutorialManager::ShowNextTutorialStep() {
  _prvTutorialStepIndex = _tutorialStepIndex++;
  StartStep(_tutorialStepIndex);
}

void TutorialManager::HideTutorialStep(int index) {
  // Once the tutorial has ended this does nothing, so EndTutorial has to call it before setting
  // the flag.
  if (_isTutorialEnded || !IsStep(index)) return;
  const ClsTutorialStep& step = Steps()[index];
  // A step that has not been shown yet has nothing to hide.
  if (step.IsOn && !step.IsShown) return;
  SetShown(_clsTutorialPanels.DarkPanel, false);
  SetAllShown(step.GosRelevantToCurrentStep, false);
}

void TutorialManager::EndTutorial() {
  if (Is::DebugBuild()) StaticMethods::DebugLogError("EndTutorial() 1", "");
  if (Temp::IsLevelEnded) return;
  HideTutorialStep(_tutorialStepIndex);
  // The last step may have left time slowed or stopped.
  Time::SetScale(1);
  // HideTutorialStep returns early for a step that has not been shown, so the panel is hidden here
  // in any case.
  SetShown(_clsTutorialPanels.DarkPanel, false);
  if (Is::DebugBuild()) StaticMethods::DebugLog("EndTutorial() 2", "");
  _isTutorialEnded = true;
}

// The pause screen

void TutorialManager::PauseGame() {
  _clsScripts.FighterCenterControlSystem->SetSensitivity();
  _pausePanel->SetActive(true);
  MissionManager::PauseGame();
  SO_Ads::Instance()->Interstitial->TryToShowAd();
}

void TutorialManager::ResumeGame() {
  MissionManager::UnPauseGame();
  PlayButtonSound();
  // Loads an ad ahead for the next pause, when PauseGame tries to show one.
  SO_Ads::Instance()->Interstitial->TryToLoadAd();
}

// Stores the value of this slider alone; the other one follows the next time SetSensitivity runs.
void TutorialManager::ChangeSensitivity() {
  Prefs::SetFloat(PrefKeys::Sensitivity, _sensitivitySlider->GetValue());
}

void TutorialManager::ChangeSensitivity_CS() {
  Prefs::SetFloat(PrefKeys::Sensitivity, _sensitivitySlider_CS->GetValue());
}

void TutorialManager::SetSensitivity() {
  const float stored = Prefs::GetFloat(PrefKeys::Sensitivity, kDefaultSensitivity);
  for (const Ref<Slider>& slider : {_sensitivitySlider, _sensitivitySlider_CS}) {
    // The sliders are moved without raising their change events, so that restoring the stored
    // value is not taken for a move by the player.
    if (slider) slider->SetValueWithoutNotice(stored);
  }
  _clsScripts.FighterCenterControlSystem->SetSensitivity();
}

void TutorialManager::InvertControls() {
  // The mark itself holds the current state: if it is visible, the controls are inverted and this
  // call turns that off. The mark therefore has to be set, although its _CS copy may be missing.
  const bool inverted = !_invertToggleON->IsActive();
  SetShown(_invertToggleON, inverted);
  SetShown(_invertToggleON_CS, inverted);
  Prefs::SetBool(PrefKeys::InvertControls, inverted);
  // The input system has its own flag, which is set together with the preference so that the
  // change reaches the current flight.
  _clsScripts.FighterHardwareInputSystem->isInverted = inverted;
}

void TutorialManager::ToggleVibration(const SceneObject& mark) {
  // The state is read before the marks change, because the mark passed in may be one of the two
  // switched below. Both then get the same state, whichever was pressed.
  const bool on = !mark.IsActive();
  SetShown(_vibrationOn, on);
  SetShown(_vibrationOn_CS, on);
  Prefs::SetBool(PrefKeys::Vibration, on);
}

void TutorialManager::ToggleShake(const SceneObject& mark) {
  // Read first for the same reason as in ToggleVibration: the mark may be switched by the next
  // lines.
  const bool on = !mark.IsActive();
  SetShown(_cameraShake, on);
  SetShown(_cameraShake_CS, on);
  Prefs::SetBool(PrefKeys::CameraShake, on);
}

// Control schemes

int TutorialManager::SelectedScheme() const {
  // Touchpad is the scheme until the player stores another one.
  return Prefs::GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad));
}

// The member pointer picks one panel out of ClsControls, and that panel is shown in the set whose
// scheme equals c and hidden in the other two. Passing ThrottleHighlighter with the joystick's
// number shows the joystick's highlighter alone. A number that belongs to none of the schemes
// hides all three.
void TutorialManager::ShowForScheme(Ref<SceneObject> ClsControls::*member, int c) {
  using enum Enums::Controls;
  const std::pair<const ClsControls*, Enums::Controls> sets[] = {
      {&_clsControlSettings.JoystickControls, Joystick},
      {&_clsControlSettings.TouchpadControls, Touchpad},
      {&_clsControlSettings.GyroControls, Gyro},
  };
  for (const auto& [set, scheme] : sets) SetShown(set->*member, c == static_cast<int>(scheme));
}

void TutorialManager::ShowThrottleHighlighter(int c) {
  ShowForScheme(&ClsControls::ThrottleHighlighter, c);
  // The gyro set is not in this list, so its highlighter is shown without the dark panel.
  for (const ClsControls* set :
       {&_clsControlSettings.JoystickControls, &_clsControlSettings.TouchpadControls}) {
    const Ref<SceneObject> highlighter = set->ThrottleHighlighter;
    if (!highlighter || !highlighter->IsActive()) continue;
    if (const Ref<SceneObject> darkPanel = _clsTutorialPanels.DarkPanel) {
      darkPanel->SetActive(true);
      // The panel goes first and the highlighter's parent goes last, so that the panel darkens the
      // rest of the controls but not the highlighted one.
      darkPanel->SetAsFirstSibling();
    }
    if (const Ref<SceneObject> parent = highlighter->Parent()) parent->SetAsLastSibling();
  }
}

void TutorialManager::ControlsSelection(int controlId) {
  // If the scheme is not stored, the panels and marks keep showing the previous one.
  if (!StoreControlScheme(controlId)) return;
  UpdateControlPanels(controlId);
  UpdateControlSelected(controlId);
  UpdateControlSelectedCS(controlId);
}

void TutorialManager::ConfirmSelection() {
  UpdateControlPanels(SelectedScheme());
  if (const Ref<SceneObject> pad = _clsControlSettings.TouchpadControls.PnlNormal) {
    for (const Ref<AnimationSequence>& animation : pad->GetComponents<AnimationSequence>()) animation->Play();
  }
}

void TutorialManager::ToggleAllControlsUI(bool on) {
  ToggleControlsUI(on);
  ToggleRotationControlsUI(on);
  ToggleThrottleControlsUI(on);
}

void TutorialManager::ToggleAllControlsTutorialUI(bool on) {
  ToggleControlsTutorialPnlUI(on);
  ToggleThrottleHighlighterUI(on);
}

void TutorialManager::ToggleAllInputUI(bool on) {
  ToggleAllControlsUI(on);
  SetAllShown(_btnsUI, on);
}

void TutorialManager::DisableAllInputUiAndTutorialUi() {
  ToggleAllInputUI(false);
  ToggleAllControlsTutorialUI(false);
}

// Hides the panels shared between steps. Objects listed in a step itself are hidden by
// HideTutorialStep, which is why TutorialSkipped calls both.
void TutorialManager::HideAllTutorialPnls() {
  SetShown(_clsTutorialPanels.DarkPanel, false);
  SetShown(_clsTutorialPanels.EnemySpawner, false);
  SetShown(_clsTutorialPanels.ControlSelectionPanel, false);
}

void TutorialManager::TutorialPanelDisplayed() {
  // Two seconds after this call the sliders receive the stored sensitivity.
  CallLater(kControlChoiceDelay, {this, &TutorialManager::OpenControlSelectionPanel});
}

// The scene's data shows the panel itself.
void TutorialManager::OpenControlSelectionPanel() { SetSensitivity(); }

// The scene's operations

void TutorialManager::ActivateEnemyBulletShooterJet() {
  // This and the next four operations each pair one jet with its own spawn point. The points come
  // from the player's handler, which must exist by then.
  ActivateEnemyJet(_clsEnemyJets.BulletShooterJet,
                   PlayerHandler::Instance->Scripts.PlayerSpawnPointsForEnemy->_enemyBulletShooterSpawnPoint);
}

void TutorialManager::ActivateDummyEnemyBulletShooterJet() {
  ActivateEnemyJet(
      _clsEnemyJets.DummyBulletShooterJet,
      PlayerHandler::Instance->Scripts.PlayerSpawnPointsForEnemy->DummyEnemyBulletShooterSpawnPoint);
}

void TutorialManager::ActivateEnemyMissileShooterJet() {
  ActivateEnemyJet(
      _clsEnemyJets.MissileShooterJet,
      PlayerHandler::Instance->Scripts.PlayerSpawnPointsForEnemy->_enemyMissileShooterSpawnPoint);
}

void TutorialManager::ActivateDummyEnemyMissileShooterJet() {
  ActivateEnemyJet(
      _clsEnemyJets.DummyMissileShooterJet,
      PlayerHandler::Instance->Scripts.PlayerSpawnPointsForEnemy->DummyEnemyMissileShooterSpawnPoint);
}

void TutorialManager::ActivateLastEnemyJet() {
  ActivateEnemyJet(_clsEnemyJets.LastJet,
                   PlayerHandler::Instance->Scripts.PlayerSpawnPointsForEnemy->LastEnemyJetSpawnPoint);
}

void TutorialManager::ActivateEnemyJet(Ref<SceneObject> jet, Ref<SceneObject> spawnPoint) const {
  if (Temp::IsLevelEnded || !jet || !spawnPoint) return;
  // The jet is placed before it is switched on, so it does not appear at its old position first. A
  // jet that is already active is just moved.
  jet->SetPosition(spawnPoint->Position());
  jet->SetRotation(spawnPoint->Rotation());
  if (!jet->IsActive()) jet->SetActive(true);
}

// A disarmed enemy stays in the air as a target that does no harm.
void TutorialManager::DeactivateEnemyJet(Ref<SceneObject> jet) const {
  if (Temp::IsLevelEnded || !jet) return;
  // ActivateEnemyJet does not switch these parts back on, so placing the same jet again does not
  // arm it.
  Disable<AIFighterAimSystem>(*jet);
  Disable<AIFighterMachineGunSystem>(*jet);
  Disable<AIFighterMissileSystem>(*jet);
  Disable<AIFighterSensorSystem>(*jet);
}

void TutorialManager::ResetPlayer() { PlayerHandler::Instance->ResetFnc(); }
void TutorialManager::PausePlayer() { PlayerHandler::Instance->DisablePlayer(); }
void TutorialManager::ResumePlayer() { PlayerHandler::Instance->EnablePlayer(); }

void TutorialManager::SetRotationInputStepStartedState(bool started) {
  Is::TutorialRotationInputStepStarted = started;
}

void TutorialManager::SetRotationInputStepCompletedState(bool completed) {
  Is::TutorialRotationInputStepCompleted = completed;
}

void TutorialManager::ActivateLevels(bool on) {
  SetShown(_levelGosHolder, on);
  SetAllShown(_levelGos, on);
}

// Applies at once, without the gradual change that a step can ask for.
void TutorialManager::SetTimeScaleTo(float timeScale) { Time::SetScale(timeScale); }

void TutorialManager::TutorialPlayed() {
  if (Is::DebugBuild()) StaticMethods::DebugLog("Tutorial.TutorialPlayed()", "");
  CallLater(kSuccessSoundDelay, {this, [] { playSuccessSfx(); }});
  // Stored now and not after the delayed sound, so that leaving within that half second still
  // counts as played.
  Prefs::SetBool(PrefKeys::TutorialPlayed, true);
}

void TutorialManager::TutorialFailed() {
  if (Is::DebugBuild()) StaticMethods::DebugLog("Tutorial.TutorialFailed()", "");
}

void TutorialManager::PlayAudioSfx(Ref<SO_AudioClips> clips) { AudioManager::Instance()->PlaySfx(clips); }

void TutorialManager::DestroyTweenEngine() { KillAllTweens(); }

void TutorialManager::ShowInterstitialAd() {
  if (Remote().showAdsInTutorialMode) SO_Ads::Instance()->Interstitial->TryToShowAd();
}

// Leaving

void TutorialManager::OnClickedHomeBtn() {
  // A pause or a step may have changed the time scale, and the scene loaded next should not begin
  // with it.
  Time::SetScale(1);
  if (SoundManager::instance) {
    // The button's sound is started before the listener is paused. Without a sound manager both
    // are left out.
    PlayButtonSound();
    AudioListener::SetPaused(true);
  }
  if (SceneLoader::Instance) SceneLoader::Instance->LoadScene(Temp::GetHangarSceneIndex(), kLoadHangar);
  // Going home counts as having played the tutorial, even though the event logged is a skip.
  Prefs::SetBool(PrefKeys::TutorialPlayed, true);
  Analytics::LogEvent("Tutorial_Skipped");
}

// Unlike the home and next buttons, this does not mark the tutorial as played.
void TutorialManager::OnClickedRestartBtn() {
  Time::SetScale(1);
  AudioListener::SetPaused(true);
  if (SceneLoader::Instance) SceneLoader::Instance->RestartScene(kLoadMission);
  Analytics::LogEvent("Tutorial_Restarted");
}

void TutorialManager::OnClickNext() {
  Time::SetScale(1);
  AudioListener::SetPaused(true);
  if (SceneLoader::Instance) {
    // A remote setting decides whether the player goes straight on to the campaign or back to the
    // hangar.
    if (Remote().CanGotoGameplayFromTutorial) {
      SceneLoader::Instance->LoadScene(SO_Scenes::Instance()->GameplayCampaign->BuildIndex(), kLoadMission);
    } else {
      SceneLoader::Instance->LoadScene(Temp::GetHangarSceneIndex(), kLoadHangar);
    }
  }
  Prefs::SetBool(PrefKeys::TutorialPlayed, true);
}

// Skipping by a rewarded ad

void TutorialManager::WatchAdToSkipTutorial() {
  // Until the ads manager is ready, pressing the button has no effect.
  if (!IsReady(SO_AdsManager::Instance())) return;
  // The tutorial is not skipped here but through the callback handed over. OnDestroy unregisters
  // the callbacks, so an ad that finishes later does not call a manager that is gone.
  SO_Ads::Instance()->Rewarded->TryToShowAd("SkipTutorial", {this, &TutorialManager::SkipTutorial}, {});
}

void TutorialManager::SkipTutorial() {
  Temp::IsTutorialSkippedViaAd = true;
  // The steps are closed before success is reported, so no tutorial panel stays over what follows.
  TutorialSkipped();
  _clsScripts.MissionManager->MissileSuccess();
}

void TutorialManager::TutorialSkipped() {
  Analytics::LogEvent("Tutorial_SkippedViaAd");
  // Stopped first, because a step still waiting out its delay would otherwise appear after the
  // panels have been hidden.
  m_StepRoutine.Stop();
  HideTutorialStep(_tutorialStepIndex);
  HideAllTutorialPnls();
  EndTutorial();
}

void TutorialUIHandler::Describe(TypeInfo<TutorialUIHandler>& type) {
  type.Operation("NextTutorialStep", &TutorialUIHandler::NextTutorialStep);
}

void TutorialUIHandler::NextTutorialStep() {
  // Reaches the manager through the shared instance, so the UI needs no reference to it. Without a
  // manager the call does nothing.
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instance) tutorial->TryToShowNextTutorialStep();
}

}  // namespace zelmar
