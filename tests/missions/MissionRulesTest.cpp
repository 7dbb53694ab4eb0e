/*
 * Tests rules that decide how a mission proceeds: the rank for a score, eased changes of the time
 * scale, the wait for a side's spawners and the permission for an ad. Ranks and ads are checked
 * from tables of independent cases. The spawner steps instead share one `GameManager` whose flags
 * carry over, so their order is part of the test.
 */
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Temp.h"
#include "missions/SpawnerLinks.h"
#include "missions/managers/GameManager.h"
#include "missions/managers/TimeEasing.h"
#include "progress/ranks/RankBands.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using MissionRules = EngineTest;

// A threshold belongs to the rank it opens: 500 gives rank 2 and 499 still gives rank 1. For the
// first rank the second check asks for -1, which must give 0.
TEST_F(MissionRules, RanksBeginAtTheirThresholds) {
  const int thresholds[] = {0, 500, 1250, 2750, 5750, 11750, 23750, 47750, 95750, 191750};
  for (int rank = 1; rank <= kBadgeCount; ++rank) {
    EXPECT_EQ(RankOf(thresholds[rank - 1], kBadgeCount), rank);
    EXPECT_EQ(RankOf(thresholds[rank - 1] - 1, kBadgeCount), rank - 1);
  }
  // A score far above the last threshold stays at the top rank.
  EXPECT_EQ(RankOf(2'000'000'000, kBadgeCount), 10);
}

TEST_F(MissionRules, EasedTimeRespectsAPauseAndEndsOnItsTarget) {
  RunFrames();
  Scheduler::Start(LerpTimeSlow(0.3f, 1));
  RunSeconds(0.5f);
  // The pause falls in the middle of an easing of one second. While it lasts, the easing must not
  // write a scale of its own, or the game would creep on; after the resume it finishes exactly on
  // 0.3.
  StaticMethods::PauseGame(true);
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 0);
  StaticMethods::ResumeGame();
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 0.3f);

  Scheduler::Start(LerpTimeSlow(1, 0.2f));
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 1);
  // A dip returns by itself: the scale is low after 0.8 s and back at 1 later without another
  // call.
  Scheduler::Start(DipTime(0.2f, 0.5f));
  RunSeconds(0.8f);
  EXPECT_LT(Time::Scale(), 0.5f);
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 1);
}

// A side's values wait until each of its spawners has launched a fighter; once both sides have been complete,
// a spawner whose fighter is gone holds nothing up.
TEST_F(MissionRules, ASidesFightersWaitForAllItsSpawnersUntilBothSidesHaveBeenComplete) {
  // The objects are inactive, so their components serve only as data and launch nothing
  // themselves. The test reaches them by child index, so their order here matters.
  LoadScene(R"(return object "Holder" {
    object "Game" { active = false, GameManager {} },
    object "Jet" { active = false, AIFighterFlightSystem {} },
    object "First" { active = false, AIFighterSpawner {} },
    object "Second" { active = false, AIFighterSpawner {} },
  })");
  const Ref<SceneObject> holder = FindObject("Holder");
  GameManager& game = *holder->Child(0)->GetComponent<GameManager>();
  SceneObject& jet = *holder->Child(1);
  const std::vector<Ref<SceneObject>> spawners{holder->Child(2), holder->Child(3)};

  // Each row starts from the flags the previous one left. The third fails its check, yet the enemy
  // side stays marked as done.
  const struct {
    std::vector<bool> launched;
    bool isEnemy, passes, enemyDone, allyDone;
  } steps[] = {
      {{true, false}, true, false, false, false},  // one spawner still to launch holds its side back
      {{}, true, true, true, false},               // a side without spawners is complete
      {{false}, true, false, true, false},         // checked again while the other side is not
      {{true, false}, false, false, true, false},
      {{true, true}, false, true, true, true},   // both sides have been complete
      {{false, false}, true, true, true, true},  // and nothing is checked any more
      {{false}, false, true, true, true},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& step = steps[i];
    // The length of `launched` sets how many spawners the side has, and its values tell which of
    // them hold the jet.
    const List<Ref<AIFighterSpawner>> side = LinkSpawners(spawners, step.launched, jet);
    EXPECT_EQ(game.SpawnerNullChecks(side, step.isEnemy), step.passes) << i;
    EXPECT_EQ(game.isEnemySpawnerDoneSpawning, step.enemyDone) << i;
    EXPECT_EQ(game.isAllySpawnerDoneSpawning, step.allyDone) << i;
  }
}

// In mode 0 a gap of 3 allows index 2 but refuses 3 and 6, a gap of 0 allows index 7, and -1
// refuses index 1. At index 0 the result follows `afterFirstLevel`. Mode 1 allows the ad even with
// -1.
TEST_F(MissionRules, TheGapAllowsAnAdOnlyAfterTheLevelsBelowIt) {
  const struct {
    int mode, index, gap;
    bool afterFirstLevel, allowed;
  } cases[] = {
      {0, 0, 3, true, true},  {0, 0, 0, false, false}, {0, 7, 0, false, true},  {0, 2, 3, true, true},
      {0, 3, 3, true, false}, {0, 6, 3, true, false},  {0, 1, -1, true, false}, {1, 0, -1, false, true},
  };
  for (const auto& c : cases) {
    Temp::SelectedModeIndex = c.mode;
    Temp::SelectedLevelIndex = c.index;
    DB_Firebase::Instance()->Data.ShowAdAfterLvlGapOF = c.gap;
    DB_Firebase::Instance()->Data.ShowAdAfterLvl1IsON = c.afterFirstLevel;
    EXPECT_EQ(GameManager::IsInterstitialAdAllowed(), c.allowed) << c.mode << ' ' << c.index << ' ' << c.gap;
  }
}

}  // namespace
}  // namespace zelmar
