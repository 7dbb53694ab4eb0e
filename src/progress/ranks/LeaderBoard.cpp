/*
 * Shows boards for experience, cash and kills, each by day, week or all time, and reports the
 * player's own scores. A click marks a board or period, turns the spinner on, and asks the service
 * for scores. The answers arrive later on the main thread: OnScoresLoaded finds the page they
 * belong to and asks for the players' profiles, which supply the names, and FillLeaderBoardData
 * then writes the rows. Parts holds what differs between the boards, so that each step is written
 * once for all three.
 */
#include "progress/ranks/LeaderBoard.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Text.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "progress/hangar/MenuManager.h"
#include "progress/ranks/RankBands.h"
#include "services/OnlineServices.h"
#include "services/analytics/Analytics.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

// The number of scores asked for in one request, and the most that a load without paging shows.
constexpr int kRows = 25;
// A paged load may show more than a page, yet no more than this.
constexpr int kPagedRows = 100;
// The first three rows show a medal in place of their number.
constexpr int kMedals = 3;
constexpr float kLongestSpinSeconds = 10;
constexpr const char* kKillsKey = "Kills";

// The list's width; a short list keeps the height of a full screen, a longer one grows by a row's height
// each.
constexpr float kListWidth = 1179.5f;
constexpr int kShortList = 5;
constexpr float kShortListHeight = 657.6f;
constexpr float kRowHeight = 85;

// A row of the experience board has its badges where the others have their score.
enum RowChild { kMedal, kNumber, kName, kScoreOrBadges, kXpScore };
// Counts from 1, because child 0 of an own-score panel is not written here.
enum OwnScoreChild { kOwnName = 1, kOwnValue, kOwnBadges };

// In the order of the time scopes, which count from 1, so scope 2 is found at index 1.
constexpr TimeSpan kSpans[] = {TimeSpan::Daily, TimeSpan::Weekly, TimeSpan::AllTime};

bool IsTimeScope(int timeScope) {
  // Relies on the three periods having consecutive values, Daily the lowest and AllTime the
  // highest. Callers test a scope with this before they use it as an index.
  return timeScope >= static_cast<int>(TimeSpan::Daily) && timeScope <= static_cast<int>(TimeSpan::AllTime);
}

// Gives 0 for daily, 1 for weekly and 2 for all time, the order of the arrays in BoardParts.
int IndexOf(TimeSpan span) { return static_cast<int>(span) - static_cast<int>(TimeSpan::Daily); }

// The child must exist and carry a Text component.
void Write(const SceneObject& holder, int child, std::string text) {
  holder.Child(child)->GetComponent<Text>()->SetText(std::move(text));
}

/// Shows the badge of the rank that `xp` earns; a negative figure earns none.
void ShowBadge(const SceneObject& badges, std::int64_t xp) {
  if (xp < 0) return;
  // The figure is capped while it still has 64 bits, because a score such as 5,000,000,000 does
  // not fit in an int. Anything above the cap earns the same badge as the cap itself.
  const int rank = RankOf(static_cast<int>(std::min<std::int64_t>(xp, RankStart(kBadgeCount))), kBadgeCount);
  // Ranks count from 1 and children from 0, so rank 1 lights child 0. The other badges are left as
  // they are, so a row that is used again needs HideBadges first.
  badges.Child(rank - 1)->SetActive(true);
}

void HideBadges(const SceneObject& badges) {
  for (int i = 0; i < badges.ChildCount(); ++i) badges.Child(i)->SetActive(false);
}

// The two messages are kept as bare pointers until the answer arrives, so callers must pass string
// literals or other text that lives as long.
void ReportScore(const std::string& board, std::int64_t score, const char* passed, const char* failed) {
  OnlineServices().Games().ReportScore(board, score,
                                       OnMainThread<ServiceError>({[passed, failed](ServiceError error) {
                                         LogInfo("{}", error ? failed : passed);
                                       }}));
}

}  // namespace

