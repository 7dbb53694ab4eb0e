/*
 * Signs the player into the games service and turns each answer into account state through
 * SetPlayer. Two routes lead there: SignIntoGPGS, used by Initialize and PromptSignIn, also
 * reports the answer as the plug-in's outcome, while SignIn only tells its caller. Both wrap their
 * replies in OnMainThread, and a success on either route goes through TakeServicePlayer.
 */
#include "services/games/SO_GPGSManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/events/SO_Event.h"
#include "platform/Log.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "services/OnlineServices.h"
#include "services/games/GamesAccountOperations.h"

namespace zelmar {

void SO_GPGSManager::Describe(TypeInfo<SO_GPGSManager>& type) {
  type.Base<SO_Plugin>()
      .Field("_soEvent", &SO_GPGSManager::_soEvent)
      .Field("connectedToGooglePlay", &SO_GPGSManager::connectedToGooglePlay)
      .Field("gamertag", &SO_GPGSManager::gamertag)
      .Operation("PromptSignIn", &SO_GPGSManager::PromptSignIn);
  DescribeGamesAccount(type);
}

Ref<SO_GPGSManager> SO_GPGSManager::Instance() { return Assets::Singleton<SO_GPGSManager>(); }

void SO_GPGSManager::Initialize() {
  SO_Plugin::Initialize();
  SignIntoGPGS(false);
}

void SO_GPGSManager::PromptSignIn() { SignIntoGPGS(true); }

void SO_GPGSManager::SignIntoGPGS(bool prompt) {
  Trace("GPGS.SignIntoGPGS()");
  OnlineServices().Games().SignIn(prompt, OnMainThread<ServiceError>({this, &SO_GPGSManager::OnSignedIn}));
}

void SO_GPGSManager::SignIn(Callback<bool> onAnswered) {
  const auto apply = [this, onAnswered](ServiceError error) {
    // A refusal keeps the present gamertag and only drops the sign-in, unlike OnSignedIn, which
    // falls back to the guest's tag.
    error ? SetPlayer(false, gamertag) : TakeServicePlayer();
    onAnswered(!error);
  };
  OnlineServices().Games().SignIn(true, OnMainThread<ServiceError>({this, apply}));
}

void SO_GPGSManager::OnSignedIn(ServiceError error) {
  if (error) {
    // The account is settled before the outcome is reported, so whoever hears of the failure
    // already finds the guest in place.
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
  const GamesService& games = OnlineServices().Games();
  std::string tag = games.UserDisplayName();
  // std::toupper is undefined for negative values, and a UTF-8 byte above 127 may be one as a
  // plain char, hence the cast to unsigned char. "Ann7" becomes "ANN7".
  for (char& letter : tag) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string localUser = games.LocalPlayer().name;
  LogInfo("GamerTag from GetUserDisplayName{}", tag);
  LogInfo("GamerTag from from social platform{}", localUser);
  // An empty display name gives way to the local player's name, which keeps its own case.
  SetPlayer(true, tag.empty() ? localUser : std::move(tag));
}

}  // namespace zelmar
