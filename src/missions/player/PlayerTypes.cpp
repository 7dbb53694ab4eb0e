/*
 * Registers the component types of the player, cameras and controls in one call to
 * RegisterPlayerTypes. The headers are included because each RegisterType call names a type that
 * must be declared here.
 */
#include "missions/player/PlayerTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "missions/cameras/CameraKillEffect.h"
#include "missions/cameras/CameraManager.h"
#include "missions/cameras/OverlayCamerasManager.h"
#include "missions/controls/BtnFireAmmo.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/controls/ControlsSelectionUIHandler.h"
#include "missions/player/FlaresHandler.h"
#include "missions/player/JetSkinsHandler.h"
#include "missions/player/PlayerGroundGuide.h"
#include "missions/player/PlayerHandler.h"
#include "missions/player/PlayerSpawnPointsForEnemy.h"
#include "missions/player/PowerUpsHandler.h"
#include "missions/player/ShieldEffect.h"

namespace zelmar {

void RegisterPlayerTypes() {
  // Btn has no header of its own among the includes; its declaration arrives through one of the
  // others, as with the two Camera_ handlers below.
  RegisterType<Btn>();
  RegisterType<BtnFireAmmo>();
  RegisterType<CameraKillEffect>();
  RegisterType<CameraManager>();
  RegisterType<ControlsHandler>();
  RegisterType<ControlsSelectionUIHandler>();
  RegisterType<FlaresHandler>();
  RegisterType<OverlayCamerasManager>();
  RegisterType<Camera_BaseHandler>();
  RegisterType<Camera_OverlayHandler>();
  RegisterType<JetSkinsHandler>();
  RegisterType<PlayerGroundGuide>();
  // Names only the outer type; its nested ClsEvents has a Describe of its own but no entry in this
  // list.
  RegisterType<PlayerHandler>();
  RegisterType<PlayerSpawnPointsForEnemy>();
  RegisterType<PowerUpsHandler>();
  RegisterType<ShieldEffect>();
}

}  // namespace zelmar