/// Everything of one board, by period where it has one.
struct LeaderBoard::BoardParts {
  // These are pointers to members, not objects, so one static table serves every LeaderBoard;
  // `this->*parts.mark` gives the object of the instance at hand.
  Ref<SceneObject> LeaderBoard::*mark;
  Ref<SceneObject> LeaderBoard::*title;
  Ref<SceneObject> LeaderBoard::*ownScore;
  std::string LeaderBoard::*id;
  // In these three arrays index 0 is daily, 1 weekly and 2 all time, as IndexOf returns them.
  Rows LeaderBoard::*containers[3];
  Ref<SceneObject> LeaderBoard::*panels[3];
  Ref<SceneObject> LeaderBoard::*contents[3];
  // The preference with the player's own figure, which UserScore shows.
  const char* ownScoreKey;
  // Set for the experience board alone, whose rows carry a rank badge beside the score.
  bool showsLevels;
};

// The entry lives in a static table, so a caller may hold the reference for as long as it likes.
const LeaderBoard::BoardParts& LeaderBoard::Parts(BoardIndex board) const {
  using L = LeaderBoard;
  // The board is the index, so the entries must stand in the order of BoardIndex. The handler
  // table in LoadScores follows the same order and has to change with it.
  static const BoardParts kParts[] = {
      {&L::TopChartsByXp_Selected,
       &L::XpTxt,
       &L::YourXP,
       &L::xpleaderboard_ID,
       {&L::leaderBoardDataContainer_XP_Daily, &L::leaderBoardDataContainer_XP_Weekly,
        &L::leaderBoardDataContainer_XP_AllTime},
       {&L::lb_xp_Daily, &L::lb_xp_Weekly, &L::lb_xp_AllTime},
       {&L::XpDaily, &L::XpWeekly, &L::XpAllTime},
       PrefKeys::XP,
       true},
      {&L::TopChartsByCash_Selected,
       &L::CashTxt,
       &L::YourCash,
       &L::cashleaderboard_ID,
       {&L::leaderBoardDataContainer_Cash_Daily, &L::leaderBoardDataContainer_Cash_Weekly,
        &L::leaderBoardDataContainer_Cash_AllTime},
       {&L::lb_cash_Daily, &L::lb_cash_Weekly, &L::lb_cash_AllTime},
       {&L::CashDaily, &L::CashWeekly, &L::CashAllTime},
       PrefKeys::TotalEarnedCash,
       false},
      {&L::TopChartsByKills_Selected,
       &L::KillsTxt,
       &L::YourKills,
       &L::killsleaderboard_ID,
       {&L::leaderBoardDataContainer_Kills_Daily, &L::leaderBoardDataContainer_Kills_Weekly,
        &L::leaderBoardDataContainer_Kills_AllTime},
       {&L::lb_kills_Daily, &L::lb_kills_Weekly, &L::lb_kills_AllTime},
       {&L::KillsDaily, &L::KillsWeekly, &L::KillsAllTime},
       PrefKeys::TotalKills,
       false},
  };
  return kParts[board];
}

void LeaderBoard::LeaderBoardPlayerData::Describe(TypeInfo<LeaderBoardPlayerData>& type) {
  type.Field("playerRank", &LeaderBoardPlayerData::playerRank)
      .Field("playerId", &LeaderBoardPlayerData::playerId)
      .Field("playerName", &LeaderBoardPlayerData::playerName)
      .Field("playerScore", &LeaderBoardPlayerData::playerScore);
}

void LeaderBoard::ScoreRange::Describe(TypeInfo<ScoreRange>& type) {
  type.Field("from", &ScoreRange::from).Field("count", &ScoreRange::count);
}

