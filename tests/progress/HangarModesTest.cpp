/*
 * Loads the game's hangar scene and checks its menus from the outside: tests write preferences,
 * call the handlers behind the buttons, let frames run, then read back texts, active flags and
 * stored keys. Hangar enters the scene for every test and keeps the current MenuManager in a
 * static reference, while HangarBoards adds score files in the profile folder for the local games
 * service to load. Preferences are the state that most of these handlers share, so they are set
 * before the call that reads them. Work that takes several frames needs RunFrames or RunSeconds
 * before its result can be read.
 */
#include <array>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

#include <fmt/ranges.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "missions/levels/Levels.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/hangar/jets/NewJets.h"
#include "progress/hangar/modes/BtnMode.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/ranks/LeaderBoard.h"
#include "progress/ranks/XpSystem.h"
#include "progress/settings/GraphicsHandler.h"
#include "progress/settings/SettingsHandler.h"
#include "services/OnlineServices.h"
#include "services/games/CloudPayload.h"
#include "services/games/GPGSIds.h"
#include "services/games/SO_GPGSManager.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;

constexpr const char* kHangar = "Hangar_Aircraft_Carrier";

/// The game's own hangar, with what it needs of the splash's run-wide objects.
class Hangar : public EngineTest {
 protected:
  Hangar() { EnterHangar(); }

  // The scene file is a Lua chunk that returns a list of objects, so its text is wrapped in a
  // function that is called on the spot, which keeps its locals and its return to itself.
  // table.unpack must stay last in the outer table, because Lua cuts a call in any earlier place
  // to one value. If the file can't be opened the text is empty, the function returns nothing and
  // the unpacking fails in Lua.
  void EnterHangar() {
    std::ifstream file(ProgramFolder() / "data/scenes" / (std::string(kHangar) + ".lua"));
    const std::string scene = (std::ostringstream() << file.rdbuf()).str();
    LoadScene(R"(
      local hangar = (function() )" +
                  scene + R"( end)()
      return { object "App" { MainThreadRunner {} }, instance "SoundManager", instance "app/SceneLoader",
               table.unpack(hangar) })",
              kHangar);
    RunFrames(2);
    // Fetched again on every entry, because the manager belongs to the scene that was just loaded.
    menu = MenuManager::instance;
  }

  static bool Shows(const std::string& path) { return static_cast<bool>(FindObject(path)); }
  static std::string TextOf(const std::string& path) { return Find<Text>(path)->GetText(); }
  // Levels count from 1 and the button list from 0. There is no range check, so the level must lie
  // between 1 and Level_btns.Count(). Without a mark the card itself is returned, otherwise its
  // descendant of that name.
  static Ref<SceneObject> Card(int level, const char* mark = nullptr) {
    Ref<SceneObject> card = menu->Level_btns[level - 1];
    return mark ? card->FindDescendant(mark) : card;
  }

  // Static so that the static helper Card() can reach it; each EnterHangar() replaces it.
  static inline Ref<MenuManager> menu;
};

TEST_F(Hangar, AModeOpensWithEnoughExperienceOrItsFlagAndOtherwiseSaysWhatItNeeds) {
  struct Case {
    int mode, xp;
    const char* flag;
    bool opens;
  };
  // The bound is 1000 + 250 * mode: mode 1 stays shut at 1249 and opens at 1250, mode 2 turns at
  // 1500, and mode 3 is still shut at 1749. The rows with a flag have 0 XP, so only the flag can
  // open their mode.
  const Case kCases[] = {
      {1, 1249, nullptr, false},
      {1, 1250, nullptr, true},
      {1, 0, "SeaModeUnlocked", true},
      {2, 1499, nullptr, false},
      {2, 1500, nullptr, true},
      {3, 1749, nullptr, false},
      {3, 0, "OneVsOneModeUnlocked", true},
  };
  for (const Case& test : kCases) {
    // Without the wipe, a flag or a SelectedMode stored by one row would carry over into the next,
    // and the check that a refused mode stores nothing would fail.
    Prefs::Store().DeleteAll();
    Prefs::SetInt("XP", test.xp);
    if (test.flag) Prefs::SetBool(test.flag, true);
    menu->OnClickBattle();
    menu->modeBtns[test.mode]->GetComponent<BtnMode>()->BtnClicked();
    RunFrames();

    const std::string label = fmt::format("mode {} at {} XP", test.mode, test.xp);
    EXPECT_EQ(menu->Mode_panels[test.mode]->IsActive(), test.opens) << label;
    EXPECT_EQ(menu->xpRequiredPanel->IsActive(), !test.opens) << label;
    EXPECT_EQ(Prefs::Store().Has("SelectedMode"), test.opens) << label;
    if (!test.opens) {
      EXPECT_EQ(menu->xpRequiredPanel->FindDescendant("Requirement")->GetComponent<Text>()->GetText(),
                fmt::format("PLAYER XP <color=#FBE25D>{}</color> REQUIRED", 1000 + 250 * test.mode))
          << label;
    }
  }
}

