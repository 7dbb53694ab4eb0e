/*
 * Checks cloud saves, sign-in, score boards and achievements by driving the game's plugin against
 * the platform's games service. A call only starts a request and its answer arrives in a later
 * frame, so the cases run a few frames before they look at results. Stored preferences and the
 * accepted account outlive Launch, which lets a case act out a second start of the game. SignInAs
 * wipes the preferences, so what is found there afterwards was put back by the cloud or the
 * hangar. SetTrouble makes one kind of request fail, stall or answer from elsewhere until it is
 * set back to None.
 */
#include <fstream>

#include "framework/prefs/Prefs.h"
#include "platform/services/GamesService.h"
#include "progress/hangar/jets/NewJets.h"
#include "progress/missiles/Missiles_Data.h"
#include "services/games/CloudPayload.h"
#include "services/games/SO_GPGSManager.h"
#include "services/games/ScoreReporter.h"
#include "support/EngineTest.h"
#include "support/TestHangar.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Games : public EngineTest {
 protected:
  Games() {
    WriteData("assets/test_missiles", kTestMissiles);
    Launch();
    EnterHangar();
  }

  void Launch() {
    Restart();
    LoadScene(R"(return object "App" { MainThreadRunner })");
    plugin = SO_GPGSManager::Instance();
    plugin->Initialize();
    RunFrames(3);
  }

  /// What the hangar does with the cloud when it starts.
  void EnterHangar() {
    EnterTestHangar();
    // A load is asked for only while game_Init is 0. A profile that already holds progress
    // therefore keeps its local values on later starts, even when the saved game is older.
    if (Stored("game_Init") == 0) plugin->LoadFromCloud();
    RunFrames(3);
  }

  // The first two frames let the sign-in screen come up before it is answered, the next two let
  // the answer reach the plugin. DeleteAll also clears game_Init, without which EnterHangar would
  // skip the load.
  void SignInAs(const std::string& name) {
    plugin->SignIn({});
    RunFrames(2);
    Service().Surface()->AcceptSignIn(name);
    RunFrames(2);
    Prefs::Store().DeleteAll();
    EnterHangar();
  }

  void Earn(int cash) {
    Prefs::SetInt("cash", cash);
    plugin->SaveToCloud();
    RunFrames(3);
  }

  GamesService& Service() { return platform.GetServices().Games(); }
  void SetTrouble(const char* scope, Trouble trouble) {
    platform.GetServices().Link().SetTrouble(scope, trouble);
  }
  // Reads the store directly. Cases that must tell a missing key from a stored zero ask Has
  // instead.
  static int Stored(const char* key) { return Prefs::Store().GetInt(key); }

  Ref<SO_GPGSManager> plugin;
};

TEST_F(Games, SignInIsSilentOnlyAfterOneWasAccepted) {
  EXPECT_EQ(plugin->gamertag, "GUEST");
  std::vector<bool> answers;
  plugin->SignIn([&answers](bool signedIn) { answers.push_back(signedIn); });
  RunFrames(2);
  // Closing the screen counts as a refusal: the callback still comes, once, with false.
  Service().Surface()->CloseScreen();
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre(false));

  SignInAs("Nova");
  // Launch only initialises the plugin and never calls SignIn, so being connected afterwards
  // proves the earlier acceptance was remembered.
  Launch();
  EXPECT_TRUE(plugin->connectedToGooglePlay);
  EXPECT_EQ(plugin->gamertag, "NOVA");
}