void LeaderBoard::Describe(TypeInfo<LeaderBoard>& type) {
  using L = LeaderBoard;
  // Shared helpers such as ShowBoard and LoadScores are not registered. The thin methods for each
  // board exist beside them, so that every board has operations of its own that need no board
  // argument.
  type.Field("lb", &L::lb)
      .Field("loading", &L::loading)
      .Field("connectedToGooglePlay", &L::connectedToGooglePlay)
      .Field("leaderBoardDataContainer_XP_Daily", &L::leaderBoardDataContainer_XP_Daily)
      .Field("leaderBoardDataContainer_XP_Weekly", &L::leaderBoardDataContainer_XP_Weekly)
      .Field("leaderBoardDataContainer_XP_AllTime", &L::leaderBoardDataContainer_XP_AllTime)
      .Field("leaderBoardDataContainer_Cash_Daily", &L::leaderBoardDataContainer_Cash_Daily)
      .Field("leaderBoardDataContainer_Cash_Weekly", &L::leaderBoardDataContainer_Cash_Weekly)
      .Field("leaderBoardDataContainer_Cash_AllTime", &L::leaderBoardDataContainer_Cash_AllTime)
      .Field("leaderBoardDataContainer_Kills_Daily", &L::leaderBoardDataContainer_Kills_Daily)
      .Field("leaderBoardDataContainer_Kills_Weekly", &L::leaderBoardDataContainer_Kills_Weekly)
      .Field("leaderBoardDataContainer_Kills_AllTime", &L::leaderBoardDataContainer_Kills_AllTime)
      .Field("TopChartsByXp_Selected", &L::TopChartsByXp_Selected)
      .Field("TopChartsByCash_Selected", &L::TopChartsByCash_Selected)
      .Field("TopChartsByKills_Selected", &L::TopChartsByKills_Selected)
      .Field("Daily_Selected", &L::Daily_Selected)
      .Field("Weekly_Selected", &L::Weekly_Selected)
      .Field("AllTime_Selected", &L::AllTime_Selected)
      .Field("lb_xp_Daily", &L::lb_xp_Daily)
      .Field("lb_xp_Weekly", &L::lb_xp_Weekly)
      .Field("lb_xp_AllTime", &L::lb_xp_AllTime)
      .Field("lb_cash_Daily", &L::lb_cash_Daily)
      .Field("lb_cash_Weekly", &L::lb_cash_Weekly)
      .Field("lb_cash_AllTime", &L::lb_cash_AllTime)
      .Field("lb_kills_Daily", &L::lb_kills_Daily)
      .Field("lb_kills_Weekly", &L::lb_kills_Weekly)
      .Field("lb_kills_AllTime", &L::lb_kills_AllTime)
      .Field("XpTxt", &L::XpTxt)
      .Field("CashTxt", &L::CashTxt)
      .Field("KillsTxt", &L::KillsTxt)
      .Field("XpDaily", &L::XpDaily)
      .Field("XpWeekly", &L::XpWeekly)
      .Field("XpAllTime", &L::XpAllTime)
      .Field("CashDaily", &L::CashDaily)
      .Field("CashWeekly", &L::CashWeekly)
      .Field("CashAllTime", &L::CashAllTime)
      .Field("KillsDaily", &L::KillsDaily)
      .Field("KillsWeekly", &L::KillsWeekly)
      .Field("KillsAllTime", &L::KillsAllTime)
      .Field("YourXP", &L::YourXP)
      .Field("YourKills", &L::YourKills)
      .Field("YourCash", &L::YourCash)
      .Field("LeaderBoardCanvas", &L::LeaderBoardCanvas)
      .Field("RankProgressionCanvas", &L::RankProgressionCanvas)
      .Field("xpleaderboard_ID", &L::xpleaderboard_ID)
      .Field("cashleaderboard_ID", &L::cashleaderboard_ID)
      .Field("killsleaderboard_ID", &L::killsleaderboard_ID)
      .Field("maxScores", &L::maxScores)
      .Field("scoreRange", &L::scoreRange)
      .Field("timeActive", &L::timeActive)
      .Operation("OnClickedTopCharts_Xp", &L::OnClickedTopCharts_Xp)
      .Operation("OnClickedTopCharts_Cash", &L::OnClickedTopCharts_Cash)
      .Operation("OnClickedTopCharts_Kills", &L::OnClickedTopCharts_Kills)
      .Operation("OnClickedDaily", &L::OnClickedDaily)
      .Operation("OnClickedWeekly", &L::OnClickedWeekly)
      .Operation("OnClickedAllTime", &L::OnClickedAllTime)
      .Operation("OnClickedRanks", &L::OnClickedRanks)
      .Operation("ShowXpLeaderBoard", &L::ShowXpLeaderBoard)
      .Operation("ShowCashLeaderBoard", &L::ShowCashLeaderBoard)
      .Operation("ShowKIllsLeaderBoard", &L::ShowKIllsLeaderBoard)
      .Operation("Load_XP_LeaderboardScores", &L::Load_XP_LeaderboardScores)
      .Operation("Load_CASH_LeaderboardScores", &L::Load_CASH_LeaderboardScores)
      .Operation("Load_KILLS_LeaderboardScores", &L::Load_KILLS_LeaderboardScores)
      .Operation("UserScore", &L::UserScore)
      .Operation("DisableTexts", &L::DisableTexts)
      .Operation("DisableLeaderBoardTxts", &L::DisableLeaderBoardTxts)
      .Operation("HideUserScore", &L::HideUserScore)
      .Operation("DisableBtnSelectionState", &L::DisableBtnSelectionState)
      .Operation("DisableTimeScopeBtnSelectionState", &L::DisableTimeScopeBtnSelectionState)
      .Operation("DisableAllXpLeaderBoards", &L::DisableAllXpLeaderBoards)
      .Operation("DisableAllCashLeaderBoards", &L::DisableAllCashLeaderBoards)
      .Operation("DisableAllKillsLeaderBoards", &L::DisableAllKillsLeaderBoards)
      .Operation("BuiltInXPLeaderBoard", &L::BuiltInXPLeaderBoard)
      .Operation("BuiltInCashLeaderBoard", &L::BuiltInCashLeaderBoard)
      .Operation("BuiltInKillsLeaderBoard", &L::BuiltInKillsLeaderBoard)
      .Operation("ShowAchievementsUI", &L::ShowAchievementsUI)
      .Operation("UpdateExperienceLeaderBoard", &L::UpdateExperienceLeaderBoard)
      .Operation("UpdateCashLeaderBoard", &L::UpdateCashLeaderBoard)
      .Operation("UpdateKillsLeaderBoard", &L::UpdateKillsLeaderBoard)
      .Operation("FillLeaderBoardData", &L::FillLeaderBoardData)
      .Operation("DisableUserRanks", &L::DisableUserRanks)
      .Operation("GetPlayerLevel", &L::GetPlayerLevel);
}