TEST_F(Hangar, ALockedModeCanNameTheRankThatSoMuchExperienceReaches) {
  // Rank 2 starts at 500 XP and is 750 wide, so 1249 is its last point and 1250 the first of rank
  // 3. A figure below zero gives rank 0.
  const Ref<XpCnvHandler> caption = menu->xpRequiredPanel->GetComponent<XpCnvHandler>();
  for (const auto& [xp, rank] :
       {std::pair{-1, 0}, std::pair{1249, 2}, std::pair{1250, 3}, std::pair{196607750, 20}}) {
    caption->SetXpRequired(xp);
    EXPECT_EQ(caption->_txtXpRequired->GetText(),
              fmt::format("PLAYER LEVEL <color=#FBE25D>{}</color> REQUIRED", rank));
  }
}

TEST_F(Hangar, ALockedLevelPlaysTheErrorAndLaunchesNothing) {
  LoggedEvents events;
  Prefs::SetInt("SelectedMission", 0);
  menu->OnClickBattle();
  menu->onClickedMode(0);
  Card(2)->GetComponent<BtnLevelHandler>()->SelectCampaignLevel();
  // Gives a launch that should not happen a few frames to show itself before its absence is
  // checked.
  RunFrames(3);
  EXPECT_THAT(events.Take(), Not(Contains("Campaign_Lvl_StartedFromMenu_2")));
  EXPECT_TRUE(menu->campaignLevelSelectionPanel->IsActive());
  EXPECT_EQ(Prefs::GetInt("SelectedMission"), 0);
  EXPECT_FALSE(Prefs::Store().Has("Hangar"));

  // The same press now succeeds, so this key alone made the difference. The mission is stored from
  // 0, level 2 as 1, while the event's name keeps the level's own number. Both are read without
  // running a frame, so the press itself must have written them.
  Prefs::SetInt("Level2Unlocked", 1);
  Card(2)->GetComponent<BtnLevelHandler>()->SelectCampaignLevel();
  EXPECT_THAT(events.Take(), Contains("Campaign_Lvl_StartedFromMenu_2"));
  EXPECT_EQ(Prefs::GetInt("SelectedMission"), 1);
  EXPECT_TRUE(Card(2, "Highlight")->IsActive());
}

TEST_F(Hangar, TheLevelListMarksEachLevelAndHighlightsTheOneAfterTheLastPlayed) {
  const int last = menu->Level_btns.Count();
  ASSERT_GE(last, 3);
  struct Case {
    std::vector<int> played;
    int highlighted;
  };
  // The highlight follows the highest level played and does not look for gaps: with only level 2
  // played it goes to 3, though level 1 was skipped. After levels 1 to 3 it goes to 4, or stays on
  // 3 if the list ends there.
  const Case kCases[] = {{{}, 1}, {{1}, 2}, {{2}, 3}, {{1, 2, 3}, std::min(4, last)}};
  for (const Case& test : kCases) {
    Prefs::Store().DeleteAll();
    for (const int level : test.played) Prefs::SetInt(fmt::format("Level{}Played", level), 1);
    Prefs::SetInt("Level3Unlocked", 1);
    menu->UpdateLevelPanel();
    for (int level = 1; level <= last; ++level) {
      const bool played = std::count(test.played.begin(), test.played.end(), level) > 0;
      // Level 1 is open without any key and level 3 through the key stored above. Having been
      // played outranks both, so each card shows exactly one of Played, Open and Locked; in the
      // row {2}, level 2 has no unlock key and still shows Played.
      const bool open = level == 1 || level == 3;
      EXPECT_EQ(Card(level, "Highlight")->IsActive(), level == test.highlighted) << level;
      EXPECT_EQ(Card(level, "Played")->IsActive(), played) << level;
      EXPECT_EQ(Card(level, "Open")->IsActive(), open && !played) << level;
      EXPECT_EQ(Card(level, "Locked")->IsActive(), !open && !played) << level;
    }
  }
  EXPECT_EQ(Card(1, "Number")->GetComponent<Text>()->GetText(), "1");
  EXPECT_EQ(Card(1, "Reward")->GetComponent<Text>()->GetText(),
            std::to_string(menu->LevelData[0]->completionReward));
}

TEST_F(Hangar, TheOpponentIsNamedAfterTheSearchAndBeforeThatTheStartIsHidden) {
  Prefs::SetInt("XP", 2000);
  for (const float drawn : {2.0f, 7.0f}) {
    // Equal ends leave the random draw only one value, which makes the time of the answer
    // predictable.
    menu->_searchWindow = {drawn, drawn};
    // The name is held for the whole run, so the second round would otherwise start with the
    // opponent found in the first.
    Temp::EnemyName = "";
    menu->OnClickBattle();
    menu->onClickedMode(3);
    // The search goes in steps of 0.9 seconds, and the name follows 0.3 seconds after the step
    // that reaches the drawn time. For 2.0 that is 3 steps, 2.7 + 0.3 = 3.0 seconds; for 7.0 it is
    // 8 steps, 7.2 + 0.3 = 7.5. The checks fall 0.1 seconds before and after that moment.
    const float shownAfter = 0.9f * std::ceil(drawn / 0.9f) + 0.3f;
    RunSeconds(shownAfter - 0.1f);
    EXPECT_EQ(std::string(Temp::EnemyName), "") << drawn;
    EXPECT_EQ(menu->_clsOneVsOneMode.CgBtnStart->alpha, 0) << drawn;
    RunSeconds(0.2f);
    const std::string name = Temp::EnemyName;
    ASSERT_NE(name, "") << drawn;
    EXPECT_EQ(menu->_clsOneVsOneMode.Txt_EnemyName->GetText(),
              "OPPONENT :  <color=#51ABE1>" + name + "</color>");
    EXPECT_EQ(menu->_clsOneVsOneMode.CgBtnStart->alpha, 1) << drawn;
  }
}

