#include "services/games/SO_GPGSManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "services/OnlineServices.h"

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

void SO_GPGSManager::Describe(TypeInfo<SO_GPGSManager>& type) {
  type.Base<SO_Plugin>()
      .Field("connectedToGooglePlay", &SO_GPGSManager::connectedToGooglePlay)
      .Field("gamertag", &SO_GPGSManager::gamertag)
      .Operation("PromptSignIn", &SO_GPGSManager::PromptSignIn)
      .Operation("SignOut", &SO_GPGSManager::SignOut)
      .Operation("SaveToCloud", &SO_GPGSManager::SaveToCloud)
      .Operation("LoadFromCloud", &SO_GPGSManager::LoadFromCloud);
}

Ref<SO_GPGSManager> SO_GPGSManager::Instance() { return Assets::Singleton<SO_GPGSManager>(); }

void SO_GPGSManager::Initialize() {
  SO_Plugin::Initialize();
  Trace("GPGS.SignIntoGPGS()");
  OnlineServices().Games().SignIn(false, OnMainThread<ServiceError>({this, &SO_GPGSManager::OnSignedIn}));
}

void SO_GPGSManager::PromptSignIn() {
  OnlineServices().Games().SignIn(true, OnMainThread<ServiceError>({this, &SO_GPGSManager::OnSignedIn}));
}

void SO_GPGSManager::SignIn(Callback<bool> onAnswered) {
  const auto apply = [this, onAnswered](ServiceError error) {
    error ? SetPlayer(false, gamertag) : TakeServicePlayer();
    onAnswered(!error);
  };
  OnlineServices().Games().SignIn(true, OnMainThread<ServiceError>({this, apply}));
}

void SO_GPGSManager::SignOut() {
  Prefs::Store().DeleteAll();
  SetPlayer(false, {});
}

void SO_GPGSManager::SaveAndLoad(bool saving) {
  if (connectedToGooglePlay) m_CloudSave.Request(saving);
}

void SO_GPGSManager::ReportLeaderboards() {
  for (const Leaderboard& board : kLeaderboards) {
    const auto log = [&board](ServiceError error) {
      LogInfo("{}", error ? board.failedLine : board.updatedLine);
    };
    if (connectedToGooglePlay) {
      OnlineServices().Games().ReportScore(board.id, Prefs::Store().GetInt(board.scoreKey, 0), log);
    } else {
      log("nobody is signed in");
    }
  }
}

void SO_GPGSManager::ReportRank(int rank) {
  LevelUpAchievement(std::min(rank, 3));
  SeasonedPilotAchievement(std::min(rank, 5));
  SkiesConquerorAchievement(std::min(rank, 7));
  EliteAviatorAchievement(rank);
}

void SO_GPGSManager::OnSignedIn(ServiceError error) {
  if (error) {
    PlayAsGuest();
    Trace("GPGS.SignIntoGPGS().Failed to SignIn");
    return InitializeFailed();
  }
  TakeServicePlayer();
  Trace("GPGS.SignIntoGPGS().Success");
  InitializePassed();
  if (SoundManager::instance) SoundManager::instance->SetNameAndImage();
}

void SO_GPGSManager::TakeServicePlayer() {
  std::string tag = OnlineServices().Games().LocalPlayer().name;
  for (char& letter : tag) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  SetPlayer(true, std::move(tag));
}

void SO_GPGSManager::SetPlayer(bool signedIn, std::string tag) {
  connectedToGooglePlay = signedIn;
  gamertag = std::move(tag);
  m_CloudSave.Reset();
}

void SO_GPGSManager::Report(const char* achievement, double percent) const {
  if (connectedToGooglePlay) OnlineServices().Games().ReportProgress(achievement, percent);
}

}  // namespace zelmar