void LeaderBoard::OnClickedTopCharts_Xp() { OnClickedTopCharts(kXp); }
void LeaderBoard::OnClickedTopCharts_Cash() { OnClickedTopCharts(kCash); }
void LeaderBoard::OnClickedTopCharts_Kills() { OnClickedTopCharts(kKills); }

// Opens a board at its all-time page, whichever period was on show before.
void LeaderBoard::OnClickedTopCharts(BoardIndex board) {
  const BoardParts& parts = Parts(board);
  // Turned on before the request goes out. It goes off when OnProfilesLoaded has filled the rows,
  // or at the latest by OnFrame's time limit.
  loading->SetActive(true);
  DisableBtnSelectionState();
  (this->*parts.mark)->SetActive(true);
  DisableTimeScopeBtnSelectionState();
  AllTime_Selected->SetActive(true);
  ShowBoard(board, static_cast<int>(TimeSpan::AllTime));
  // The panels of all boards go off first; the other way round, the chosen one would be hidden
  // again.
  DisableAllLeaderBoards();
  (this->*parts.panels[IndexOf(TimeSpan::AllTime)])->SetActive(true);
}

// The board on show is known only by its mark.
void LeaderBoard::OnClickedSpan(TimeSpan span) {
  loading->SetActive(true);
  DisableTimeScopeBtnSelectionState();
  const Ref<SceneObject> marks[] = {Daily_Selected, Weekly_Selected, AllTime_Selected};
  marks[IndexOf(span)]->SetActive(true);
  // After OnClickedRanks no board is marked, and the loop below then loads nothing.
  DisableLeaderBoardTxts();
  for (const BoardIndex board : {kCash, kKills, kXp}) {
    const BoardParts& parts = Parts(board);
    // The board buttons clear all marks before they set one, so at most one board gets past this
    // test.
    if (!(this->*parts.mark)->IsActive()) continue;
    DisableAllLeaderBoards();
    ShowBoard(board, static_cast<int>(span));
    (this->*parts.panels[IndexOf(span)])->SetActive(true);
    (this->*parts.title)->SetActive(true);
  }
}

// Leaves no board marked, titled or open, so a board button has to be pressed before the period
// buttons have something to act on.
void LeaderBoard::OnClickedRanks() {
  MenuManager::instance->CheckRankProgress();
  DisableBtnSelectionState();
  DisableLeaderBoardTxts();
  DisableAllLeaderBoards();
  LeaderBoardCanvas->SetActive(false);
  RankProgressionCanvas->SetActive(true);
}

