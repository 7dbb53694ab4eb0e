#include "progress/ranks/LeaderBoard.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/prefs/Prefs.h"
#include "progress/hangar/MenuManager.h"
#include "progress/ranks/RankBands.h"
#include "services/OnlineServices.h"
#include "services/analytics/Analytics.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

constexpr int kRows = 25;
constexpr int kMedals = 3;
constexpr float kLongestSpinSeconds = 10;

// A row of the experience board has its badges where the others have their score.
enum RowChild { kMedal, kNumber, kName, kScoreOrBadges, kXpScore };
enum OwnScoreChild { kOwnName = 1, kOwnValue, kOwnBadges };

struct BoardSource {
  const char* id;
  const char* ownScoreKey;
};

constexpr BoardSource kSources[] = {
    {GPGSIds::leaderboard_top_pilots_by_experience, PrefKeys::XP},
    {GPGSIds::leaderboard_top_pilots_by_cash, PrefKeys::TotalEarnedCash},
    {GPGSIds::leaderboard_top_survivors, PrefKeys::TotalKills},
};

int IndexOf(TimeSpan span) { return static_cast<int>(span) - static_cast<int>(TimeSpan::Daily); }

void Write(const SceneObject& holder, int child, std::string text) {
  holder.Child(child)->GetComponent<Text>()->SetText(std::move(text));
}

void ShowBadge(const SceneObject& badges, std::int64_t xp) {
  const int rank = RankOf(static_cast<int>(Clamp<std::int64_t>(xp, -1, RankStart(kBadgeCount))), kBadgeCount);
  for (int i = 0; i < badges.ChildCount(); ++i) badges.Child(i)->SetActive(i + 1 == rank);
}

}  // namespace

void LeaderBoard::Page::Describe(TypeInfo<Page>& type) {
  type.Field("panel", &Page::panel).Field("content", &Page::content);
}

void LeaderBoard::Board::Describe(TypeInfo<Board>& type) {
  type.Field("selectedMark", &Board::selectedMark)
      .Field("title", &Board::title)
      .Field("ownScore", &Board::ownScore)
      .Field("row", &Board::row)
      .Field("pages", &Board::pages);
}

void LeaderBoard::Describe(TypeInfo<LeaderBoard>& type) {
  type.Field("boards", &LeaderBoard::boards)
      .Field("Daily_Selected", &LeaderBoard::Daily_Selected)
      .Field("Weekly_Selected", &LeaderBoard::Weekly_Selected)
      .Field("AllTime_Selected", &LeaderBoard::AllTime_Selected)
      .Field("loading", &LeaderBoard::loading)
      .Operation("OnClickedTopCharts_Xp", &LeaderBoard::OnClickedTopCharts_Xp)
      .Operation("OnClickedTopCharts_Cash", &LeaderBoard::OnClickedTopCharts_Cash)
      .Operation("OnClickedTopCharts_Kills", &LeaderBoard::OnClickedTopCharts_Kills)
      .Operation("OnClickedDaily", &LeaderBoard::OnClickedDaily)
      .Operation("OnClickedWeekly", &LeaderBoard::OnClickedWeekly)
      .Operation("OnClickedAllTime", &LeaderBoard::OnClickedAllTime)
      .Operation("OnClickedRanks", &LeaderBoard::OnClickedRanks)
      .Operation("UserScore", &LeaderBoard::UserScore)
      .Operation("BuiltInXPLeaderBoard", &LeaderBoard::BuiltInXPLeaderBoard)
      .Operation("BuiltInCashLeaderBoard", &LeaderBoard::BuiltInCashLeaderBoard)
      .Operation("BuiltInKillsLeaderBoard", &LeaderBoard::BuiltInKillsLeaderBoard)
      .Operation("ShowAchievementsUI", &LeaderBoard::ShowAchievementsUI);
}

void LeaderBoard::OnClickedRanks() { MenuManager::instance->CheckRankProgress(); }

void LeaderBoard::UserScore() {
  for (const BoardIndex board : {kXp, kCash, kKills}) {
    const SceneObject& panel = *boards[board].ownScore;
    const int value = Prefs::Store().GetInt(kSources[board].ownScoreKey);
    Write(panel, kOwnName, OnlineServices().Games().LocalPlayer().name);
    Write(panel, kOwnValue, std::to_string(value));
    if (board == kXp) ShowBadge(*panel.Child(kOwnBadges), value);
  }
}

void LeaderBoard::BuiltInXPLeaderBoard() { OnlineServices().Games().ShowLeaderboard(kSources[kXp].id); }

void LeaderBoard::BuiltInCashLeaderBoard() { OnlineServices().Games().ShowLeaderboard(kSources[kCash].id); }

void LeaderBoard::BuiltInKillsLeaderBoard() { OnlineServices().Games().ShowLeaderboard(kSources[kKills].id); }

void LeaderBoard::ShowAchievementsUI() {
  Analytics::LogEvent("Achievements_Clicked");
  OnlineServices().Games().ShowAchievements();
}

void LeaderBoard::OnFrame() {
  if (!loading->IsActive()) return;
  timeActive += Time::Delta();
  if (timeActive <= kLongestSpinSeconds) return;
  loading->SetActive(false);
  timeActive = 0;
}

void LeaderBoard::Show(BoardIndex board, TimeSpan span) {
  m_Board = board;
  loading->SetActive(true);
  Daily_Selected->SetActive(span == TimeSpan::Daily);
  Weekly_Selected->SetActive(span == TimeSpan::Weekly);
  AllTime_Selected->SetActive(span == TimeSpan::AllTime);
  for (int i = 0; i < boards.Count(); ++i) {
    for (const Ref<SceneObject>& part : {boards[i].selectedMark, boards[i].title, boards[i].ownScore})
      part->SetActive(i == board);
    for (int page = 0; page < boards[i].pages.Count(); ++page) {
      boards[i].pages[page].panel->SetActive(i == board && page == IndexOf(span));
    }
  }

  using Scores = std::vector<BoardScore>;
  const auto loaded = [this, board, span](const Scores& scores) { OnLoaded(board, span, scores); };
  OnlineServices().Games().LoadTopScores(kSources[board].id, span, kRows,
                                         OnMainThread<Scores>({this, loaded}));
}

void LeaderBoard::OnLoaded(BoardIndex board, TimeSpan span, const List<BoardScore>& scores) {
  loading->SetActive(false);
  FillLeaderBoardData(board, boards[board].pages[IndexOf(span)].content, scores);
  const bool leads = !scores.empty() && scores[0].player.id == OnlineServices().Games().LocalPlayer().id;
  if (leads && span == TimeSpan::AllTime) SO_GPGSManager::Instance()->GlobalDominance();
}

void LeaderBoard::FillLeaderBoardData(BoardIndex board, Ref<SceneObject> content,
                                      const List<BoardScore>& scores) {
  while (content->ChildCount() < scores.Count()) Instantiate(boards[board].row, content);
  for (int i = 0; i < content->ChildCount(); ++i) {
    SceneObject& row = *content->Child(i);
    row.SetActive(scores.HasIndex(i));
    if (!scores.HasIndex(i)) continue;

    MenuManager::PanelHandler(row.Child(kNumber), row.Child(kMedal), i < kMedals);
    Write(row, kNumber, fmt::format("{:02}", i + 1));
    Write(row, kName, scores[i].player.name);
    Write(row, board == kXp ? kXpScore : kScoreOrBadges, std::to_string(scores[i].value));
    if (board == kXp) ShowBadge(*row.Child(kScoreOrBadges), scores[i].value);
  }
}

}  // namespace zelmar