TEST_F(Hangar, SurvivalShowsTheRecordsAndFallsBackToTheWavesPassed) {
  // The four figures all differ, so a label filled from another record's key would be noticed.
  // 1600 XP is also enough for mode 2, which asks for 1500.
  Prefs::SetInt("XP", 1600);
  Prefs::SetInt("TotalKills", 42);
  Prefs::SetInt("WavesPassed", 7);
  Prefs::SetInt("LastPlayedWave", 9);
  menu->OnClickBattle();
  menu->onClickedMode(2);
  EXPECT_THAT((std::vector{menu->totalKills_text->GetText(), menu->totalXP_text->GetText(),
                           menu->personalBest_text->GetText(), menu->lastWave_text->GetText()}),
              ElementsAre("42", "1600 points", "7/50", "9/50"));
  EXPECT_TRUE(menu->survivalLevelSelectionPanel->IsActive());
}

TEST_F(Hangar, TheTabKeySetsTheTestExperienceOnlyInADebugBuildWhileTesting) {
  const Ref<XpSystem> ranks = menu->xpSystem;
  struct Case {
    bool debugBuild, testing, changes;
  };
  for (const Case& test :
       {Case{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}}) {
    // Put back for each case, since the last one changes it. The check can tell a change from none
    // only while testXp is something other than 100.
    Prefs::SetInt("XP", 100);
    platform.GetDevice().Facts().debugBuild = test.debugBuild;
    menu->testing = test.testing;
    platform.Post(KeyEvent{Key::Tab, true});
    RunFrames();
    // Lets the key go again, so that every case begins with it up.
    platform.Post(KeyEvent{Key::Tab, false});
    RunFrames();
    EXPECT_EQ(Prefs::GetInt("XP"), test.changes ? ranks->testXp : 100) << test.debugBuild << test.testing;
  }
}

TEST_F(Hangar, TheRankCardShowsTheLevelWithinItsBandAndOneBadge) {
  struct Case {
    int xp, level, value, range;
    std::string caption;
  };
  // The slider's value is the XP gained since the level began and its range is the width of that
  // level's band. Level 5 begins at 5750, so 6000 XP shows 250 of 6000, and the next level begins
  // at 11750. At level 11 the caption leaves out the range.
  const Case kCases[] = {
      {499, 1, 499, 500, "499/500 | <color=#FBE25D>LVL:</color> 01"},
      {500, 2, 0, 750, "0/750 | <color=#FBE25D>LVL:</color> 02"},
      {6000, 5, 250, 6000, "250/6000 | <color=#FBE25D>LVL:</color> 05"},
      {383750, 11, 0, 384000, "0 | <color=#FBE25D>LVL:</color> 11"},
  };
  const XpSystem& ranks = *menu->xpSystem;
  for (const Case& test : kCases) {
    Prefs::SetInt("XP", test.xp);
    menu->xpSystem->UpdateXpSystem();
    EXPECT_EQ(ranks.GetPlayerLevel(), test.level);
    EXPECT_EQ(ranks.mainPanelXpSlider->GetValue(), test.value) << test.xp;
    EXPECT_EQ(ranks.mainPanelXpSlider->MaxValue(), test.range) << test.xp;
    // The card has two captions, and the one expected to hold the text changes at level 10,
    // together with the container that is shown.
    const bool exceeding = test.level >= 10;
    EXPECT_EQ((exceeding ? ranks.exceeding_xp : ranks.normal_xp)->GetText(), test.caption);
    EXPECT_EQ(ranks.containerForXpExceedingLevels->IsActive(), exceeding);
    std::vector<bool> badges;
    for (const Ref<SceneObject>& badge : ranks.rankImages) badges.push_back(badge->IsActive());
    // There are ten badges, and levels above 10 keep the last: level 11 is capped to 10 and lights
    // index 9. Comparing whole lists also requires the other nine to be off.
    std::vector<bool> expected(10, false);
    expected[std::min(test.level, 10) - 1] = true;
    EXPECT_EQ(badges, expected) << test.xp;
  }
}

