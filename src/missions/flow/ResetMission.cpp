
#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "missions/managers/Game.h"

namespace zelmar {

void StaticMethods::ResetMission() {
  if (Is::MissionResetCalled) return;
  Is::MissionResetCalled = true;
  if (Game::ManagerInstance) Game::ManagerInstance->MissionReset();
}

}  // namespace zelmar
