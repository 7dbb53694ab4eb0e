/*
 * Tests how a level reacts when its targets fall: a sequencer that counts them down and then shows
 * what follows, watchers that fire a wired event, and groups switched on after a delay. The scenes
 * are small script texts whose objects act as lamps, and a test reads the result from whether a
 * lamp is active.
 */
#include "framework/calls/StaticMethods.h"
#include "missions/levels/LevelHandler.h"
#include "missions/objectives/SpawnSequencer.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

class Objectives : public EngineTest {
 protected:
  // False for an object that is switched off as well as for one that is destroyed.
  static bool Showing(const char* name) { return bool(FindObject(name)); }

  // "Next" is active in the text, so the sequencer itself has to hide it at the start. `fields` is
  // spliced into the component's table for additional settings.
  Ref<SpawnSequencer> LoadSequence(const std::string& fields) {
    LoadScene(R"(return object "Level" {
      SpawnSequencer { childs = { "A", "B" }, _remoteConfigTargets = { "Extra" }, toSpawn = { "Next" }, )" +
              fields + R"( },
      object "A" {}, object "B" {}, object "Extra" { active = false }, object "Next" {},
      object "Fort" { BoxCollider {} },
    })");
    return Find<SpawnSequencer>("Level");
  }
};

TEST_F(Objectives, WhatFollowsComesWithTheLastCountedTarget) {
  for (const bool showAll : {false, true}) {
    DB_Firebase::Instance()->Data.IsShowAllLevelEnemies = showAll;
    const Ref<SpawnSequencer> sequencer = LoadSequence("");
    EXPECT_EQ(Showing("Extra"), showAll);
    // "A" and "B" count by default; showing all enemies adds "Extra", so "Next" then takes three
    // reports instead of two.
    for (int left = showAll ? 3 : 2; left > 0; --left) {
      EXPECT_FALSE(Showing("Next"));
      sequencer->TargetDestroyed();
    }
    EXPECT_TRUE(Showing("Next"));
  }
}

TEST_F(Objectives, AProtectedTargetIsExposedAndMustFallBeforeWhatFollows) {
  const Ref<SpawnSequencer> sequencer = LoadSequence(R"(Parent = { "Fort" }, changeParentTag = true)");
  const Ref<SceneObject> fort = FindObject("Fort");
  EXPECT_FALSE(fort->GetComponent("BoxCollider")->IsEnabled());
  // Two reports use up "A" and "B". That gives the fort its enemy tag and its collider, but "Next"
  // stays hidden until the fort itself is destroyed.
  sequencer->TargetDestroyed();
  sequencer->TargetDestroyed();
  RunFrames();
  EXPECT_TRUE(fort->HasTag("Enemy"));
  EXPECT_TRUE(fort->GetComponent("BoxCollider")->IsEnabled());
  EXPECT_FALSE(Showing("Next"));
  DestroyNow(fort);
  RunFrames();
  EXPECT_TRUE(Showing("Next"));
}

TEST_F(Objectives, WatchersFireOnceAndCountADestroyedUnitAsGone) {
  LoadScene(R"(return object "Level" {
    LevelSuccessTrigger { ToDestroy = { "A", "B" }, toDo = call("All Gone", "SetActive", true) },
    LevelComplete { toBeDestroyed_First = { "A", "B" }, levelCompleteEvents = call("One Each", "SetActive", true) },
    LevelSuccessTrigger { toDo = call("Never", "SetActive", true) },
    object "A" {}, object "B" { tag = "Enemy" }, object "C" { tag = "Enemy" },
    object "All Gone" { active = false }, object "One Each" { active = false }, object "Never" { active = false },
  })");
  DestroyNow(FindObject("A"));
  RunFrames();
  EXPECT_FALSE(Showing("All Gone") || Showing("One Each"));
  // Switched off, not destroyed: a watcher counts both as gone, so this completes the pair.
  FindObject("B")->SetActive(false);
  RunFrames();
  for (const char* lamp : {"All Gone", "One Each"}) {
    ASSERT_TRUE(Showing(lamp));
    // The lamps are put out again so that a second firing would show. The trigger without targets
    // must not fire either, although nothing is left for it to wait for.
    FindObject(lamp)->SetActive(false);
  }
  RunFrames(3);
  EXPECT_FALSE(Showing("All Gone") || Showing("One Each") || Showing("Never"));
}

TEST_F(Objectives, ALevelsDelayedGroupComesDuringAPauseAndSurvivesItsScene) {
  LoadScene(R"(return object "Level" {
    LevelHandler { _gosGroupToHandleOnEnableWithDelay = { { { { "Now", true } } }, { { { "Later", true } }, 2 } } },
    object "Now" { active = false }, object "Later" { active = false },
  })");
  // The game clock stands still from here on, so the group's delay of 2 s has to run on real time:
  // hidden after 1.9 s, shown after 2.1 s.
  StaticMethods::PauseGame(true);
  Find<LevelHandler>("Level")->FncEnable(-1);
  EXPECT_TRUE(Showing("Now"));
  RunSeconds(1.9f);
  EXPECT_FALSE(Showing("Later"));
  RunSeconds(0.2f);
  EXPECT_TRUE(Showing("Later"));

  // Starts the delay again and leaves the scene before it is over. The 3 s afterwards run past its
  // end, when the objects it would switch on are gone.
  Find<LevelHandler>("Level")->FncEnable(1);
  LoadScene("return {}");
  RunSeconds(3);
}

}  // namespace
}  // namespace zelmar
