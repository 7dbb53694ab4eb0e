#pragma once

#include <string>

#include "engine/core/RunWide.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

class SO_InterstitialAd;

class Canvas;
class CanvasGroup;
class MenuManager;
class SO_Event;

/// Leads a new player through the hangar to a first jet and into the training flight, one step at a time.
/// A step begins by raising `ToProcess` and ends when its control reports the step's own event.
class UiTutorialAirplaneSelection : public Component {
 public:
  struct ClsUi {
    static void Describe(TypeInfo<ClsUi>& type);

    Ref<zelmar::Canvas> Canvas;
    /// One for each card that the steps show.
    List<Ref<CanvasGroup>> CgSteps;
  };

  struct ClsTutorialSteps {
    static void Describe(TypeInfo<ClsTutorialSteps>& type);

    std::string Name;
    /// An off step is passed over without being begun.
    bool IsOn = true;
    bool IsHideOldStep = true;
    bool IsCompleted = false;
    /// The event that completes the step.
    Ref<SO_Event> SoEvent;
    Event<> ToProcess, OnComplete;
  };

  static void Describe(TypeInfo<UiTutorialAirplaneSelection>& type);

  void StartTutorial();
  void HideAllSteps();
  void PerformNextStep();
  /// Ends the present step if `soEvent` is its own; any other event is ignored.
  void CurrentStepCompleted(Ref<SO_Event> soEvent);
  void AllStepsEnded();
  void ShowCanvas(bool isOn);
  void ShowStep(Ref<CanvasGroup> step);
  void HideStepCg(Ref<CanvasGroup> step);
  /// Shows that jet of the hangar, which the training flight then takes.
  void SelectJet(int jetIndex);
  void StartTutorialLevel();
  void LoadInterstitialAd_TutorialJetSelection();
  static void LoadBannerLargeLoadingAd();
  int CurrentStepIndex() const { return _currentStepIndex; }

  /// The guided selection has begun once in this run.
  static inline RunWide<bool> _isTutorialAttempted;

  /// The remote values as they stand, and the interstitial that may open the guide.
  DB_Firebase::ClsData _fbData() const;
  Ref<SO_InterstitialAd> _soInterstitialAd_TutorialStart() const;

  Event<> _onTutorialPlaneSelectionEnabled, _onTutorialPlaneSelectionDisabled, _onAllStepsEnd;
  ClsUi _ui;
  List<ClsTutorialSteps> _steps;

 private:
  void OnStart() override;

  Ref<CanvasGroup> _cgCurrentStep;
  int _currentStepIndex = 0;
  /// The present step is held back until the settings close.
  Ref<MenuManager> _menuManager;
};

}  // namespace zelmar