void LeaderBoard::ShowXpLeaderBoard(int timeScope) { ShowBoard(kXp, timeScope); }
void LeaderBoard::ShowCashLeaderBoard(int timeScope) { ShowBoard(kCash, timeScope); }
void LeaderBoard::ShowKIllsLeaderBoard(int timeScope) { ShowBoard(kKills, timeScope); }

// Switches the title and the player's own score and starts the load. The panel with the rows is
// the caller's to show.
void LeaderBoard::ShowBoard(BoardIndex board, int timeScope) {
  const BoardParts& parts = Parts(board);
  DisableTexts();
  (this->*parts.title)->SetActive(true);
  HideUserScore(this->*parts.ownScore);
  // An unknown scope still changes the title and the own score, but asks for nothing.
  if (IsTimeScope(timeScope)) LoadScores(board, timeScope);
}

void LeaderBoard::Load_XP_LeaderboardScores(int timeScope) { LoadScores(kXp, timeScope); }
void LeaderBoard::Load_CASH_LeaderboardScores(int timeScope) { LoadScores(kCash, timeScope); }
void LeaderBoard::Load_KILLS_LeaderboardScores(int timeScope) { LoadScores(kKills, timeScope); }

// Sends one request and returns at once. Board and period together choose the handler that the
// answer goes to.
void LeaderBoard::LoadScores(BoardIndex board, int timeScope) {
  using Handler = void (LeaderBoard::*)(const ScorePage&);
  // The first index is the board and the second the period: kCash with scope 2 reads [1][1], the
  // weekly cash handler.
  static constexpr Handler kHandlers[3][3] = {
      {&LeaderBoard::On_XP_DAILY_LeaderboardLoaded, &LeaderBoard::On_XP_WEEKLY_LeaderboardLoaded,
       &LeaderBoard::On_XP_ALLTIME_LeaderboardLoaded},
      {&LeaderBoard::On_CASH_DAILY_LeaderboardLoaded, &LeaderBoard::On_CASH_WEEKLY_LeaderboardLoaded,
       &LeaderBoard::On_CASH_ALLTIME_LeaderboardLoaded},
      {&LeaderBoard::On_KILLS_DAILY_LeaderboardLoaded, &LeaderBoard::On_KILLS_WEEKLY_LeaderboardLoaded,
       &LeaderBoard::On_KILLS_ALLTIME_LeaderboardLoaded},
  };
  // Tested here as well as in ShowBoard, since the Load operations come straight here. Scope 0
  // would otherwise read index -1 of both tables.
  if (!IsTimeScope(timeScope)) return;
  OnlineServices().Games().LoadTopScores(this->*Parts(board).id, kSpans[timeScope - 1], kRows,
                                         OnMainThread<ScorePage>({this, kHandlers[board][timeScope - 1]}));
}

void LeaderBoard::OnScoresLoaded(BoardIndex board, const ScorePage& scoreData) {
  const BoardParts& parts = Parts(board);
  const std::vector<BoardScore>& scores = scoreData.scores;
  // The period is read from the answer, not from the button pressed last, so a late answer fills
  // the page it was asked for.
  const int page = IndexOf(scoreData.span);
  // The list is tested for being empty before its first score is read. Only the lead of an
  // all-time board counts, on whichever of the three boards it is.
  if (scoreData.span == TimeSpan::AllTime && !scores.empty() &&
      scores[0].player.id == OnlineServices().Games().LocalPlayer().id) {
    if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) games->GlobalDominance();
  }
  UpdatePlayerDataList(scoreData, this->*parts.containers[page], this->*parts.contents[page],
                       parts.showsLevels);
}

// Second of the two requests behind a page: it sends the ids of the scores and carries everything
// the rows will need along to the answer.
void LeaderBoard::UpdatePlayerDataList(const ScorePage& scoreData, const Rows& container,
                                       Ref<SceneObject> content, bool showUserLevels) {
  List<std::string> userIds;
  for (const BoardScore& score : scoreData.scores) userIds.push_back(score.player.id);
  // The captures are copies, because the answer comes after this call has returned and its
  // parameters are gone.
  const auto loaded = [this, scoreData, container, content,
                       showUserLevels](const List<GamesPlayer>& profiles) {
    OnProfilesLoaded(scoreData, container, content, showUserLevels, profiles);
  };
  OnlineServices().Games().LoadPlayers(userIds, OnMainThread<std::vector<GamesPlayer>>({this, loaded}));
}

