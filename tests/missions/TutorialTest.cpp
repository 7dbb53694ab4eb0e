/*
 * Drives `TutorialManager` through a small scripted scene and checks which cards and panels show,
 * which step is current and how fast time runs. The fixture builds the scene and keeps the
 * manager; each test then calls the manager as the game's buttons would and lets time pass with
 * `RunSeconds`. Preferences, the time scale and the static flags in `Temp` and `Is` are shared
 * state that the manager reads or writes outside its own object.
 */
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "missions/tutorial/TutorialManager.h"
#include "support/JetTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

/// A training flight of four steps: an off step that would wait half a minute, a step that moves on by
/// itself and slows time down, a step that waits to be moved on, and a last one.
class Tutorial : public JetTest {
 protected:
  void SetUp() override {
    // No jet of the training table, so that the player's stays as it is.
    Prefs::SetInt("FighterSelectedType", 99);
    // Times count from `StartTutorial`: the off step costs nothing, B is due after 1 second and
    // passes at once, C is due 2 seconds later, at about 3, and D half a second after C is moved
    // on. The run times in the tests lean on these numbers, so a changed delay means changing them
    // too.
    TakeOff({}, R"(
      object "MissionManager" { MissionManager { sentenceArray = { "" }, figherAnimator = "Show" } },
      object "Show" { Animator { states = { { "Idle" } } } },
      object "Mission Name" { Text {} },
      object "Cards" {
        object "Card B" { active = false }, object "Card C" { active = false }, object "Card D" { active = false },
        object "Joystick Panel" {}, object "Pad Panel" {}, object "Tilt Panel" {},
      },
      object "Game" {
        TutorialManager {
          generalMissiles = require("kit/weapons/catalogue").templates "Short",
          specialMissiles = require("kit/weapons/catalogue").templates "Long",
          _superMissiles = require("kit/weapons/catalogue").templates "Super", missionName = "/Mission Name",
          _clsScripts = { MissionManager = "/MissionManager", FighterSwitcher = "/Fighter",
                          FighterHardwareInputSystem = "/Fighter", FighterCenterControlSystem = "/Fighter",
                          FighterMissileSystem = "/Fighter" },
          _clsControlSettings = {
            JoystickControls = { PnlNormal = "Joystick Panel" }, TouchpadControls = { PnlNormal = "Pad Panel" },
            GyroControls = { PnlNormal = "Tilt Panel" },
          },
          _tutorialSteps = {
            { Name = "Off", IsOn = false, DelayBeforeDisplay = 30 },
            { Name = "B", DelayBeforeDisplay = 1, IsAutoShowNextStep = true, LerpTimeScale = false,
              TargetTimeScale = 0.5, GosRelevantToCurrentStep = { "Card B" } },
            { Name = "C", DelayBeforeDisplay = 2, TargetTimeScale = 0.5, GosRelevantToCurrentStep = { "Card C" } },
            { Name = "D", DelayBeforeDisplay = 0.5, TargetTimeScale = 0.5, GosRelevantToCurrentStep = { "Card D" } },
          },
        },
      },
    )",
            "Tutorial");
    // The manager comes into being with the scene, so its instance can be read only after
    // `TakeOff`.
    tutorial = TutorialManager::Instance;
  }

  // `FindObject` gives null for an inactive object, which is what hiding a card does. A misspelt
  // name gives null as well and would pass for a hidden card.
  bool Shown(const char* card) const { return FindObject(card) != nullptr; }

  Ref<TutorialManager> tutorial;
};

TEST_F(Tutorial, StepsWaitInRealTimeAndForThePauseAndMoveOnOnlyOnceShown) {
  tutorial->StartTutorial();
  RunSeconds(0.9f);
  EXPECT_EQ(tutorial->CurrentStepIndex(), 1) << "the off step waited";
  EXPECT_FALSE(Shown("Card B"));
  RunSeconds(0.2f);
  // B moves on by itself, so its card goes as soon as it came, and C begins its own wait.
  EXPECT_EQ(tutorial->CurrentStepIndex(), 2);
  EXPECT_EQ(Time::Scale(), 0.5f);

  tutorial->TryToShowNextTutorialStep();
  EXPECT_EQ(tutorial->CurrentStepIndex(), 2) << "a step still to be shown was skipped";
  StaticMethods::PauseGame(true);
  // C's 2 seconds run out within these 3 seconds of pause. The two frames after `ResumeGame` are
  // far too short for a fresh wait, so C showing there proves that the wait ran on and only the
  // display was held back.
  RunSeconds(3);
  EXPECT_FALSE(Shown("Card C")) << "a step showed during the pause";
  StaticMethods::ResumeGame();
  RunFrames(2);
  EXPECT_TRUE(Shown("Card C"));

  tutorial->TryToShowNextTutorialStep();
  EXPECT_FALSE(Shown("Card C"));
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Card D"));
  // Moving on from the last step ends the tutorial, which must also undo the slowed time.
  tutorial->TryToShowNextTutorialStep();
  EXPECT_TRUE(tutorial->IsTutorialEnded());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorial, AfterTheMissionHasEndedStepsOnlyHide) {
  tutorial->StartTutorial();
  RunSeconds(3.3f);
  ASSERT_TRUE(Shown("Card C"));
  Temp::IsLevelEnded = true;
  // The card goes, but the index stays at 2, so D never begins its wait; `EndTutorial` is likewise
  // without effect once the level has ended.
  tutorial->TryToShowNextTutorialStep();
  EXPECT_FALSE(Shown("Card C"));
  EXPECT_EQ(tutorial->CurrentStepIndex(), 2);
  tutorial->EndTutorial();
  EXPECT_FALSE(tutorial->IsTutorialEnded());
}

TEST_F(Tutorial, EachSchemeShowsOnlyItsOwnPanelsAndGatesOutliveTheScene) {
  LoggedEvents events;
  // There is no scheme 5: the call must neither log a choice nor store one.
  tutorial->ControlsSelection(5);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(Prefs::GetInt("SelectedControls"), 1) << "the touch pad is the scheme until one is chosen";

  tutorial->ControlsSelection(0);
  EXPECT_THAT(events.Take(), testing::ElementsAre("SelectedControls_Joystick"));
  EXPECT_TRUE(Shown("Joystick Panel"));
  EXPECT_FALSE(Shown("Pad Panel") || Shown("Tilt Panel"));
  tutorial->ToggleControlsUI(false);
  EXPECT_FALSE(Shown("Joystick Panel"));

  TutorialManager::SetRotationInputStepStartedState(true);
  TutorialManager::SetRotationInputStepCompletedState(true);
  // The empty scene replaces the one that holds the manager, so the two gates can survive only as
  // static state.
  LoadScene("return {}");
  EXPECT_TRUE(Is::TutorialRotationInputStepStarted && Is::TutorialRotationInputStepCompleted);
}

TEST_F(Tutorial, LeavingForTheHangarCountsAsPlayedEvenAfterTheLastStep) {
  tutorial->StartTutorial();
  RunSeconds(4);
  tutorial->TryToShowNextTutorialStep();
  // Cleared just before leaving, so that the true read below can come only from `QuitToMainMenu`.
  Prefs::SetBool("TutorialPlayed", false);
  LoggedEvents events;
  tutorial->QuitToMainMenu();
  EXPECT_TRUE(Prefs::GetBool("TutorialPlayed"));
  tutorial->RestartLevel();
  EXPECT_THAT(events.Take(), testing::ElementsAre("Tutorial_Skipped", "Tutorial_Restarted"));
}

}  // namespace
}  // namespace zelmar