TEST_F(Hangar, ARankRewardIsGrantedOnceAndOnlyFromItsRank) {
  const XpSystem& ranks = *menu->xpSystem;
  // Joins the words of all the marks that are on, so a reward showing two states at once gives
  // "claimableclaimed" and fails, and one showing none gives an empty text. Rewards are counted
  // from 1 here.
  const auto state = [&ranks](int reward) {
    const SceneObject& marks = *ranks.rewards[reward - 1]->Child(0);
    return fmt::format("{}{}{}", marks.Child(0)->IsActive() ? "claimable" : "",
                       marks.Child(2)->IsActive() ? "claimed" : "",
                       marks.Child(5)->IsActive() ? "locked" : "");
  };
  // 11750 is the first point of rank 6, so reward 5 is in reach and reward 7 is not. Reward 3 is
  // in reach as well, which leaves its odd flag as the only reason for it to show as locked.
  Prefs::SetInt("XP", 11750);
  Prefs::SetInt("cash", 1000);
  Prefs::SetInt("Reward3Given", 2);
  menu->xpSystem->UpdateXpSystem();
  EXPECT_EQ(state(5), "claimable");
  EXPECT_EQ(state(7), "locked") << "rank 6 reaches only the sixth reward";
  EXPECT_EQ(state(3), "locked") << "a flag that is neither 0 nor 1";

  // The button index counts from 0, so 4 is reward 5. The second tap finds Reward5Given already at
  // 1, which is why the cash grows by 25000 once and not twice.
  for (int tap = 0; tap < 2; ++tap) menu->xpSystem->OnClickedButton(4);
  EXPECT_EQ(Prefs::GetInt("cash"), 1000 + 25000);
  EXPECT_EQ(Prefs::GetInt("Reward5Given"), 1);
  EXPECT_EQ(state(5), "claimed");
  EXPECT_EQ(menu->cash_Label->GetText(), "26000");
  EXPECT_EQ(menu->xpSystem->playerRewardLevel_Notifier->Child(0)
                ->Child(2)
                ->GetComponentInChildren<Text>()
                ->GetText(),
            "+25,000");
}

/// The boards of the local games service, as other players left them.
class HangarBoards : public Hangar {
 protected:
  // Writes count pilots whose scores fall by one each: with best at 1000, Pilot 1 has 999 and
  // Pilot 25 has 975. The file is written whole every time, so boards posted earlier are kept in
  // m_Boards and go out again, while posting the same board twice replaces it. The streams are
  // temporaries and close at the end of their statements, so the files are complete before the
  // service reads them.
  void Post(const char* board, int count, std::int64_t best) {
    std::string entries;
    for (int i = 1; i <= count; ++i) {
      entries += fmt::format(R"({}"p{}": {{"name": "Pilot {}", "best": {}, "days": []}})", i > 1 ? ", " : "",
                             i, i, best - i);
    }
    m_Boards[board] = fmt::format(R"("{}": {{{}}})", board, entries);
    std::filesystem::create_directories(platform.GetProfile().PathOf("games-service"));
    std::ofstream(platform.GetProfile().PathOf("games-service/leaderboards.json"))
        << "{" << fmt::format("{}", fmt::join(std::views::values(m_Boards), ", ")) << "}";
    std::ofstream(platform.GetProfile().PathOf("games-service/account.json"))
        << R"({"player": {"name": "Dee"}})";
  }

  // Board 0 is experience, 1 is cash and 2 is kills; the index is not checked.
  static Ref<SceneObject> AllTime(int board) {
    const LeaderBoard& lb = *menu->lb;
    return std::array{lb.XpAllTime, lb.CashAllTime, lb.KillsAllTime}[board];
  }

  // Describes each visible row as "medal name" or "number name", in the order of the list. Hidden
  // rows are skipped, because the list keeps its spare rows as inactive children and reuses them
  // on a later load.
  std::vector<std::string> Rows(int board) {
    std::vector<std::string> shown;
    const SceneObject& content = *AllTime(board);
    for (const Ref<SceneObject>& row : content.Children()) {
      if (!row->IsActive()) continue;
      const bool medal = row->Child(0)->IsActive();
      shown.push_back(fmt::format("{} {}", medal ? "medal" : row->Child(1)->GetComponent<Text>()->GetText(),
                                  row->Child(2)->GetComponent<Text>()->GetText()));
    }
    return shown;
  }

  // Gives the index of the single active child, -1 if none is on and -2 if several are. Once -2 is
  // set it stays, since only -1 gives way to an index.
  static int ShownBadge(const SceneObject& badges) {
    int shown = -1;
    for (int i = 0; i < badges.ChildCount(); ++i) {
      if (badges.Child(i)->IsActive()) shown = shown == -1 ? i : -2;
    }
    return shown;
  }

 private:
  // The JSON text of every board posted so far, by board id.
  std::map<std::string, std::string> m_Boards;
};