void LeaderBoard::OnProfilesLoaded(const ScorePage& scoreData, const Rows& container,
                                   Ref<SceneObject> content, bool showUserLevels,
                                   const List<GamesPlayer>& profiles) {
  loading->SetActive(true);
  List<LeaderBoardPlayerData> playerData;
  for (const BoardScore& score : scoreData.scores) {
    // Profiles are matched by id, so neither their order nor their number matters. A player
    // without one is left out and the rest move up: if the fourth score has none, the fifth is
    // shown as 04.
    const GamesPlayer* profile = FindUser(profiles, score.player.id);
    if (!profile) continue;
    playerData.push_back({score.rank, score.player.id, profile->name, score.value});
  }
  // The count never exceeds the size of `playerData`, which FillLeaderBoardData relies on when it
  // indexes the list.
  FillLeaderBoardData(container, content, std::min(playerData.Count(), kRows), showUserLevels, playerData);
  loading->SetActive(false);
}

// Extends a list by up to two further pages and fills the rows once, after the names have come.
// The steps form a chain of answers, firstPage and then lastPage, and each hands its rows on by
// value because this call has long returned. A list of 25 can so grow to 25 + 2 * 25 = 75.
void LeaderBoard::NextPage(const ScorePage& scoreData, List<LeaderBoardPlayerData> playerData,
                           List<std::string> userIds, Rows container, Ref<SceneObject> content,
                           bool showUserLevels) {
  // The parameters were taken by value, so their contents can be moved on without a further copy.
  PagedRows rows{std::move(playerData), std::move(userIds), std::move(container), content, showUserLevels};
  const auto lastPage = [this](PagedRows rows, const ScorePage& page) {
    AddUnnamedRows(page, rows);
    LoadPagedProfiles(std::move(rows), page, 2);
  };
  const auto firstPage = [this, rows, lastPage](const ScorePage& page) {
    // What a lambda captures by copy is const inside it unless it is marked mutable, so the new
    // rows go into a copy.
    PagedRows more = rows;
    AddUnnamedRows(page, more);
    // With no second page to wait for, the names are asked for now.
    if (!page.hasNextPage) return LoadPagedProfiles(std::move(more), page, 1);
    LogInfo("UserIDs - {} || playerData - {}", more.userIds.Count(), more.playerData.Count());
    // Binds the rows gathered so far to the next answer, since the service passes only the page.
    const auto last = [lastPage, more](const ScorePage& next) { lastPage(more, next); };
    OnlineServices().Games().LoadNextScores(page, kRows, OnMainThread<ScorePage>({this, last}));
  };
  // The chain starts here; the lambdas above run only as answers arrive.
  OnlineServices().Games().LoadNextScores(scoreData, kRows, OnMainThread<ScorePage>({this, firstPage}));
}

void LeaderBoard::AddUnnamedRows(const ScorePage& page, PagedRows& rows) {
  for (const BoardScore& score : page.scores) {
    // Scores can shift between two requests and bring the same player twice. The row that came
    // first is kept.
    if (std::find(rows.userIds.begin(), rows.userIds.end(), score.player.id) != rows.userIds.end()) continue;
    rows.userIds.push_back(score.player.id);
    // The empty name marks the row as one that LoadPagedProfiles has yet to name. An id and its
    // row are always added together, which keeps the two lists in step.
    rows.playerData.push_back({score.rank, score.player.id, "", score.value});
  }
}

