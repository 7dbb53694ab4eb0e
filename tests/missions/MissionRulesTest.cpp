#include "engine/routines/Scheduler.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Temp.h"
#include "missions/managers/GameManager.h"
#include "missions/managers/TimeEasing.h"
#include "progress/ranks/RankBands.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using MissionRules = EngineTest;

TEST_F(MissionRules, RanksBeginAtTheirThresholds) {
  const int thresholds[] = {0, 500, 1250, 2750, 5750, 11750, 23750, 47750, 95750, 191750};
  for (int rank = 1; rank <= kBadgeCount; ++rank) {
    EXPECT_EQ(RankOf(thresholds[rank - 1], kBadgeCount), rank);
    EXPECT_EQ(RankOf(thresholds[rank - 1] - 1, kBadgeCount), rank - 1);
  }
  EXPECT_EQ(RankOf(2'000'000'000, kBadgeCount), 10);
}

TEST_F(MissionRules, EasedTimeRespectsAPauseAndEndsOnItsTarget) {
  RunFrames();
  Scheduler::Start(LerpTimeSlow(0.3f, 1));
  RunSeconds(0.5f);
  StaticMethods::PauseGame(true);
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 0);
  StaticMethods::ResumeGame();
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 0.3f);

  Scheduler::Start(LerpTimeSlow(1, 0.2f));
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 1);
  Scheduler::Start(DipTime(0.2f, 0.5f));
  RunSeconds(0.8f);
  EXPECT_LT(Time::Scale(), 0.5f);
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 1);
}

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
