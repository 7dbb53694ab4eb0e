/*
 * Registers the mission classes with the reflection system, one `RegisterType` call for each
 * class, in groups that roughly follow the folders of the headers above.
 */
#include "missions/MissionsTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "missions/area/BoundaryWallsManager.h"
#include "missions/chest/CanvasFadeController.h"
#include "missions/chest/CardRevealSystem.h"
#include "missions/chest/TreasureChestAnimator.h"
#include "missions/flow/MissionManager.h"
#include "missions/legacy/Bastik_UI_Handler.h"
#include "missions/legacy/GameplayManager.h"
#include "missions/legacy/Tutorial.h"
#include "missions/legacy/ValidBattleAreaDetector.h"
#include "missions/legacy/clampPosition.h"
#include "missions/levels/LevelHandler.h"
#include "missions/levels/LevelPhase.h"
#include "missions/levels/Levels.h"
#include "missions/levels/LevelsManager.h"
#include "missions/levels/SeaLevel.h"
#include "missions/managers/GameManager.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/DuelScore.h"
#include "missions/objectives/LevelComplete.h"
#include "missions/objectives/LevelObjective.h"
#include "missions/objectives/LevelSuccessTrigger.h"
#include "missions/objectives/RingPathHandler.h"
#include "missions/objectives/SpawnSequencer.h"
#include "missions/panels/CheckRewarded.h"
#include "missions/panels/PanelHandlers.h"
#include "missions/panels/PauseUiHandler.h"
#include "missions/panels/UIManager.h"
#include "missions/survival/SurvivalMode.h"
#include "missions/tutorial/TutorialManager.h"

namespace zelmar {

// The list is written by hand: a class that is missing here is not registered by this function,
// and a new one needs both its declaration from a header above and a line below. The calls pass
// nothing but the type, so the template argument is the only thing to get right.
void RegisterMissionsTypes() {
  RegisterType<CanvasFadeController>();
  RegisterType<CardRevealSystem>();
  RegisterType<TreasureChestAnimator>();
  RegisterType<GameManager>();
  RegisterType<MissionManager>();
  RegisterType<SurvivalMode>();

  RegisterType<LevelHandler>();
  RegisterType<LevelPhase>();
  RegisterType<Levels>();
  RegisterType<LevelsManager>();
  RegisterType<SeaLevel>();
  // No header above bears this class's name, as is also true of `BoundaryWall` and `HUDHandler`;
  // such classes come in with the headers of others, so a missing include line does not mean a
  // missing class.
  RegisterType<SurvivalProperties>();

  RegisterType<Checkpoint>();
  RegisterType<DuelScore>();
  RegisterType<LevelComplete>();
  RegisterType<LevelObjective>();
  RegisterType<LevelSuccessTrigger>();
  RegisterType<RingPathHandler>();
  RegisterType<SpawnSequencer>();
  RegisterType<BoundaryWall>();
  RegisterType<BoundaryWallsManager>();

  RegisterType<CheckRewarded>();
  RegisterType<GameplayUIHandler>();
  RegisterType<HUDHandler>();
  RegisterType<MissionFailedUIHandler>();
  RegisterType<MissionPassedUIHandler>();
  RegisterType<MissionResetUIHandler>();
  RegisterType<PauseUiHandler>();
  RegisterType<UIManager>();

  // `TutorialManager` and the `Tutorial` registered further down are separate classes, and each
  // needs its own call.
  RegisterType<TutorialManager>();
  RegisterType<TutorialUIHandler>();

  RegisterType<Bastik_UI_Handler>();
  RegisterType<Tutorial>();
  RegisterType<GameplayManager>();
  RegisterType<OneVsOne_GameplayManager>();
  RegisterType<Campaign_GameplayManager>();
  RegisterType<SeaOffensive_GameplayManager>();
  RegisterType<Survival_GameplayManager>();
  RegisterType<Abstracts>();
  RegisterType<Interfaces>();
  RegisterType<clampPosition>();
  RegisterType<Study>();
  // `Conflic` is the class name as declared; the call must spell it the same way to compile.
  RegisterType<Conflic>();
  RegisterType<TouchInput>();
  RegisterType<PlaceholderComponent>();
  RegisterType<ValidBattleAreaDetector>();
  RegisterType<ZoomCameraControl>();
}

}  // namespace zelmar