TEST_F(HangarBoards, RowsFollowEveryLoadAndNumberFromTheFourth) {
  Post(GPGSIds::leaderboard_top_pilots_by_cash, 25, 1000);
  // The first pilot gets 191750 XP, exactly where rank 10 begins, and the second 191749, so their
  // badges fall on the two sides of that bound.
  Post(GPGSIds::leaderboard_top_pilots_by_experience, 3, 191751);
  menu->lb->OnClickedTopCharts_Xp();
  RunFrames(3);
  EXPECT_THAT(Rows(0), ElementsAre("medal Pilot 1", "medal Pilot 2", "medal Pilot 3"));
  EXPECT_EQ(AllTime(0)->GetComponent<UiRect>()->Size(), Vec2(1179.5f, 657.6f))
      << "a short board keeps a screen's height";
  const SceneObject& first = *AllTime(0)->Child(0);
  EXPECT_EQ(first.Child(4)->GetComponent<Text>()->GetText(), "191750");
  EXPECT_EQ(ShownBadge(*first.Child(3)), 9);
  EXPECT_EQ(ShownBadge(*AllTime(0)->Child(1)->Child(3)), 8) << "191749 XP is rank 9";

  menu->lb->OnClickedTopCharts_Cash();
  RunFrames(3);
  const std::vector<std::string> cash = Rows(1);
  ASSERT_EQ(cash.size(), 25u);
  // Each row takes 85 units, so 25 rows need 2125. Three rows would need just 255, which is why
  // the short board above keeps its minimum height of 657.6 instead.
  EXPECT_FLOAT_EQ(AllTime(1)->GetComponent<UiRect>()->Size().y, 25 * 85.0f);
  EXPECT_EQ(cash[3], "04 Pilot 4");
  EXPECT_EQ(cash[9], "10 Pilot 10");

  // A fourth pilot joins the short board: the row that was hidden shows again.
  OnlineServices().Games().ReportScore(GPGSIds::leaderboard_top_pilots_by_experience, 5, [](ServiceError) {});
  // The report has to reach the service before the board is loaded again, or the new score would
  // be absent from the answer.
  RunFrames(2);
  menu->lb->OnClickedTopCharts_Xp();
  RunFrames(3);
  EXPECT_THAT(Rows(0), ElementsAre("medal Pilot 1", "medal Pilot 2", "medal Pilot 3", "04 Dee"));
}

// The own score adds the badge of the present rank and hides none that an earlier figure showed.
TEST_F(HangarBoards, TheOwnScoreShowsTheBadgeOfThePresentRank) {
  const SceneObject& own = *menu->lb->YourXP;
  const SceneObject& badges = *own.Child(3);
  // UserScore() only switches badges on, so all are put off first to leave one at 600 XP: rank 2,
  // child 1. At 6000 XP, rank 5 adds child 4 and two are on, for which ShownBadge() would give -2;
  // the children are therefore read one by one.
  for (int i = 0; i < badges.ChildCount(); ++i) badges.Child(i)->SetActive(false);
  Prefs::SetInt("XP", 600);
  menu->lb->UserScore();
  EXPECT_EQ(ShownBadge(badges), 1);
  EXPECT_EQ(own.Child(2)->GetComponent<Text>()->GetText(), "600");
  Prefs::SetInt("XP", 6000);
  menu->lb->UserScore();
  EXPECT_TRUE(badges.Child(4)->IsActive());
  EXPECT_TRUE(badges.Child(1)->IsActive());
}

TEST_F(HangarBoards, APeriodButtonReloadsOnlyTheBoardWhoseMarkIsShown) {
  Post(GPGSIds::leaderboard_top_pilots_by_cash, 4, 1000);
  LeaderBoard& lb = *menu->lb;
  lb.OnClickedTopCharts_Cash();
  RunFrames(3);
  lb.OnClickedWeekly();
  EXPECT_TRUE(lb.lb_cash_Weekly->IsActive() && lb.CashTxt->IsActive() && lb.Weekly_Selected->IsActive());
  EXPECT_FALSE(lb.lb_cash_AllTime->IsActive() || lb.AllTime_Selected->IsActive());

  // Clears the board marks, CashTxt among them, by which a period button finds the board to load.
  // The daily button then marks itself but has no list to switch to.
  lb.DisableBtnSelectionState();
  lb.OnClickedDaily();
  EXPECT_TRUE(lb.Daily_Selected->IsActive());
  EXPECT_FALSE(lb.lb_cash_Daily->IsActive() || lb.CashTxt->IsActive()) << "no board is marked";
  EXPECT_TRUE(lb.lb_cash_Weekly->IsActive()) << "the lists stay as they were";
}

TEST_F(HangarBoards, ScoresWithoutAProfileAreLeftOut) {
  // Called for the folder and the account file; its board is then overwritten. The score without a
  // profile is 950, the highest of the three, so it would take the first row if it were not left
  // out.
  Post(GPGSIds::leaderboard_top_pilots_by_cash, 2, 1000);
  // A score that the service keeps under no player.
  std::ofstream(platform.GetProfile().PathOf("games-service/leaderboards.json"))
      << fmt::format(R"({{"{}": {{"p1": {{"name": "Pilot 1", "best": 900}}, "": {{"best": 950}},
                     "p2": {{"name": "Pilot 2", "best": 800}}}}}})",
                     GPGSIds::leaderboard_top_pilots_by_cash);
  menu->lb->OnClickedTopCharts_Cash();
  RunFrames(3);
  EXPECT_THAT(Rows(1), ElementsAre("medal Pilot 1", "medal Pilot 2"));
}

