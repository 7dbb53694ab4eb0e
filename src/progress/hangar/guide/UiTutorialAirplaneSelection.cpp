/*
 * Runs the guided jet selection as a list of steps walked by _currentStepIndex. OnStart decides
 * whether the guide is due; PerformNextStep then raises the present step's ToProcess and returns.
 * Nothing moves on until CurrentStepCompleted receives that step's own event, raises OnComplete,
 * advances the index and calls PerformNextStep again. When the index passes the last step,
 * AllStepsEnded raises the closing event. Showing cards, choosing a jet and starting the flight
 * are separate operations that the steps' events can be wired to.
 */
#include "progress/hangar/guide/UiTutorialAirplaneSelection.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "platform/Log.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_InterstitialAd.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

// Gives a reference to the live values, so each call reads them afresh; _fbData returns a copy
// instead.
const DB_Firebase::ClsData& Remote() { return DB_Firebase::Instance()->Data; }

Ref<SO_InterstitialAd> TutorialStartAd() { return SO_Ads::Instance()->Interstitial_TutorialStart; }

}  // namespace

void UiTutorialAirplaneSelection::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("Canvas", &ClsUi::Canvas).Field("CgSteps", &ClsUi::CgSteps);
}

void UiTutorialAirplaneSelection::ClsTutorialSteps::Describe(TypeInfo<ClsTutorialSteps>& type) {
  using Self = ClsTutorialSteps;
  type.Field("Name", &Self::Name)
      .Field("IsOn", &Self::IsOn)
      .Field("IsHideOldStep", &Self::IsHideOldStep)
      .Field("IsCompleted", &Self::IsCompleted)
      .Field("SoEvent", &Self::SoEvent)
      .Field("ToProcess", &Self::ToProcess)
      .Field("OnComplete", &Self::OnComplete);
}

DB_Firebase::ClsData UiTutorialAirplaneSelection::_fbData() const { return Remote(); }

Ref<SO_InterstitialAd> UiTutorialAirplaneSelection::_soInterstitialAd_TutorialStart() const {
  return TutorialStartAd();
}

void UiTutorialAirplaneSelection::Describe(TypeInfo<UiTutorialAirplaneSelection>& type) {
  using Self = UiTutorialAirplaneSelection;
  type.Field("_onTutorialPlaneSelectionEnabled", &Self::_onTutorialPlaneSelectionEnabled)
      .Field("_onTutorialPlaneSelectionDisabled", &Self::_onTutorialPlaneSelectionDisabled)
      .Field("_onAllStepsEnd", &Self::_onAllStepsEnd)
      .Field("_ui", &Self::_ui)
      .Field("_steps", &Self::_steps)
      .Field("_cgCurrentStep", &Self::_cgCurrentStep)
      .Field("_menuManager", &Self::_menuManager)
      .ReadOnly("_currentStepIndex", &Self::CurrentStepIndex)
      .ReadOnly("_fbData", &Self::_fbData)
      .ReadOnly("_soInterstitialAd_TutorialStart", &Self::_soInterstitialAd_TutorialStart)
      .Operation("StartTutorial", &Self::StartTutorial)
      .Operation("HideAllSteps", &Self::HideAllSteps)
      .Operation("PerformNextStep", &Self::PerformNextStep)
      .Operation("CurrentStepCompleted", &Self::CurrentStepCompleted)
      .Operation("AllStepsEnded", &Self::AllStepsEnded)
      .Operation("ShowCanvas", &Self::ShowCanvas)
      .Operation("ShowStep", &Self::ShowStep)
      .Operation("HideStepCg", &Self::HideStepCg)
      .Operation("SelectJet", &Self::SelectJet)
      .Operation("StartTutorialLevel", &Self::StartTutorialLevel)
      .Operation("LoadInterstitialAd_TutorialJetSelection", &Self::LoadInterstitialAd_TutorialJetSelection)
      .Operation("LoadBannerLargeLoadingAd", &Self::LoadBannerLargeLoadingAd);
}

void UiTutorialAirplaneSelection::OnStart() {
  // Cleared before the decision, so the flag is false when the guide is not started; StartTutorial
  // sets it again.
  Temp::IsJetSelectionSceneTutorialOn = false;
  const bool due = Is::TutorialNotPlayedAndSelectJetForTutorial();
  // A guide that is due normally starts once per run. If it was already attempted, it starts again
  // only when IsMustPassTutorial is set; otherwise the disabled event is raised.
  if (due && (Remote().IsMustPassTutorial || !_isTutorialAttempted)) {
    _isTutorialAttempted = true;
    _onTutorialPlaneSelectionEnabled.Invoke();
    StartTutorial();
  } else {
    _onTutorialPlaneSelectionDisabled.Invoke();
  }
}

