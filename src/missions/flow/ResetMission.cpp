#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "missions/managers/Game.h"

namespace zelmar {

void StaticMethods::ResetMission() {
  if (Is::MissionResetCalled) return;
  Is::MissionResetCalled = true;
  if (!Game::ManagerInstance) return;
  try {
    Game::ManagerInstance->MissionReset();
  } catch (const std::exception& error) {
    // The caller hears of it too; the reset stays claimed until the player's handle is made again.
    DebugLog(error.what(), Colors::Red);
    throw;
  }
}

}  // namespace zelmar