// A paged load takes the scores after the page it is given, one page more while there is one, and names
// every row it added, whichever page brought it.
TEST_F(HangarBoards, APagedLoadAddsTheNextPagesAndNamesTheirRows) {
  struct Case {
    int board;
    int scores;
    const char* answer;
    const char* pages;
    const char* last;
    int rows;
  };
  // The page handed over holds 5 scores, so the added rows begin with Pilot 6, and places count
  // from there. Of 20 scores 15 remain, which one load brings. Of 40 there are 35 left, a page of
  // 25 and another of 10, and the list's 25 rows end with Pilot 30.
  const Case cases[] = {
      {1, 20, "In social load users 1", "", "15 Pilot 20", 15},
      {2, 40, "In social load users 2", "UserIDs - 25 || playerData - 25", "25 Pilot 30", 35}};
  // Both this array and the containers below are indexed by the board numbers of AllTime(); the
  // cases leave out board 0, so its entries stay empty.
  const char* ids[] = {"", GPGSIds::leaderboard_top_pilots_by_cash, GPGSIds::leaderboard_top_survivors};
  for (const Case& test : cases) Post(ids[test.board], test.scores, 1000);
  LeaderBoard& lb = *menu->lb;
  const LeaderBoard::Rows containers[] = {
      {}, lb.leaderBoardDataContainer_Cash_AllTime, lb.leaderBoardDataContainer_Kills_AllTime};
  for (const bool debugBuild : {true, false})
    for (const Case& test : cases) {
      SCOPED_TRACE(fmt::format("{} scores, debug build {}", test.scores, debugBuild));
      platform.GetDevice().Facts().debugBuild = debugBuild;
      ScorePage first;
      OnlineServices().Games().LoadTopScores(ids[test.board], TimeSpan::AllTime, 5,
                                             [&first](ScorePage page) { first = page; });
      // The page arrives through the callback during these frames, and NextPage() below needs it
      // filled.
      RunFrames(2);
      std::vector<std::string> lines;
      // Attached only now, so the first load's messages don't enter the counts. The list is
      // declared before the listener and therefore outlives it, which matters because the listener
      // writes to it by reference.
      const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
      lb.NextPage(first, {}, {}, containers[test.board], AllTime(test.board), false);
      RunFrames(6);

      const std::vector<std::string> rows = Rows(test.board);
      ASSERT_EQ(rows.size(), std::min(test.rows, 25)) << "the list holds no more rows than it has";
      EXPECT_EQ(rows.front(), "medal Pilot 6");
      EXPECT_EQ(rows.back(), test.last);
      // The height counts every score that was added, even those beyond the last row: 35 make
      // 2975, although 25 rows are shown.
      EXPECT_FLOAT_EQ(AllTime(test.board)->GetComponent<UiRect>()->Size().y, test.rows * 85.0f);
      // Only a debug build names the answer and each row it names.
      EXPECT_EQ(std::ranges::count(lines, std::string(test.answer)), debugBuild ? 1 : 0);
      // Pilot 6 has 1000 - 6 = 994 points on either board.
      EXPECT_EQ(std::ranges::count(lines, std::string("6 - Pilot 6 - 994")), debugBuild ? 1 : 0);
      // This message is expected in both kinds of build, but only in the case that loads a second
      // page.
      EXPECT_EQ(std::ranges::count(lines, std::string(test.pages)), *test.pages ? 1 : 0);
      EXPECT_THAT(lines,
                  Contains(fmt::format("userIds.Count {} Approx count is {}", test.rows, test.scores)));
    }
}

TEST_F(HangarBoards, TheKillsReportAddsToThePlayersRunningCount) {
  Prefs::SetInt("Kills", 4);
  menu->lb->UpdateKillsLeaderBoard(3);
  EXPECT_EQ(Prefs::Store().GetInt("Kills"), 7);
}

// The cards show the counts held for the run; the store is read into them afterwards, and a new pilot's
// start leaves the cards as they were.
TEST_F(Hangar, TheMissileCardsShowTheCountsHeldForTheRunBeforeTheStoreIsReadAgain) {
  constexpr int kDetailCount = 3;
  const auto shownCount = [] {
    return menu->SR_missile_containers[0]->Child(kDetailCount)->GetComponentInChildren<Text>()->GetText();
  };
  // The reference stays in use across EnterHangar(), so the data must outlive the scene it was
  // reached through.
  Missiles_Data& type = *menu->SRmissiles_Datas[0];
  const std::string countKey = type.missileName + "_mslLeft";
  // The store and the run get different counts to reveal the order of steps: the card is drawn
  // with the 7 held for the run, and only afterwards is the stored 40 read into leftMissiles.
  Prefs::SetInt(countKey, 40);
  type.leftMissiles = 7;
  EnterHangar();
  EXPECT_EQ(shownCount(), "7");
  EXPECT_EQ(type.leftMissiles, 40);

  type.leftMissiles = 9;
  menu->ReflectedType().FindOperation("InitGameForNewUser", 0)->Invoke(*menu);
  // The card still shows the 7 it was drawn with, neither the 9 set just now nor the stored count.
  EXPECT_EQ(shownCount(), "7");
  EXPECT_EQ(type.leftMissiles, Prefs::Store().GetInt(countKey));
}

