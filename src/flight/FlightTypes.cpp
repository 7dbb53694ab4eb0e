/*
 * Registers the flight classes with the engine's reflection in one call, which gathers cameras,
 * displays, input, jets, animation and sound in a single list. The function registers just the
 * types it names, so including a class's header here is not enough.
 */
#include "flight/FlightTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "flight/animation/JetAnimationSystems.h"
#include "flight/camera/CameraShakerManager.h"
#include "flight/camera/CockpitInterior.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/display/CameraMovement.h"
#include "flight/display/EnemyDestroyed.h"
#include "flight/display/SelectPlayerFighters.h"
#include "flight/display/ShootButtonAnimator.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/input/FighterMobileInputSystem.h"
#include "flight/input/JetTouchPad.h"
#include "flight/input/VirtualButton.h"
#include "flight/input/VirtualJoyStick.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/jet/FighterConfiguration.h"
#include "flight/jet/FighterDetectValidBattleArea.h"
#include "flight/jet/FighterSwitcher.h"
#include "flight/legacy/ShowcaseUIManager.h"
#include "flight/model/EngineSoundLayer.h"
#include "flight/model/FighterFlightSystem.h"

namespace zelmar {

// The abstract bases of the jets' animation classes have no line here; each concrete class names
// its base in its own Describe.
void RegisterFlightTypes() {
  RegisterType<CameraMovement>();
  RegisterType<CameraShakerManager>();
  RegisterType<CockpitInterior>();
  RegisterType<EnemyDestroyed>();
  // This class is declared in a header that bears another name, so removing an include that looks
  // unused can break this line.
  RegisterType<PlayerFighterDisplayRotate>();
  RegisterType<SelectPlayerFighters>();
  RegisterType<EngineSoundLayer>();
  RegisterType<F18AnimationSystem>();
  RegisterType<F22AnimationSystem>();
  RegisterType<F35AnimationSystem>();
  RegisterType<FighterCameraSystem>();
  RegisterType<FighterCenterControlSystem>();
  RegisterType<FighterConfiguration>();
  RegisterType<FighterDetectValidBattleArea>();
  RegisterType<FighterFlightSystem>();
  RegisterType<FighterHardwareInputSystem>();
  RegisterType<FighterMobileInputSystem>();
  RegisterType<FighterSwitcher>();
  RegisterType<J20AnimationSystem>();
  RegisterType<JetTouchPad>();
  // This class and UIManager live in the Pellan namespace and need the qualifier.
  RegisterType<Pellan::ShootButtonAnimator>();
  RegisterType<Pellan::UIManager>();
  RegisterType<VirtualButton>();
  RegisterType<VirtualJoyStick>();
}

}  // namespace zelmar
