/*
 * Turns the presses of a mission's buttons into calls on the player's jet, the tutorial and the
 * pause screen. Scene wiring reaches the methods by the names given in Describe, and nearly all of
 * them forward at once without keeping state of their own. Held buttons read and write flags in
 * the jet's input system, while tapped ones call an action there or in the system that owns it.
 * The single Instance is claimed in OnCreate, and the hint and refill methods of the same class
 * work on the widget groups described here.
 */
#include "missions/controls/ControlsHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/panels/UIManager.h"
#include "missions/player/PlayerHandler.h"
#include "missions/tutorial/TutorialManager.h"
#include "progress/items/SO_PowerUp.h"
#include "weapons/flares/FighterFlaresSystem.h"

namespace zelmar {
namespace {

// Looks the player up afresh for each call, so no reference to a jet is kept between presses.
// PlayerHandler::Instance must exist by the time a button or a held flag is used.
const PlayerHandler::ClsScripts& Jet() { return PlayerHandler::Instance->Scripts; }
FighterHardwareInputSystem& JetInput() { return *Jet().FighterHardwareInputSystem; }

}  // namespace

void ControlsHandler::ClsTutorialControl::Describe(TypeInfo<ClsTutorialControl>& type) {
  // IsShown is not described, because it is a mark made during the mission: ResetControlsTutorial
  // clears it and ToggleTutorial sets it.
  type.Field("IsOn", &ClsTutorialControl::IsOn)
      .Field("ShowOnStart", &ClsTutorialControl::ShowOnStart)
      .Field("LevelIndex", &ClsTutorialControl::LevelIndex)
      .Field("UiGos", &ClsTutorialControl::UiGos);
}

void ControlsHandler::Describe(TypeInfo<ControlsHandler>& type) {
  using Self = ControlsHandler;
  // The names "fire" and "FireBulletsInput" share one pair of accessors, so a value written
  // through either is read back through both. Renaming a string here breaks whatever is wired to
  // it by that name, even though the code still compiles.
  type.Field("_adsUI", &Self::_adsUI)
      .Field("_machineGunUI", &Self::_machineGunUI)
      .Field("_basicMissileUI", &Self::_basicMissileUI)
      .Field("_multiMissileUI", &Self::_multiMissileUI)
      .Field("_superMissileUI", &Self::_superMissileUI)
      .Field("_flaresUI", &Self::_flaresUI)
      .Field("_shieldUI", &Self::_shieldUI)
      .Field("_tutorialControls", &Self::_tutorialControls)
      .Transient("FireBulletsInput", &Self::FireBulletsInput, &Self::SetFireBulletsInput)
      .Transient("fire", &Self::FireBulletsInput, &Self::SetFireBulletsInput)
      .Transient("isThrottlePressed", &Self::isThrottlePressed, &Self::SetThrottlePressed)
      .Transient("isDeThrottlePressed", &Self::isDeThrottlePressed, &Self::SetDeThrottlePressed)
      .Operation("FireBullets", &Self::FireBullets)
      .Operation("FireBasicMissile", &Self::FireBasicMissile)
      .Operation("FireMultiMissiles", &Self::FireMultiMissiles)
      .Operation("FireSuperMissile", &Self::FireSuperMissile)
      .Operation("FireFlares", &Self::FireFlares)
      .Operation("SwitchTarget", &Self::SwitchTarget)
      .Operation("ChangeCamera", &Self::ChangeCamera)
      .Operation("ChangeMap", &Self::ChangeMap)
      .Operation("PerformEVS", &Self::PerformEVS)
      .Operation("PowerUp", &Self::PowerUp)
      .Operation("PauseGame", &Self::PauseGame)
      .Operation("ActiveHardwareInput", &Self::ActiveHardwareInput)
      .ReadOnly("AdsUI", &Self::AdsUI)
      .ReadOnly("MachineGunUI", &Self::MachineGunUI)
      .ReadOnly("BasicMissileUI", &Self::BasicMissileUI)
      .ReadOnly("MultiMissileUI", &Self::MultiMissileUI)
      .ReadOnly("SuperMissileUI", &Self::SuperMissileUI)
      .ReadOnly("FlaresUI", &Self::FlaresUI)
      .ReadOnly("ShieldUI", &Self::ShieldUI)
      .Operation("EnableBtnFire", &Self::EnableBtnFire)
      .Operation("EnableBtnSuperMissile", &Self::EnableBtnSuperMissile)
      .Operation("FireGeneralMissile", &Self::FireGeneralMissile)
      .Operation("LaunchMultiMissileWithCameraChange", &Self::LaunchMultiMissileWithCameraChange)
      .Operation("CompleteTutorialStep", &Self::CompleteTutorialStep)
      .Operation("NextTutorialStep", &Self::NextTutorialStep)
      .Operation("WatchAdToSkipTutorial", &Self::WatchAdToSkipTutorial)
      .Operation("ShowControlsTutorial", &Self::ShowControlsTutorial)
      .Operation("HideControlsTutorial", &Self::HideControlsTutorial)
      .Operation("ShowSuperMissileTutorial", &Self::ShowSuperMissileTutorial)
      .Operation("HideSuperMissileTutorial", &Self::HideSuperMissileTutorial)
      .Operation("ShowWatchAdPnl", &Self::ShowWatchAdPnl)
      .Operation("WatchRewardedAdForMoreAmmo", &Self::WatchRewardedAdForMoreAmmo)
      .Operation("WatchRewardedAdForMorePowerUps", &Self::WatchRewardedAdForMorePowerUps);
}

// The held state lives in the jet's input system alone. These accessors keep no copy, so a change
// made there by other input shows here too.
bool ControlsHandler::FireBulletsInput() const { return JetInput().fire; }
void ControlsHandler::SetFireBulletsInput(bool held) { JetInput().fire = held; }
bool ControlsHandler::isThrottlePressed() const { return JetInput().isThrottlePressed; }
void ControlsHandler::SetThrottlePressed(bool held) { JetInput().isThrottlePressed = held; }
bool ControlsHandler::isDeThrottlePressed() const { return JetInput().isDeThrottlePressed; }
void ControlsHandler::SetDeThrottlePressed(bool held) { JetInput().isDeThrottlePressed = held; }

void ControlsHandler::FireBullets() { JetInput().FireBullets(); }
// The basic missile is the input system's general missile. This class's own FireGeneralMissile is
// a different, empty method, so wiring a button to that one fires nothing.
void ControlsHandler::FireBasicMissile() { JetInput().FireGeneralMissile(); }
void ControlsHandler::FireMultiMissiles() {
  // Goes to the centre control system directly and not through the input system, unlike the basic
  // and super missiles.
  Jet().FighterCenterControlSystem->launchMultiMissileWithCameraChange();
}
void ControlsHandler::FireSuperMissile() { JetInput().FireSuperMissile(); }
// Flares also bypass the input system and go to their own system's instance.
void ControlsHandler::FireFlares() { FighterFlaresSystem::Instance->LaunchFlares(); }
void ControlsHandler::SwitchTarget() { JetInput().SwtichTarget(); }
void ControlsHandler::ChangeCamera() { JetInput().ChangeCamera(); }
void ControlsHandler::ChangeMap() { JetInput().ChangeMap(); }
void ControlsHandler::PerformEVS() { Jet().FighterFlightSystem->PerformEVS(); }
void ControlsHandler::PauseGame() { UIManager::Instance->PauseGame(); }
void ControlsHandler::ActiveHardwareInput(bool active) { JetInput().ActiveHardwareInput(active); }

void ControlsHandler::PowerUp(Ref<SO_PowerUp> item) {
  // A count of 0 or less leads to the ad and leaves the player untouched; a count of 1 goes on to
  // PlayerHandler. The stock is not reduced here. The item must not be null, since its count is
  // read first.
  if (item->GetCountFromPrefs() <= 0) return WatchRewardedAdForMorePowerUps(item);
  PlayerHandler::Instance->PowerUp(item);
}

void ControlsHandler::EnableBtnFire(const ClsAmmoUI& group, bool enable) {
  // Not every group has a button, so a missing one is passed over.
  if (group.BtnFire) group.BtnFire->SetEnabled(enable);
}

bool ControlsHandler::isTutorialScene() const {
  // Either sign is enough: the tutorial scene being active, or a tutorial manager being present in
  // some other scene.
  return SO_Scenes::Instance()->Tutorial->IsActive() || TutorialManager::Instance;
}

void ControlsHandler::NextTutorialStep() {
  if (isTutorialScene()) TutorialManager::Instance->TryToShowNextTutorialStep();
}

// The training flight's own skip decides whether an ad can be shown.
void ControlsHandler::WatchAdToSkipTutorial() {
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instance) tutorial->WatchAdToSkipTutorial();
}

void ControlsHandler::OnCreate() {
  // The first handler keeps its place. A later one destroys its whole scene object, not just this
  // component, and leaves Instance as it was.
  if (Instance) return Destroy(Owner());
  Instance = this;
}

}  // namespace zelmar