TEST_F(Hangar, TheCloudSaveCountsWhatWasPlayedAfterTheHangarHasGone) {
  // Replaces the hangar, so no MenuManager is left and the payload has to take its count from the
  // preferences. The third level is stored after the first payload was made, which shows that each
  // call counts anew.
  LoadScene(R"(return object "Mission" {})");
  ASSERT_FALSE(MenuManager::instance);
  Prefs::SetInt("Level1Played", 1);
  Prefs::SetInt("Level2Played", 1);
  const std::string before = CloudPayload::GetString();
  Prefs::SetInt("Level3Played", 1);
  const auto field = [](const std::string& payload, int index) { return Split(payload, '|').at(index); };
  EXPECT_EQ(field(before, 4), "2");
  EXPECT_EQ(field(CloudPayload::GetString(), 4), "3");
}

// Progress kept from the older hangar gets the jets that came with what it owned; a pilot who started in
// this one, even one whose empty cloud save marked him as restored, buys each jet himself.
TEST_F(Hangar, OlderProgressGetsTheJetsThatCameWithItsOwnAndNewProgressNone) {
  // The list also fixes the order in which owned jets are collected below, so each expected list
  // must follow the same order.
  const std::vector<std::string> kAll{"Mirage2000", "F5",      "F4",    "F16", "J20",
                                      "F18",        "Raffale", "Mig29", "F22", "F35"};
  struct Case {
    const char* what;
    int gameInit;
    std::vector<std::string> owned, after;
    bool startedHere;
  };
  // The J20 is what brings further jets: the F35 alone adds none. Together with the F18 it brings
  // the first seven of the list, together with the F35 all ten. With game_Init at 0 even the J20
  // adds nothing.
  const Case kCases[] = {
      {"older, with the J20 and F35", 1, {"J20", "F35"}, kAll, false},
      {"older, with the J20 and F18",
       1,
       {"J20", "F18"},
       {"Mirage2000", "F5", "F4", "F16", "J20", "F18", "Raffale"},
       false},
      {"older, without the J20", 1, {"F35"}, {"F35"}, false},
      {"never restored", 0, {"J20"}, {"J20"}, false},
      // Every login wipes what is here before older progress comes back from the cloud.
      {"older, restored after a login", 1, {"J20", "F35"}, kAll, true},
  };
  for (const Case& test : kCases) {
    Prefs::Store().DeleteAll();
    if (test.startedHere) menu->GuestLoginBtn();
    // Stored after the login, so that the row's own value and jets are what Migrate() finds.
    Prefs::SetInt("game_Init", test.gameInit);
    for (const std::string& jet : test.owned) Prefs::SetInt("unlock_Jets" + jet, 1);
    NewJets::Migrate();
    std::vector<std::string> owned;
    for (const std::string& jet : kAll) {
      if (Prefs::Store().GetInt("unlock_Jets" + jet) == 1) owned.push_back(jet);
    }
    EXPECT_EQ(owned, test.after) << test.what;
  }
}

// Stored switches other than 0 and 1 leave the panel and the music as they are.
TEST_F(Hangar, StoredSoundSettingsApplyOnlyWhenTheyAreOnOrOff) {
  SoundManager& sounds = *SoundManager::instance;
  AudioSource& music = *sounds.musicAudioSource[0];
  struct Case {
    int musicKey, soundKey;
    bool musicMark, musicPlays, buttonSounds;
  };
  // Everything is put off before each row, so "left as it was" also reads as off in the last row,
  // and only the row of ones can switch anything on.
  const Case kCases[] = {{0, 0, false, false, false}, {1, 1, true, true, true}, {5, 7, false, false, false}};
  for (const Case& test : kCases) {
    // What the panel showed before.
    sounds.musicOn->SetActive(false);
    music.Stop();
    sounds.buttonSoundEnabled = false;
    Prefs::SetInt("Music", test.musicKey);
    Prefs::SetInt("Sound", test.soundKey);
    sounds.UserSettings();
    EXPECT_EQ(sounds.musicOn->IsActive(), test.musicMark) << test.musicKey;
    EXPECT_EQ(music.IsPlaying(), test.musicPlays) << test.musicKey;
    EXPECT_EQ(sounds.buttonSoundEnabled, test.buttonSounds) << test.soundKey;
  }
}

TEST_F(Hangar, TheSwitchesFlipTheirMarksAndSources) {
  SoundManager& sounds = *SoundManager::instance;
  // The music switch goes by whether its mark is visible, so the page that holds the mark has to
  // be open before the first toggles.
  sounds.Settings->SetActive(true);
  sounds._settingsHandler->ShowSettingsPnl(1);
  ASSERT_TRUE(sounds.musicOn->Parent()->IsActiveInHierarchy());
  Prefs::SetInt("Music", 1);
  Prefs::SetInt("Sound", 1);
  sounds.UserSettings();

  // Stopped beforehand, so that a source found playing below was started by the switch.
  sounds.buttonAudioSource->Stop();
  sounds.ToggleSoundOnOff();
  EXPECT_EQ(Prefs::GetInt("Sound"), 0);
  EXPECT_FALSE(sounds.buttonSoundEnabled);
  sounds.ToggleSoundOnOff();
  EXPECT_EQ(Prefs::GetInt("Sound"), 1);
  EXPECT_TRUE(sounds.buttonAudioSource->IsPlaying()) << "turning sounds on plays the button's source";

  sounds.ToggleMusicOnOff();
  EXPECT_EQ(Prefs::GetInt("Music"), 0);
  EXPECT_FALSE(sounds.musicAudioSource[0]->IsPlaying());
  // A mark that the hidden panel keeps from view counts as off: the switch turns the music on.
  sounds.Settings->SetActive(false);
  sounds.musicOn->SetActive(true);
  sounds.ToggleMusicOnOff();
  EXPECT_EQ(Prefs::GetInt("Music"), 1);
  EXPECT_TRUE(sounds.musicAudioSource[0]->IsPlaying());
}

