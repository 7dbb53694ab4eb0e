#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "progress/tolvane/DailyRewardItem.h"
#include "progress/tolvane/DailyRewardsWindow.h"
#include "progress/tolvane/Main.h"
#include "progress/tolvane/QuestManager.h"
#include "progress/tolvane/SignUpTime.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

// Two days of cash, each card wired to the rewards adder, and a quest that counts claims.
class DailyRewards : public EngineTest {
 protected:
  void Open(int days, std::string closing = "CloseAfterAllRewardsAreCollected") {
    const std::string cards = R"(
      local function card(day)
        return object("Day " .. day) {
          DailyRewardItem { _soItems = { { "Card Cash", 100 * day } } },
        }
      end
      local days = {}
      for day = 1, DAYS do days[day] = { Name = "CASH", count = 100 * day, day = day } end
      local cards, paths = {}, {}
      for day = 1, DAYS do cards[day], paths[day] = card(day), "Day " .. day end
    )";
    LoadScene(fmt::format("local DAYS = {}\n", days) + cards +
              fmt::format(R"(
      return object "Group" {{
        Main {{ DailyRewardsWindow = "Window", _isShowDailyRewardsForFirstTimeUser = true }},
        QuestManager {{ quests = {{ {{ index = 0, goal = "COLLECT_DAILY_REWARDS", maxValue = 2 }} }} }},
        object "Window" {{
          active = false,
          DailyRewardsWindow {{ _rewards = days, rewardItemComponents = paths, _isQuestOn = true,
                                _dailyRewardWindowCloseCondition = "{}" }},
          cards,
        }},
      }})",
                          closing));
  }

  static int Cash() { return Prefs::Store().GetInt("cash"); }
  static Ref<DailyRewardItem> Card(int day) { return Find<DailyRewardItem>(fmt::format("Day {}", day)); }
  void Advance(double hours) { platform.GetCalendar().Advance(hours * 3600); }
};

TEST_F(DailyRewards, TheSignUpMomentIsReadBackOrCountsAsNow) {
  struct Case {
    const char* text;
    bool readable;
  };
  for (const auto& [text, readable] :
       {Case{"01/05/2026 12:00:00", true}, Case{"12/31/1999 23:59:59", true},
        Case{"02/29/2024 08:00:00", true}, Case{"02/29/2025 08:00:00", false},
        Case{"13/01/2026 00:00:00", false}, Case{"01/05/2026", false},
        Case{"01/05/2026 12:00:00 and more", false}, Case{"", false}, Case{"the day I joined", false}}) {
    EXPECT_EQ(SignUpTime::Parse(text).has_value(), readable) << text;
  }
  EXPECT_EQ(SignUpTime::Parse(SignUpTime::Format(SignUpTime::Now())),
            SignUpTime::Now() / kTicksPerSecond * kTicksPerSecond);

  Prefs::Store().SetString("sign_up_time", "the day I joined");
  EXPECT_EQ(DailyRewardsWindow::GetDaysSinceSignUp(), 0);
  EXPECT_EQ(Prefs::Store().GetString("sign_up_time"), "the day I joined");
  Prefs::Store().SetInt("sign_up_time", 7);
  EXPECT_EQ(DailyRewardsWindow::GetDaysSinceSignUp(), 0);
  Prefs::Store().Delete("sign_up_time");
  EXPECT_EQ(DailyRewardsWindow::GetDaysSinceSignUp(), 0);
  EXPECT_TRUE(SignUpTime::Parse(Prefs::Store().GetString("sign_up_time")));
}