TEST_F(Games, ProgressSurvivesSigningOutAndLaterStartsNeverRollItBack) {
  SignInAs("Nova");
  for (const char* key :
       {"unlock_JetsF4", "Level1Played", "Level2Played", "LRmissile2bought", "Reward10Given"}) {
    Prefs::SetInt(key, 1);
  }
  Earn(700);
  // Cash is field 1 and the number of levels played is field 4: two LevelNPlayed keys give 2.
  EXPECT_EQ(CloudPayload::GetString(),
            "1|700|0|1|2|0|0|0|0|0|1|0|1|2|3|4|5|6|7|8|300|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|0|0");

  plugin->SignOut();
  EXPECT_EQ(Stored("cash"), 0);
  // The lower-case name reaches the account created as "Nova", so the 700 saved there comes back.
  SignInAs("nova");
  EXPECT_EQ(Stored("cash"), 700);
  EXPECT_EQ(Stored("unlock_JetsMirage2000"), 1) << "only the number of jets is saved";
  // Two levels played also open the one after them, hence Level3Unlocked.
  EXPECT_EQ(Stored("Level3Unlocked"), 1);

  // This amount is never saved, so the cloud still says 700. A load during the second start would
  // show up as 700 instead of 900.
  Prefs::SetInt("cash", 900);
  Launch();
  EnterHangar();
  EXPECT_EQ(Stored("cash"), 900);
}

TEST_F(Games, NothingIsSavedOverAnUnreadSavedGameOrBeforeTheHangar) {
  SignInAs("Nova");
  Earn(700);
  Launch();
  // The hangar has not been entered since Launch, so this save must be dropped; otherwise 1 would
  // replace the 700 in the cloud.
  Earn(1);

  SetTrouble("games/read", Trouble::Fail);
  SignInAs("Nova");
  // The read has just failed, so the plugin doesn't know what the cloud holds and must not write 2
  // over it. The failure also has to leave game_Init at 0, or the EnterHangar below would not try
  // the load again.
  Earn(2);
  SetTrouble("games/read", Trouble::None);
  EnterHangar();
  EXPECT_EQ(Stored("cash"), 700);
}

TEST_F(Games, OverlappingRequestsKeepTheirOrderAndDirection) {
  SignInAs("Nova");
  Earn(100);
  SetTrouble("games/write", Trouble::Stall);
  Earn(500);
  // The load is asked for while the write of 500 is still stalled. If it overtook that write, it
  // would bring back the earlier 100.
  plugin->LoadFromCloud();
  RunFrames(5);
  SetTrouble("games/write", Trouble::OtherThread);
  RunFrames(5);
  EXPECT_EQ(Stored("cash"), 500);

  SetTrouble("games/read", Trouble::Stall);
  plugin->LoadFromCloud();
  plugin->SignOut();
  SetTrouble("games/read", Trouble::None);
  RunFrames(5);
  EXPECT_EQ(Stored("cash"), 0) << "a late answer restored the progress of a player who had left";
}

TEST_F(Games, TheReaderDefaultsEmptyFieldsBoundsWildOnesAndStopsAtABadOne) {
  std::vector<std::string> fields(39);
  // This is the largest 32-bit int, so a reader that added one to find the next level before
  // bounding the count would overflow. Bounded to the 30 levels there are, it sets Level30Played
  // and no key for level 31.
  fields[4] = fields[5] = "2147483647";
  fields[21] = "4";
  fields[22] = "3";
  fields[24] = "x";
  std::string payload;
  // This payload ends in a separator and the one from GetString does not; the reader takes both.
  for (const std::string& field : fields) payload += field + '|';

  // Apply answers false, yet what it read before field 24 stays stored. Empty fields get their
  // defaults, such as 300 for M1_mslLeft, while WavesPassed is never written.
  EXPECT_FALSE(CloudPayload::Apply(payload));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Field 24")));
  const std::pair<const char*, int> kExpected[] = {
      {"game_Init", 1},    {"Level30Played", 1}, {"SeaOffensiveLevel14Unlocked", 1}, {"M1_mslLeft", 300},
      {"M5_mslLeft", 100}, {"FlaresLeft", 300},  {"SRmissileSelected", 0},           {"LRmissileSelected", 3},
  };
  for (const auto& [key, value] : kExpected) EXPECT_EQ(Stored(key), value) << key;
  for (const char* key : {"Level31Played", "Level31Unlocked", "WavesPassed"})
    EXPECT_FALSE(Prefs::Store().Has(key)) << key;
}

