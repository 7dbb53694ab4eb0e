#pragma once

#include "engine/scene/Component.h"
#include "services/games/GamesAccount.h"

namespace zelmar {

class SO_Event;

/// The games service as a scene component, one for the run. It has no sign-in of its own: whoever sets
/// `connectedToGooglePlay` signs the player in, and its cloud save restores in debug builds too.
class GPGS : public Component, public GamesAccount {
 public:
  static void Describe(TypeInfo<GPGS>& type);

  GPGS() : GamesAccount(/*restoresInDebugBuilds=*/true) {}

  void FncAwake();
  void FncStart();
  /// This form never signs in by itself; these are here for the wiring that calls them.
  void PromptSignIn() {}
  void ConfigureGPGS() {}

  bool IsConnectedToGooglePlay() const { return connectedToGooglePlay; }
  /// A change of player: the saved game must be read again before anything is saved over it.
  void SetConnectedToGooglePlay(bool connected);

  static inline Ref<GPGS> Instance;
  Ref<SO_Event> _soEvent;
};

}  // namespace zelmar