// Every row still without a name takes its profile's, whichever page brought it.
void LeaderBoard::LoadPagedProfiles(PagedRows rows, const ScorePage& lastPage, int answer) {
  // Taken out of the page so that the callback need not hold all of it.
  const int approximateCount = lastPage.approximateCount;
  const auto loaded = [this, rows, answer, approximateCount](const List<GamesPlayer>& profiles) {
    if (Is::DebugBuild()) LogInfo("In social load users {}", answer);
    PagedRows named = rows;
    for (LeaderBoardPlayerData& row : named.playerData) {
      // Rows that have a name skip the search. One whose profile is missing stays in the list
      // without a name, whereas OnProfilesLoaded drops such a row.
      const GamesPlayer* profile = row.playerName.empty() ? FindUser(profiles, row.playerId) : nullptr;
      if (!profile) continue;
      row.playerName = profile->name;
      if (Is::DebugBuild()) LogInfo("{} - {} - {}", row.playerRank, row.playerName, row.playerScore);
    }
    LogInfo("userIds.Count {} Approx count is {}", named.userIds.Count(), approximateCount);
    // The count is that of the ids, so `playerData` must hold at least one row for each. Of 120
    // ids, the first 100 are shown.
    FillLeaderBoardData(named.container, named.content, std::min(named.userIds.Count(), kPagedRows),
                        named.showUserLevels, named.playerData);
  };
  OnlineServices().Games().LoadPlayers(rows.userIds, OnMainThread<std::vector<GamesPlayer>>({this, loaded}));
}

// The result points into `profiles` and is valid only while that list lives unchanged. Null means
// that there is no such player.
const GamesPlayer* LeaderBoard::FindUser(const List<GamesPlayer>& profiles, const std::string& userId) {
  for (const GamesPlayer& profile : profiles) {
    if (profile.id == userId) return &profile;
  }
  return nullptr;
}

// Writes the entries into row objects that already exist and creates none. `playerData` must have
// at least `dataEntries` elements.
void LeaderBoard::FillLeaderBoardData(const Rows& container, Ref<SceneObject> content, int dataEntries,
                                      bool showUserLevel, const List<LeaderBoardPlayerData>& playerData) {
  // Hides the rows left over from a longer list: with 25 row objects and 10 entries, 10 to 24 go
  // off. A negative count is taken as 0 and hides them all.
  for (int i = std::max(dataEntries, 0); i < container.Count(); ++i) container[i]->SetActive(false);
  const Ref<UiRect> area = content->GetComponent<UiRect>();
  // For 25 entries the height is 25 * 85 = 2125, while 5 or fewer use the fixed one.
  area->SetSize({kListWidth, dataEntries <= kShortList ? kShortListHeight : dataEntries * kRowHeight});
  // Comes after the hiding and resizing, so that an empty board does not keep old rows.
  if (dataEntries <= 0) return;

  try {
    for (int i = 0; i < dataEntries && i < container.Count(); ++i) {
      SceneObject& row = *container[i];
      const LeaderBoardPlayerData& data = playerData[i];
      // A row that a shorter board hid would otherwise keep its score from view.
      row.SetActive(true);
      MenuManager::PanelHandler(row.Child(kNumber), row.Child(kMedal), i < kMedals);
      // The number is the row's place in this list, not the rank that the service gave. It starts
      // with 04, since the rows above have medals.
      if (i >= kMedals) Write(row, kNumber, fmt::format("{:02}", i + 1));
      Write(row, kName, data.playerName);
      if (showUserLevel) {
        // Rows are used again from load to load, so the previous player's badge must go off before
        // the new one is lit.
        DisableUserRanks(i, container);
        GetPlayerLevel(i, data.playerScore, container);
      }
      // On the experience board child 3 holds the badges, so the score goes to child 4.
      Write(row, showUserLevel ? kXpScore : kScoreOrBadges, std::to_string(data.playerScore));
    }
  } catch (const std::exception& error) {
    // An exception ends the filling here and goes no further; the rows written before it stay as
    // they are.
    LogError("The leaderboard's rows could not be filled: {}", error.what());
  }
}

void LeaderBoard::DisableUserRanks(int i, const Rows& container) {
  HideBadges(*container[i]->Child(kScoreOrBadges));
}

void LeaderBoard::GetPlayerLevel(int i, std::int64_t xp, const Rows& container) {
  ShowBadge(*container[i]->Child(kScoreOrBadges), xp);
}

// Fills the own-score panels of all three boards at once. The figures come from preferences and
// only the name from the service, so no scores need to be loaded for it.
void LeaderBoard::UserScore() {
  const std::string name = OnlineServices().Games().LocalPlayer().name;
  for (const BoardIndex board : {kXp, kCash, kKills}) {
    const BoardParts& parts = Parts(board);
    const SceneObject& panel = *(this->*parts.ownScore);
    const int value = Prefs::Store().GetInt(parts.ownScoreKey);
    Write(panel, kOwnName, name);
    Write(panel, kOwnValue, std::to_string(value));
    if (parts.showsLevels) ShowBadge(*panel.Child(kOwnBadges), value);
  }
}

