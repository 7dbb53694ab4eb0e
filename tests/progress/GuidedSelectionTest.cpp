/*
 * Plays a three-step guide in a small scripted scene and reads its progress from marker objects
 * that the guide's callbacks switch on. The fixture writes the three event assets before a scene
 * names them; Visit() loads the scene and fetches its guide, and Complete() hands that guide an
 * event. The second test loads the scene twice per case, so a difference between the two loads
 * comes from state that outlives a scene.
 */
#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "progress/hangar/guide/UiTutorialAirplaneSelection.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

/// A guide of three steps, the second of them off, each showing its own marker as it begins.
class GuidedSelection : public EngineTest {
 protected:
  GuidedSelection() {
    WriteData("assets/test_guide", R"(return {
      SO_Event "First" {}, SO_Event "Second" {}, SO_Event "Third" {},
    })");
  }

  // All marks start inactive in each freshly loaded scene, so a mark left on by an earlier visit
  // can't count for this one.
  void Visit() {
    LoadScene(R"(
      local function show(name) return call(name, "SetActive", true) end
      return {
        object "Guide" {
          UiTutorialAirplaneSelection {
            _steps = {
              { Name = "One", SoEvent = "First", ToProcess = show "/Marks/One" },
              { Name = "Two", IsOn = false, SoEvent = "Second", ToProcess = show "/Marks/Two" },
              { Name = "Three", SoEvent = "Third", ToProcess = show "/Marks/Three" },
            },
            _onTutorialPlaneSelectionEnabled = show "/Marks/On",
            _onTutorialPlaneSelectionDisabled = show "/Marks/Off",
            _onAllStepsEnd = show "/Marks/End",
          },
        },
        object "Marks" {
          object "One" { active = false }, object "Two" { active = false }, object "Three" { active = false },
          object "On" { active = false }, object "Off" { active = false }, object "End" { active = false },
        },
      }
    )");
    guide = FindObject("Guide")->GetComponent<UiTutorialAirplaneSelection>();
  }

  static void Complete(UiTutorialAirplaneSelection& guide, const char* event) {
    guide.CurrentStepCompleted(Assets::Load<SO_Event>(event));
  }

  // The marks exist from the load on, so this tells on from off only because FindObject passes
  // over inactive objects.
  static bool Marked(const char* name) { return FindObject(std::string("/Marks/") + name) != nullptr; }

  Ref<UiTutorialAirplaneSelection> guide;
};

TEST_F(GuidedSelection, EachStepEndsOnlyOnItsOwnEventAndAnOffStepIsNeverBegun) {
  DB_Firebase::Instance()->Data.IsSelectJetForTutorial = true;
  Visit();
  EXPECT_TRUE(Marked("On") && Marked("One") && Temp::IsJetSelectionSceneTutorialOn);

  Complete(*guide, "Third");
  EXPECT_EQ(guide->CurrentStepIndex(), 0) << "another step's event counted";
  Complete(*guide, "First");
  // The index goes from 0 straight to 2, since the step at 1 is off.
  EXPECT_EQ(guide->CurrentStepIndex(), 2);
  EXPECT_TRUE(Marked("Three"));
  EXPECT_FALSE(Marked("Two"));
  EXPECT_FALSE(Marked("End"));
  Complete(*guide, "Third");
  EXPECT_TRUE(Marked("End"));
}

TEST_F(GuidedSelection, ComesOncePerRunUnlessTheTrainingIsAMust) {
  // The second row meets all three conditions and shows the guide again; each other row drops one
  // of them.
  const struct {
    bool selectJet, mustPass, firstOpen;
    bool shownOnSecondVisit;
  } cases[] = {
      {true, false, true, false},
      {true, true, true, true},
      {true, true, false, false},
      {false, true, true, false},
  };
  for (const auto& c : cases) {
    Restart();
    DB_Firebase::Instance()->Data.IsSelectJetForTutorial = c.selectJet;
    DB_Firebase::Instance()->Data.IsMustPassTutorial = c.mustPass;
    Prefs::SetBool("FirstAppOpen", true);
    // The marks are read right after the load, so the configuration and the preference must be set
    // before it.
    Visit();
    EXPECT_EQ(Marked("On"), c.selectJet) << c.selectJet << c.mustPass;
    Prefs::SetBool("FirstAppOpen", c.firstOpen);
    Visit();
    EXPECT_EQ(Marked("On"), c.shownOnSecondVisit) << c.selectJet << c.mustPass << c.firstOpen;
    EXPECT_EQ(Marked("Off"), !c.shownOnSecondVisit);
  }
}

}  // namespace
}  // namespace zelmar
