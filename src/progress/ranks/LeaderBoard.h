#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "platform/services/GamesService.h"
#include "services/games/GPGSIds.h"

namespace zelmar {

/// A mark for designers' leaderboard screens; it holds nothing and does nothing.
class LeaderBoards : public Component {};

/// The leaderboard screen: experience, cash and kills, each for the day, the week and all time.
/// LeaderBoard.cpp says which child of a row and of an own-score panel is which.
class LeaderBoard : public Component {
 public:
  /// One row as the screen shows it.
  struct LeaderBoardPlayerData {
    static void Describe(TypeInfo<LeaderBoardPlayerData>& type);

    int playerRank = 0;
    std::string playerId;
    std::string playerName;
    std::int64_t playerScore = 0;
  };
  using Rows = List<Ref<SceneObject>>;
  enum BoardIndex { kXp, kCash, kKills };
  /// The ranks a load asks for, from the first.
  struct ScoreRange {
    static void Describe(TypeInfo<ScoreRange>& type);

    int from = 1, count = 25;
  };

  static void Describe(TypeInfo<LeaderBoard>& type);

  // The board buttons open a board for all time; the period buttons change the period of the board marked.
  void OnClickedTopCharts_Xp();
  void OnClickedTopCharts_Cash();
  void OnClickedTopCharts_Kills();
  void OnClickedDaily() { OnClickedSpan(TimeSpan::Daily); }
  void OnClickedWeekly() { OnClickedSpan(TimeSpan::Weekly); }
  void OnClickedAllTime() { OnClickedSpan(TimeSpan::AllTime); }
  void OnClickedRanks();

  // 1 daily, 2 weekly, 3 all time; another scope shows the board without loading it.
  void ShowXpLeaderBoard(int timeScope);
  void ShowCashLeaderBoard(int timeScope);
  void ShowKIllsLeaderBoard(int timeScope);
  void Load_XP_LeaderboardScores(int timeScope);
  void Load_CASH_LeaderboardScores(int timeScope);
  void Load_KILLS_LeaderboardScores(int timeScope);

