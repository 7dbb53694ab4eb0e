/*
 * Puts a player who was shot down back into flight: the jet is switched on, its life refilled and
 * its systems enabled, and then it is moved to the checkpoint that the GameManager holds.
 */
#include "missions/objectives/Checkpoint.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "missions/managers/GameManager.h"
#include "missions/player/PlayerHandler.h"
#include "weapons/health/FighterLifeSystem.h"

namespace zelmar {

void Checkpoint::Describe(TypeInfo<Checkpoint>& type) {
  type.Field("FighterLife", &Checkpoint::FighterLife)
      .Field("fighterCamera", &Checkpoint::fighterCamera)
      .Field("fighterCenterControlSystem", &Checkpoint::fighterCenterControlSystem)
      .Operation("ContinueFromCheckPoint", &Checkpoint::ContinueFromCheckPoint);
}

// Both GameManager::Instance and PlayerHandler::Instance have to exist by now. The jet's object is
// switched on before anything else, so the later steps work on an active one.
void Checkpoint::ContinueFromCheckPoint() {
  const GameManager& game = *GameManager::Instance;
  FighterLife->Owner().SetActive(true);
  FighterLife->m_checkPointLock = false;
  game.FadeScreen->SetActive(true);
  FighterLife->m_LifeCurrent = FighterLife->lifeMax;
  fighterCenterControlSystem->EnableAllSystem();
  PlayerHandler::Instance->Teleport(game.checkPointLocation->Position(), game.checkPointLocation->Rotation());
  fighterCamera->SetEnabled(true);
}

}  // namespace zelmar
