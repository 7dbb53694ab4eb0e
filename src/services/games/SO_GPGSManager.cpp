#include "services/games/SO_GPGSManager.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "services/OnlineServices.h"

namespace zelmar {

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

}  // namespace zelmar