void UiTutorialAirplaneSelection::StartTutorial() {
  Temp::IsJetSelectionSceneTutorialOn = true;
  // All cards are hidden before the first step begins, because a step may show its own card at
  // once.
  HideAllSteps();
  PerformNextStep();
}

void UiTutorialAirplaneSelection::HideAllSteps() {
  for (const Ref<CanvasGroup>& step : _ui.CgSteps) StaticMethods::HideCanvasGroup(step);
}

void UiTutorialAirplaneSelection::PerformNextStep() {
  // Also covers an empty list, which ends the guide straight away.
  if (_currentStepIndex >= _steps.Count()) return AllStepsEnded();
  const ClsTutorialSteps& step = _steps[_currentStepIndex];
  // Passing the step's own event makes the check in CurrentStepCompleted succeed, so an off step
  // is still marked completed and raises OnComplete, but never ToProcess. If step 1 of 0 to 2 is
  // off, finishing step 0 leads directly to step 2.
  if (!step.IsOn) return CurrentStepCompleted(step.SoEvent);
  step.ToProcess.Invoke();
}

void UiTutorialAirplaneSelection::CurrentStepCompleted(Ref<SO_Event> soEvent) {
  // After the last step the index equals the count, so an event that arrives late is dropped here.
  if (!_steps.HasIndex(_currentStepIndex)) return;
  ClsTutorialSteps& step = _steps[_currentStepIndex];
  if (step.SoEvent != soEvent) return;
  step.IsCompleted = true;
  step.OnComplete.Invoke();
  // Moves on after OnComplete, so its listeners still see the index of the step that ended, and
  // before PerformNextStep, which would otherwise begin the same step again.
  ++_currentStepIndex;
  PerformNextStep();
}

void UiTutorialAirplaneSelection::AllStepsEnded() {
  // The log is limited to debug builds; the closing event is raised in every build.
  if (Is::DebugBuild()) {
    StaticMethods::DebugLog(
        fmt::format(
            "UiTutorialAirplaneSelection.AllStepsEnded(). All steps completed. _currentStepIndex:  {}",
            _currentStepIndex),
        "");
  }
  _onAllStepsEnd.Invoke();
}

void UiTutorialAirplaneSelection::ShowCanvas(bool isOn) { _ui.Canvas->SetEnabled(isOn); }

void UiTutorialAirplaneSelection::ShowStep(Ref<CanvasGroup> step) {
  // An empty step clears the current card and shows nothing. The card shown before is not hidden
  // here.
  _cgCurrentStep = step;
  if (step) StaticMethods::ShowCanvasGroup(step);
}

void UiTutorialAirplaneSelection::HideStepCg(Ref<CanvasGroup> step) {
  if (_cgCurrentStep) StaticMethods::HideCanvasGroup(step);
}

void UiTutorialAirplaneSelection::SelectJet(int jetIndex) {
  // Falls back to the shared menu when the field was not set in the scene, and keeps it for later
  // calls.
  if (!_menuManager) _menuManager = MenuManager::instance;
  _menuManager->JetHandlers(jetIndex);
}

void UiTutorialAirplaneSelection::StartTutorialLevel() {
  // No callback is passed to the ad, so loading the training scene does not depend on whether an
  // ad was shown.
  if (Remote().IsSelectJetForTutorial) TutorialStartAd()->TryToShowAd();
  SceneLoader::Instance->LoadScene(SO_Scenes::Instance()->Tutorial->BuildIndex(), kLoadMission);
}

void UiTutorialAirplaneSelection::LoadInterstitialAd_TutorialJetSelection() {
  const bool due = Is::TutorialNotPlayedAndSelectJetForTutorial();
  const bool mustPass = Remote().IsMustPassTutorial;
  LogInfo("{} | {} | {}", due, mustPass, !_isTutorialAttempted && !mustPass);
  // Requests the ad ahead of StartTutorialLevel, and only while the guided selection is due.
  if (due) TutorialStartAd()->TryToLoadAd();
}

void UiTutorialAirplaneSelection::LoadBannerLargeLoadingAd() {
  Is::TutorialNotPlayedAndSelectJetForTutorial();
}

}  // namespace zelmar