TEST_F(Games, AddedLevelsComeBackFromTheSavedGameToo) {
  // With 31 levels in the catalogue the same field may reach 31. Level 32 stays absent because the
  // unlock of a following level is bounded too.
  HangarCatalogue::Current->value().levelCount = 31;
  std::vector<std::string> fields(39, "0");
  fields[4] = "31";
  std::string payload;
  for (const std::string& field : fields) payload += field + '|';

  EXPECT_TRUE(CloudPayload::Apply(payload));
  EXPECT_EQ(Stored("Level31Played"), 1);
  EXPECT_EQ(Stored("Level31Unlocked"), 1);
  EXPECT_FALSE(Prefs::Store().Has("Level32Unlocked"));
}

TEST_F(Games, ADebugBuildRestoresNothingYetStillSaysTheSavedGameWasRead) {
  SignInAs("Nova");
  Earn(700);
  // Set only after the save, so there is a saved game of 700 to be read and then left unapplied.
  platform.GetDevice().Facts().debugBuild = true;
  int reads = 0;
  LogListener listener{[&reads](LogLevel, std::string_view line) { reads += line == "Loading userData"; }};
  SignInAs("Nova");
  EXPECT_FALSE(Prefs::Store().Has("cash") || Prefs::Store().Has("game_Init"));
  EXPECT_EQ(reads, 1);
}

TEST_F(Games, BoardsRankWhatWasReportedInEachSpanAndAchievementsOnlyRise) {
  for (const auto& [name, xp] : {std::pair{"Ada", 900}, {"Ben", 400}, {"Ada", 100}}) {
    // The reports fall on days 4, 8 and 12, and the boards are read on day 12. Daily sees only
    // Ada's 100; weekly adds Ben's 400 from four days before; Ada's 900 is eight days old and
    // counts for all time alone, where it beats her later 100.
    platform.GetCalendar().Advance(4 * 24 * 3600);
    SignInAs(name);
    Prefs::SetInt("XP", xp);
    plugin->ReportLeaderboards();
    RunFrames(2);
  }
  std::vector<std::string> boards;
  for (const TimeSpan span : {TimeSpan::Daily, TimeSpan::Weekly, TimeSpan::AllTime}) {
    Service().LoadTopScores(GPGSIds::leaderboard_top_pilots_by_experience, span, 25, [&boards](auto page) {
      std::string& line = boards.emplace_back();
      for (const BoardScore& score : page.scores)
        line += fmt::format("{} {} {};", score.rank, score.player.name, score.value);
    });
  }
  RunFrames(2);
  EXPECT_THAT(boards, ElementsAre("1 Ada 100;", "1 Ben 400;2 Ada 100;", "1 Ada 900;2 Ben 400;"));

  plugin->JetForceCommanderAchievement(7);
  // The lower value comes second and must leave the progress where 7 put it.
  plugin->JetForceCommanderAchievement(2);
  EXPECT_EQ(Service().Surface()->AchievementProgress(GPGSIds::achievement_jet_force_commander), 46);
}

