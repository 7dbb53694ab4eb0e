/*
 * Gives the buttons of the gameplay, reset, failure and pass screens their operations and forwards
 * each to a shared instance. Moves of the player go to PlayerHandler, changes of level to
 * TutorialManager. The handlers keep no state here, but the instance they call must exist when a
 * button is pressed.
 */
#include "missions/panels/PanelHandlers.h"

#include "engine/reflection/TypeInfo.h"
#include "flight/jet/FighterDetectValidBattleArea.h"
#include "missions/player/PlayerHandler.h"
#include "missions/tutorial/TutorialManager.h"

namespace zelmar {

void GameplayUIHandler::Describe(TypeInfo<GameplayUIHandler>& type) {
  type.Operation("ResetPlayerToStartPoint", &GameplayUIHandler::ResetPlayerToStartPoint);
}

void GameplayUIHandler::ResetPlayerToStartPoint() {
  // Goes through the player's battle area script, unlike the two resets below, which PlayerHandler
  // carries out itself.
  PlayerHandler::Instance->Scripts.FighterDetectValidBattleArea->ResetPlayerToStartPoint();
}

void MissionResetUIHandler::Describe(TypeInfo<MissionResetUIHandler>& type) {
  type.Operation("ResetPlayerPosition", &MissionResetUIHandler::ResetPlayerPosition)
      .Operation("RespawnPlayer", &MissionResetUIHandler::RespawnPlayer);
}

void MissionResetUIHandler::ResetPlayerPosition() { PlayerHandler::Instance->ResetFnc(); }
void MissionResetUIHandler::RespawnPlayer() { PlayerHandler::Instance->RespawnPlayer(); }

void MissionFailedUIHandler::Describe(TypeInfo<MissionFailedUIHandler>& type) {
  type.Operation("HomeScene", &MissionFailedUIHandler::HomeScene)
      .Operation("RestartScene", &MissionFailedUIHandler::RestartScene);
}

void MissionFailedUIHandler::HomeScene() { TutorialManager::Instance->QuitToMainMenu(); }
void MissionFailedUIHandler::RestartScene() { TutorialManager::Instance->RestartLevel(); }

void MissionPassedUIHandler::Describe(TypeInfo<MissionPassedUIHandler>& type) {
  // Names the failure handler as its base, so that leaving and restarting are written once and the
  // pass screen adds only the next level.
  type.Base<MissionFailedUIHandler>().Operation("NextMission", &MissionPassedUIHandler::NextMission);
}

void MissionPassedUIHandler::NextMission() { TutorialManager::Instance->NextLevel(); }

}  // namespace zelmar