TEST_F(Hangar, TheAccountPageShowsTheSignedInPilotsPictureOnceTheServiceHasIt) {
  SoundManager& sounds = *SoundManager::instance;
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  // Set explicitly because the manager is a shared instance, and the first half needs a pilot who
  // is not signed in.
  games->connectedToGooglePlay = false;
  sounds.SetNameAndImage();
  RunFrames(3);
  EXPECT_FALSE(sounds.gamerImage->Owner().IsActive()) << "nobody is signed in";

  std::filesystem::create_directories(platform.GetProfile().PathOf("games-service"));
  std::ofstream(platform.GetProfile().PathOf("games-service/account.json"))
      << R"({"player": {"name": "Dee"}})";
  // SetNameAndImage() is not called a second time: the request made before the sign-in stays
  // pending and puts up the picture by itself within these frames.
  games->connectedToGooglePlay = true;
  RunFrames(3);
  ASSERT_TRUE(sounds.gamerImage->Owner().IsActive());
  EXPECT_TRUE(sounds.gamerImage->Picture());
  EXPECT_EQ(sounds.gamerImage->Picture()->Size(), PixelSize(64, 64));
}

TEST_F(Hangar, TheGraphicsPageAppliesTheFullRenderScaleWhateverItsSliderSays) {
  GraphicsHandler& graphics = *FindComponent<GraphicsHandler>();
  // The slider has a floor of 0.3, so 0.1 is raised to it, while 0.6 is taken as it is.
  graphics.GraphicsSliderValueChange(0.1f);
  EXPECT_FLOAT_EQ(GraphicsHandler::_renderScaleValue, 0.3f);
  graphics.GraphicsSliderValueChange(0.6f);
  EXPECT_FLOAT_EQ(GraphicsHandler::_renderScaleValue, 0.6f);
  graphics.SetGraphicsQuality(7);
  // Quality 7 is stored as 2, and the render scale as 1 although the slider last said 0.6.
  graphics.ApplySettings();
  EXPECT_EQ(Prefs::GetInt("QualityLevel"), 2) << "the highest quality there is a button for";
  EXPECT_FLOAT_EQ(Prefs::GetFloat("RenderScale"), 1);
}

// A flag that says the reward was claimed, whatever its value, keeps the reward and itself as they are.
TEST_F(Hangar, AClaimedRewardGrantsAndStoresNothing) {
  for (const int flag : {1, 2, -1}) {
    Prefs::SetInt("cash", 1000);
    Prefs::SetInt("Reward5Given", flag);
    // Rewards count from 1 here, unlike the index that OnClickedButton() takes, so 5 is the reward
    // behind Reward5Given.
    menu->xpSystem->GiveRewards(5);
    EXPECT_EQ(Prefs::GetInt("cash"), 1000) << flag;
    EXPECT_EQ(Prefs::GetInt("Reward5Given"), flag);
  }
  Prefs::SetInt("Reward5Given", 0);
  menu->xpSystem->GiveRewards(5);
  EXPECT_EQ(Prefs::GetInt("cash"), 1000 + 25000);
  EXPECT_EQ(Prefs::GetInt("Reward5Given"), 1);
  menu->xpSystem->GiveRewards(11);
  EXPECT_EQ(Prefs::GetInt("cash"), 26000) << "there is no eleventh reward";
}

TEST_F(Hangar, ThePreviewShowsTheNextRewardUpToTheEleventhRankAndStaysPastIt) {
  XpSystem& ranks = *menu->xpSystem;
  // Inactive children are included so that the text can be read even while the preview is hidden.
  const auto description = [&] {
    return ranks.mainImage->Child(4)->Child(1)->GetComponentInChildren<Text>(Inactive::Include)->GetText();
  };
  Prefs::SetInt("XP", 383750);  // rank 11
  ranks.SetPlayerLevel();
  EXPECT_EQ(ranks.GetPlayerLevel(), 11);
  EXPECT_THAT(description(), testing::HasSubstr("500,000"));
  // A text that the preview would not write itself, so that any update at the higher ranks would
  // be seen. Rank 12 begins at 383750 + 384000 = 767750, the first point at which the preview must
  // leave it alone.
  ranks.mainImage->Child(4)->Child(1)->GetComponentInChildren<Text>(Inactive::Include)->SetText("as it was");
  for (const int xp : {767750, 196607750}) {  // ranks 12 and 20
    Prefs::SetInt("XP", xp);
    ranks.SetPlayerLevel();
    EXPECT_EQ(description(), "as it was") << xp;
  }
}

}  // namespace
}  // namespace zelmar