// The account is read once a run, so each case starts from a profile that holds it already.
class GamesAccountFile : public EngineTest {
 protected:
  // Writes the account file before Initialize, which then signs in from it with no screen to
  // answer. The temporary stream closes at the end of its statement, so the text is on disk by the
  // time it is read.
  std::string SignInWith(const std::string& account) {
    const std::filesystem::path path = platform.GetProfile().PathOf("games-service/account.json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << account;
    LoadScene(R"(return object "App" { MainThreadRunner })");
    SO_GPGSManager::Instance()->Initialize();
    RunFrames(3);
    return SO_GPGSManager::Instance()->gamertag;
  }

  // Declared ahead of the listener that appends to it, so it is built first and destroyed last.
  std::vector<std::string> lines;
  LogListener listener{[this](LogLevel, std::string_view line) {
    if (line.starts_with("GamerTag")) lines.emplace_back(line);
  }};
};

TEST_F(GamesAccountFile, AnEmptyDisplayNameFallsBackToTheAccountsOwnName) {
  // The fallback name keeps its own case, unlike a display name, which is put in capitals.
  EXPECT_EQ(SignInWith(R"({"player": {"name": "Nova", "displayName": ""}})"), "Nova");
  EXPECT_THAT(lines,
              ElementsAre("GamerTag from GetUserDisplayName", "GamerTag from from social platformNova"));
}

TEST_F(GamesAccountFile, AGivenDisplayNameIsShownInCapitals) {
  EXPECT_EQ(SignInWith(R"({"player": {"name": "Nova", "displayName": "Ace of Spades"}})"), "ACE OF SPADES");
}

TEST_F(Games, AScoreReportTellsItsCallerWhetherTheServiceTookIt) {
  SignInAs("Nova");
  std::vector<bool> answers;
  const auto report = [&] {
    ScoreReporter::ReportScore(4200, GPGSIds::leaderboard_top_survivors,
                               [&answers](bool taken) { answers.push_back(taken); });
    RunFrames(2);
  };
  report();
  // The same score is sent again with the service refusing it, so only the answer may differ.
  SetTrouble("games/score", Trouble::Fail);
  report();
  EXPECT_THAT(answers, ElementsAre(true, false));
}

// An empty saved game marks a new pilot's progress as restored; the jets of the older hangar still go
// only to progress that came back from a saved game.
TEST_F(Games, TheOlderHangarsJetsGoOnlyToProgressRestoredFromTheCloud) {
  SignInAs("Nova");
  ASSERT_EQ(Stored("game_Init"), 1);
  Prefs::SetInt("unlock_JetsJ20", 1);
  NewJets::Migrate();
  EXPECT_EQ(Stored("unlock_JetsF5"), 0) << "a new pilot who bought the J20";

  // From here on there is a real saved game, so the next sign-in restores from it rather than
  // starting a new pilot.
  plugin->SaveToCloud();
  RunFrames(3);
  SignInAs("Nova");
  ASSERT_EQ(Stored("game_Init"), 1);
  // The saved game counts jets rather than naming them: say the J20 was among those it gave back.
  Prefs::SetInt("unlock_JetsJ20", 1);
  NewJets::Migrate();
  EXPECT_EQ(Stored("unlock_JetsF5"), 1) << "progress holding the J20 came back";
}

// A board is read a page at a time, and the profiles behind it by their ids.
TEST_F(Games, BoardsComeInPagesAndProfilesByTheirIds) {
  for (const auto& [name, xp] : {std::pair{"Ada", 900}, {"Ben", 400}, {"Cy", 100}}) {
    SignInAs(name);
    Prefs::SetInt("XP", xp);
    plugin->ReportLeaderboards();
    RunFrames(2);
  }
  const std::string board = GPGSIds::leaderboard_top_pilots_by_experience;
  std::vector<std::string> pages;
  const auto describe = [&pages](const ScorePage& page) {
    std::string& line =
        pages.emplace_back(fmt::format("of {}{}:", page.approximateCount, page.hasNextPage ? ", more" : ""));
    for (const BoardScore& score : page.scores) line += fmt::format(" {} {}", score.rank, score.player.name);
  };
  ScorePage first;
  // The page is kept as well as described, because LoadNextScores continues from a page it is
  // given.
  Service().LoadTopScores(board, TimeSpan::AllTime, 2, [&](ScorePage page) { describe(first = page); });
  RunFrames(2);
  Service().LoadNextScores(first, 2, describe);
  RunFrames(2);
  SetTrouble("games/scores", Trouble::Fail);
  // A failed request still calls back, with an empty page: count 0, no next page and no scores.
  Service().LoadNextScores(first, 2, describe);
  RunFrames(2);
  EXPECT_THAT(pages, ElementsAre("of 3, more: 1 Ada 2 Ben", "of 3: 3 Cy", "of 0:"));

  std::vector<std::string> names;
  // Ids are the names in lower case. Unknown and empty ids are left out, and the rest keep the
  // order they were asked in.
  Service().LoadPlayers({"cy", "nobody", "", "ada"}, [&names](auto players) {
    for (const GamesPlayer& player : players) names.push_back(player.id + " " + player.name);
  });
  RunFrames(2);
  EXPECT_THAT(names, ElementsAre("cy Cy", "ada Ada"));
}

}  // namespace

}  // namespace zelmar
