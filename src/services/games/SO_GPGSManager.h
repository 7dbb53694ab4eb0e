#pragma once

#include "services/games/GamesAccount.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

class SO_Event;

/// The games service: who is signed in, their achievements and scores, and their cloud save.
class SO_GPGSManager : public SO_Plugin, public GamesAccount {
 public:
  SO_GPGSManager() : GamesAccount(/*restoresInDebugBuilds=*/false) {}

  static void Describe(TypeInfo<SO_GPGSManager>& type);
  static Ref<SO_GPGSManager> Instance();

  /// Signs in without asking, which works for a player who has accepted before.
  void Initialize() override;
  void PromptSignIn();
  /// Asks the player. A refusal leaves nobody signed in; neither outcome touches the stored progress.
  void SignIn(Callback<bool> onAnswered);
  void PlayAsGuest() { SetPlayer(false, kGuestTag); }

  Ref<SO_Event> _soEvent;

 private:
  /// The sign-in that reports as the plug-in's outcome; `prompt` asks the player if need be.
  void SignIntoGPGS(bool prompt);
  void OnSignedIn(ServiceError error);
  void TakeServicePlayer();
};

}  // namespace zelmar
