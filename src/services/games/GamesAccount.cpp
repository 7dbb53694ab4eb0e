/*
 * Ties the signed-in state to what is sent to the games service. Cloud requests go through
 * SaveAndLoad to the CloudSave queue, while scores and achievements go straight to the service.
 * Every change of player passes through SetPlayer, which also resets the queue so that answers
 * meant for the previous player are dropped.
 */
#include "services/games/GamesAccount.h"

#include <algorithm>

#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "platform/services/GamesService.h"
#include "services/OnlineServices.h"
#include "services/games/CloudPayload.h"

namespace zelmar {
namespace {

struct Leaderboard {
  const char* id;
  const char* scoreKey;
  const char* updatedLine;
  const char* failedLine;
};

constexpr Leaderboard kLeaderboards[] = {
    {GPGSIds::leaderboard_top_pilots_by_experience, PrefKeys::XP, "Xp LeaderBoard Updated",
     "XP LeaderBoard Failed to Update"},
    {GPGSIds::leaderboard_top_pilots_by_cash, PrefKeys::cash, "Cash LeaderBoard Updated",
     "Cash LeaderBoard Failed to Update"},
    {GPGSIds::leaderboard_top_survivors, PrefKeys::EnemiesDestroyed, "Kills LeaderBoard Updated",
     "KIlls LeaderBoard Failed to Update"},
};

}  // namespace

void GamesAccount::SignOut() {
  Prefs::Store().DeleteAll();
  SetPlayer(false, {});
}

// A request made while signed out is dropped, not kept for later.
void GamesAccount::SaveAndLoad(bool saving) {
  if (!connectedToGooglePlay) return;
  isSaving = saving;
  m_CloudSave.Request(saving);
}

std::string GamesAccount::GetString() const { return CloudPayload::GetString(); }

void GamesAccount::TraverseArray(List<std::string> data) const {
  for (const std::string& entry : data) LogInfo("{}", entry);
}

void GamesAccount::ReportLeaderboards() {
  for (const Leaderboard& board : kLeaderboards) {
    // Capturing by reference holds even if the answer comes late, because the table has static
    // storage.
    const auto log = [&board](ServiceError error) {
      LogInfo("{}", error ? board.failedLine : board.updatedLine);
    };
    if (connectedToGooglePlay) {
      OnlineServices().Games().ReportScore(board.id, Prefs::Store().GetInt(board.scoreKey, 0), log);
    } else {
      // Any error text selects the failure line; the text itself isn't logged.
      log("nobody is signed in");
    }
  }
}

// The caps keep a finished achievement at 100 per cent. Rank 4 reports 100, 80, about 57 and 40;
// the last has no cap and is full at rank 10.
void GamesAccount::ReportRank(int rank) {
  LevelUpAchievement(std::min(rank, 3));
  SeasonedPilotAchievement(std::min(rank, 5));
  SkiesConquerorAchievement(std::min(rank, 7));
  EliteAviatorAchievement(rank);
}

void GamesAccount::SetPlayer(bool signedIn, std::string tag) {
  connectedToGooglePlay = signedIn;
  gamertag = std::move(tag);
  m_CloudSave.Reset();
}

void GamesAccount::Report(const char* achievement, double percent) const {
  if (connectedToGooglePlay) OnlineServices().Games().ReportProgress(achievement, percent);
}

}  // namespace zelmar