TEST_F(DailyRewards, EitherWayOfClaimingPaysOnceAndCountsTowardsTheQuest) {
  Open(2, "DoNotClose");
  Find<Main>("Group")->ShowDailyRewardsWindow(true);
  ASSERT_TRUE(FindObject("Window"));

  // Day 1 is ready at once; two taps on its card pay once.
  Card(1)->OnClickThis();
  Card(1)->OnClickThis();
  EXPECT_EQ(Cash(), 100);
  Find<DailyRewardsWindow>("Window")->OnClickClaimButton();
  EXPECT_EQ(Cash(), 100);

  // Day 2 is not ready until a day after the window first opened.
  Card(2)->OnClickThis();
  Find<DailyRewardsWindow>("Window")->OnClickClaimButton();
  EXPECT_EQ(Cash(), 100);
  Advance(24);
  Find<DailyRewardsWindow>("Window")->ApplyValues();
  Find<DailyRewardsWindow>("Window")->OnClickClaimButton();
  Find<DailyRewardsWindow>("Window")->OnClickClaimButton();
  EXPECT_EQ(Cash(), 300);
  EXPECT_EQ(QuestManager::GetQuestValue(0), 2);
  // The rewards go without a hangar menu or a sound manager to tell, and say so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("SafeInvoke Error")));
}

TEST_F(DailyRewards, TheWindowClosesOnceNothingMoreIsReady) {
  Open(3);
  Find<Main>("Group")->ShowDailyRewardsWindow(true);
  Advance(24);
  Find<DailyRewardsWindow>("Window")->ApplyValues();
  Card(1)->OnClickThis();
  RunSeconds(3.4f);
  EXPECT_TRUE(FindObject("Window"));
  Card(2)->OnClickThis();
  RunSeconds(3.4f);
  EXPECT_FALSE(FindObject("Window"));
  EXPECT_EQ(Cash(), 300);
  // The rewards go without a hangar menu or a sound manager to tell, and say so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("SafeInvoke Error")));
}

TEST_F(DailyRewards, AClockSetBackReadiesNothingAndUnclaimsNothing) {
  Open(3, "DoNotClose");
  Find<Main>("Group")->ShowDailyRewardsWindow(true);
  Card(1)->OnClickThis();
  Advance(-24 * 5);
  EXPECT_LT(DailyRewardsWindow::GetDaysSinceSignUp(), 0);
  Find<DailyRewardsWindow>("Window")->ApplyValues();
  for (int day = 1; day <= 3; ++day) Card(day)->OnClickThis();
  EXPECT_EQ(Cash(), 100);
  EXPECT_TRUE(DailyRewardsWindow::IsDailyRewardClaimed(1));
  // The rewards go without a hangar menu or a sound manager to tell, and say so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("SafeInvoke Error")));
}

TEST_F(DailyRewards, AQuestStopsAtItsTargetAndResets) {
  LoadScene(R"(return object "Quests" { QuestManager { quests = {
    { index = 0, goal = "COLLECT_DAILY_REWARDS", maxValue = 2 }, { index = 1, goal = "COMPLETE_MISSION", maxValue = 5 },
  } } })");
  const Ref<QuestManager> quests = Find<QuestManager>("Quests");
  for (int n = 0; n < 3; ++n) quests->OnAchieveQuestGoal(QuestManager::QuestGoals::COLLECT_DAILY_REWARDS);
  EXPECT_EQ(QuestManager::GetQuestValue(0), 2);
  EXPECT_EQ(QuestManager::GetQuestValue(1), 0);
  QuestManager::ClaimQuest(0, true);
  quests->ResetAllDailyQuests();
  EXPECT_EQ(QuestManager::GetQuestValue(0), 0);
  EXPECT_FALSE(QuestManager::IsQuestClaimed(0));
}

// The window opens as the scene starts, while an unclaimed day is within the rewards. Day 1 is claimed in
// each case so that the window's own creation leaves the sign-up where the case puts it.
TEST_F(DailyRewards, TheWindowOpensAtTheStartWhileTheDaysSinceSignUpAreFewerThanTheRewards) {
  struct Case {
    int daysAgo;
    bool opens;
  };
  for (const Case& test : {Case{2, true}, Case{6, true}, Case{7, false}, Case{9, false}}) {
    Prefs::Store().DeleteAll();
    Prefs::SetInt("reward_claimed_1", 1);
    SignUpTime::Write(SignUpTime::Now() - test.daysAgo * 24 * kTicksPerHour - kTicksPerHour);
    Open(7);
    RunFrames(1);
    EXPECT_EQ(FindObject("Window") != nullptr, test.opens) << test.daysAgo << " days";
  }
}

}  // namespace
}  // namespace zelmar
