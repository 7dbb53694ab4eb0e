#include "services/games/SO_GPGSManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

struct Leaderboard {
  const char* id;
  const char* scoreKey;
  const char* updatedLine;
  const char* failedLine;
};

constexpr Leaderboard kLeaderboards[] = {
    {"top_pilots_by_experience", PrefKeys::XP, "Xp LeaderBoard Updated", "XP LeaderBoard Failed to Update"},
    {"top_pilots_by_cash", PrefKeys::cash, "Cash LeaderBoard Updated", "Cash LeaderBoard Failed to Update"},
    {"top_survivors", PrefKeys::EnemiesDestroyed, "Kills LeaderBoard Updated",
     "KIlls LeaderBoard Failed to Update"},
};

}  // namespace

void SO_GPGSManager::Describe(TypeInfo<SO_GPGSManager>& type) {
  type.Base<SO_Plugin>()
      .Field("connectedToGooglePlay", &SO_GPGSManager::connectedToGooglePlay)
      .Field("gamertag", &SO_GPGSManager::gamertag);
}

Ref<SO_GPGSManager> SO_GPGSManager::Instance() { return Assets::Singleton<SO_GPGSManager>(); }

void SO_GPGSManager::SaveAndLoad(bool saving) {
  if (connectedToGooglePlay) onCloudRequested.Invoke(saving);
}

void SO_GPGSManager::ReportLeaderboards() {
  for (const Leaderboard& board : kLeaderboards) {
    const auto log = [&board](bool updated) {
      LogInfo("{}", updated ? board.updatedLine : board.failedLine);
    };
    if (connectedToGooglePlay) {
      onScoreReported.Invoke(board.id, Prefs::Store().GetInt(board.scoreKey, 0), log);
    } else {
      log(false);
    }
  }
}

void SO_GPGSManager::ReportRank(int rank) {
  LevelUpAchievement(std::min(rank, 3));
  SeasonedPilotAchievement(std::min(rank, 5));
  SkiesConquerorAchievement(std::min(rank, 7));
  EliteAviatorAchievement(rank);
}

void SO_GPGSManager::ReportProgress(std::string_view achievement, double percent) {
  if (connectedToGooglePlay) onProgressReported.Invoke(achievement, percent);
}

}  // namespace zelmar
