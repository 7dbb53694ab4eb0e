#pragma once

#include "engine/scene/Component.h"
#include "platform/services/GamesService.h"

namespace zelmar {

/// The leaderboard screen: three boards, each for the day, the week and all time.
/// LeaderBoard.cpp says which child of a row and of an own-score panel is which.
class LeaderBoard : public Component {
 public:
  /// One board for one period.
  struct Page {
    static void Describe(TypeInfo<Page>& type);

    Ref<SceneObject> panel;
    /// Gets a copy of the board's row for each score.
    Ref<SceneObject> content;
  };

  struct Board {
    static void Describe(TypeInfo<Board>& type);

    Ref<SceneObject> selectedMark, title, ownScore;
    /// A template.
    Ref<SceneObject> row;
    /// Daily, weekly, all time.
    List<Page> pages;
  };

  static void Describe(TypeInfo<LeaderBoard>& type);

  void OnClickedTopCharts_Xp() { Show(kXp, TimeSpan::AllTime); }
  void OnClickedTopCharts_Cash() { Show(kCash, TimeSpan::AllTime); }
  void OnClickedTopCharts_Kills() { Show(kKills, TimeSpan::AllTime); }
  void OnClickedDaily() { Show(m_Board, TimeSpan::Daily); }
  void OnClickedWeekly() { Show(m_Board, TimeSpan::Weekly); }
  void OnClickedAllTime() { Show(m_Board, TimeSpan::AllTime); }
  void OnClickedRanks();
  /// Fills the three panels with the player's own figures.
  void UserScore();

  // The games service's own screens.
  static void BuiltInXPLeaderBoard();
  static void BuiltInCashLeaderBoard();
  static void BuiltInKillsLeaderBoard();
  static void ShowAchievementsUI();

  /// Experience, cash, kills.
  List<Board> boards;
  Ref<SceneObject> Daily_Selected, Weekly_Selected, AllTime_Selected;
  /// The spinner.
  Ref<SceneObject> loading;

 private:
  enum BoardIndex { kXp, kCash, kKills };

  void OnFrame() override;
  void Show(BoardIndex board, TimeSpan span);
  void OnLoaded(BoardIndex board, TimeSpan span, const List<BoardScore>& scores);
  void FillLeaderBoardData(BoardIndex board, Ref<SceneObject> content, const List<BoardScore>& scores);

  BoardIndex m_Board = kCash;
  float timeActive = 0;
};

}  // namespace zelmar