  // What each load of a board and period does with its scores.
  void On_XP_DAILY_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kXp, data); }
  void On_XP_WEEKLY_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kXp, data); }
  void On_XP_ALLTIME_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kXp, data); }
  void On_CASH_DAILY_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kCash, data); }
  void On_CASH_WEEKLY_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kCash, data); }
  void On_CASH_ALLTIME_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kCash, data); }
  void On_KILLS_DAILY_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kKills, data); }
  void On_KILLS_WEEKLY_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kKills, data); }
  void On_KILLS_ALLTIME_LeaderboardLoaded(const ScorePage& data) { OnScoresLoaded(kKills, data); }

  /// Fills the three own-score panels with the player's figures.
  void UserScore();
  void DisableTexts();
  void DisableLeaderBoardTxts() { DisableTexts(); }
  void HideUserScore(Ref<SceneObject> toShow);
  void DisableBtnSelectionState();
  void DisableTimeScopeBtnSelectionState();
  void DisableAllXpLeaderBoards();
  void DisableAllCashLeaderBoards();
  void DisableAllKillsLeaderBoards();

  /// The first of `profiles` that is the user's, or none.
  static const GamesPlayer* FindUser(const List<GamesPlayer>& profiles, const std::string& userId);
  /// Shows the first `dataEntries` rows of `playerData` and hides the rest.
  void FillLeaderBoardData(const Rows& container, Ref<SceneObject> content, int dataEntries,
                           bool showUserLevel, const List<LeaderBoardPlayerData>& playerData);

  /// Adds the scores after `scoreData` to the rows, one more page when there is one after that, names them
  /// and shows up to 100.
  void NextPage(const ScorePage& scoreData, List<LeaderBoardPlayerData> playerData, List<std::string> userIds,
                Rows container, Ref<SceneObject> content, bool showUserLevels);

  // The games service's own screens.
  void BuiltInXPLeaderBoard();
  void BuiltInCashLeaderBoard();
  void BuiltInKillsLeaderBoard();
  static void ShowAchievementsUI();

  // Reports that only designers' wiring makes; the mission results report for themselves.
  void UpdateExperienceLeaderBoard(std::int64_t xp);
  void UpdateCashLeaderBoard(std::int64_t cash);
  /// Also adds the kills to the player's running count.
  void UpdateKillsLeaderBoard(std::int64_t kills);

  /// The screen's own object, for designers; nothing reads it.
  Ref<SceneObject> lb;
  /// The spinner.
  Ref<SceneObject> loading;
  /// Whether the reports above may go to the service.
  bool connectedToGooglePlay = false;
  Rows leaderBoardDataContainer_XP_Daily, leaderBoardDataContainer_XP_Weekly,
      leaderBoardDataContainer_XP_AllTime;
  Rows leaderBoardDataContainer_Cash_Daily, leaderBoardDataContainer_Cash_Weekly,
      leaderBoardDataContainer_Cash_AllTime;
  Rows leaderBoardDataContainer_Kills_Daily, leaderBoardDataContainer_Kills_Weekly,
      leaderBoardDataContainer_Kills_AllTime;
  Ref<SceneObject> TopChartsByXp_Selected, TopChartsByCash_Selected, TopChartsByKills_Selected;
  Ref<SceneObject> Daily_Selected, Weekly_Selected, AllTime_Selected;
  /// The nine lists, in the containers' order.
  Ref<SceneObject> lb_xp_Daily, lb_xp_Weekly, lb_xp_AllTime, lb_cash_Daily, lb_cash_Weekly, lb_cash_AllTime,
      lb_kills_Daily, lb_kills_Weekly, lb_kills_AllTime;
  Ref<SceneObject> XpTxt, CashTxt, KillsTxt;
  /// What each list scrolls, sized to its rows.
  Ref<SceneObject> XpDaily, XpWeekly, XpAllTime, CashDaily, CashWeekly, CashAllTime, KillsDaily, KillsWeekly,
      KillsAllTime;
  Ref<SceneObject> YourXP, YourKills, YourCash;
  Ref<SceneObject> LeaderBoardCanvas, RankProgressionCanvas;
  std::string xpleaderboard_ID = GPGSIds::leaderboard_top_pilots_by_experience;
  std::string cashleaderboard_ID = GPGSIds::leaderboard_top_pilots_by_cash;
  std::string killsleaderboard_ID = GPGSIds::leaderboard_top_survivors;
  // Figures for designers; a load always asks for the first 25.
  int maxScores = 24;
  ScoreRange scoreRange;

 private:
  struct BoardParts;
  /// What a paged load carries from one answer to the next.
  struct PagedRows {
    List<LeaderBoardPlayerData> playerData;
    List<std::string> userIds;
    Rows container;
    Ref<SceneObject> content;
    bool showUserLevels = false;
  };

  void OnFrame() override;
  const BoardParts& Parts(BoardIndex board) const;
  void OnClickedTopCharts(BoardIndex board);
  void OnClickedSpan(TimeSpan span);
  void ShowBoard(BoardIndex board, int timeScope);
  void LoadScores(BoardIndex board, int timeScope);
  void DisableAllLeaderBoards();
  void OnScoresLoaded(BoardIndex board, const ScorePage& scoreData);
  void UpdatePlayerDataList(const ScorePage& scoreData, const Rows& container, Ref<SceneObject> content,
                            bool showUserLevels);
  void OnProfilesLoaded(const ScorePage& scoreData, const Rows& container, Ref<SceneObject> content,
                        bool showUserLevels, const List<GamesPlayer>& profiles);
  static void AddUnnamedRows(const ScorePage& page, PagedRows& rows);
  /// The rank badges of row `i` of an experience board: all hidden, or the one that `xp` earns shown.
  static void DisableUserRanks(int i, const Rows& container);
  static void GetPlayerLevel(int i, std::int64_t xp, const Rows& container);
  void LoadPagedProfiles(PagedRows rows, const ScorePage& lastPage, int answer);

  /// Seconds the spinner has shown, over every load since it last timed out.
  float timeActive = 0;
};

}  // namespace zelmar