void LeaderBoard::DisableTexts() {
  for (const Ref<SceneObject>& title : {CashTxt, KillsTxt, XpTxt}) title->SetActive(false);
}

void LeaderBoard::HideUserScore(Ref<SceneObject> toShow) {
  for (const Ref<SceneObject>& panel : {YourXP, YourKills, YourCash}) panel->SetActive(false);
  // Goes on last, because in ShowBoard it is one of the three panels just hidden.
  toShow->SetActive(true);
}

void LeaderBoard::DisableBtnSelectionState() {
  for (const Ref<SceneObject>& mark :
       {TopChartsByXp_Selected, TopChartsByCash_Selected, TopChartsByKills_Selected})
    mark->SetActive(false);
}

void LeaderBoard::DisableTimeScopeBtnSelectionState() {
  for (const Ref<SceneObject>& mark : {Daily_Selected, Weekly_Selected, AllTime_Selected})
    mark->SetActive(false);
}

void LeaderBoard::DisableAllXpLeaderBoards() {
  for (const auto panel : Parts(kXp).panels) (this->*panel)->SetActive(false);
}

void LeaderBoard::DisableAllCashLeaderBoards() {
  for (const auto panel : Parts(kCash).panels) (this->*panel)->SetActive(false);
}

void LeaderBoard::DisableAllKillsLeaderBoards() {
  for (const auto panel : Parts(kKills).panels) (this->*panel)->SetActive(false);
}

// Covers nine panels, three periods for each of three boards.
void LeaderBoard::DisableAllLeaderBoards() {
  DisableAllXpLeaderBoards();
  DisableAllCashLeaderBoards();
  DisableAllKillsLeaderBoards();
}

// This and the next two hand over to the service's own view of a board and leave this screen's
// panels alone.
void LeaderBoard::BuiltInXPLeaderBoard() { OnlineServices().Games().ShowLeaderboard(xpleaderboard_ID); }

void LeaderBoard::BuiltInCashLeaderBoard() { OnlineServices().Games().ShowLeaderboard(cashleaderboard_ID); }

void LeaderBoard::BuiltInKillsLeaderBoard() { OnlineServices().Games().ShowLeaderboard(killsleaderboard_ID); }

void LeaderBoard::ShowAchievementsUI() {
  Analytics::LogEvent("Achievements_Clicked");
  OnlineServices().Games().ShowAchievements();
}

// Sends nothing while `connectedToGooglePlay` is false. The outcome is only logged.
void LeaderBoard::UpdateExperienceLeaderBoard(std::int64_t xp) {
  if (connectedToGooglePlay)
    ReportScore(xpleaderboard_ID, xp, "Xp LeaderBoard Updated", "XP LeaderBoard Failed to Update");
}

void LeaderBoard::UpdateCashLeaderBoard(std::int64_t cash) {
  if (connectedToGooglePlay)
    ReportScore(cashleaderboard_ID, cash, "Cash LeaderBoard Updated", "Cash LeaderBoard Failed to Update");
}

void LeaderBoard::UpdateKillsLeaderBoard(std::int64_t kills) {
  // The sum in preferences grows whether or not the service is connected: 40 stored and 5 passed
  // in make 45.
  Prefs::SetInt(kKillsKey, Prefs::Store().GetInt(kKillsKey) + static_cast<int>(kills));
  if (connectedToGooglePlay)
    ReportScore(killsleaderboard_ID, kills, "Kills LeaderBoard Updated",
                "KIlls LeaderBoard Failed to Update");
}

// Ends the spinner when no answer has done so. Time is counted only in frames where the spinner
// shows, and it goes off in the first one past ten seconds.
void LeaderBoard::OnFrame() {
  if (!loading->IsActive()) return;
  timeActive += Time::Delta();
  if (timeActive <= kLongestSpinSeconds) return;
  loading->SetActive(false);
  timeActive = 0;
}

}  // namespace zelmar
