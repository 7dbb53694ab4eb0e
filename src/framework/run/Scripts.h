#pragma once

#include "engine/core/Ref.h"

namespace zelmar {

class AmmoStore;
class FighterCenterControlSystem;
class PauseUiHandler;
class PlayerHandler;

/// The one live instance of a few mission components. Each stores itself; readers test before use.
struct Scripts {
  static inline Ref<zelmar::PlayerHandler> PlayerHandler;
  static inline Ref<zelmar::AmmoStore> AmmoStore;
  static inline Ref<zelmar::FighterCenterControlSystem> FighterCenterControlSystem;
  static inline Ref<zelmar::PauseUiHandler> PauseUiHandler;
};

}  // namespace zelmar
