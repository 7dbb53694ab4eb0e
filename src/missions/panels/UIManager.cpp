/*
 * Relays screen commands to Game::ManagerInstance and then raises the event of the same name, so
 * the scene reacts to a command already carried out. Most commands go through Send, which drops
 * them unless the scene is playable. QuitLevel has no game command and turns to SurvivalMode
 * instead, while CloseSettingsPnl chooses its path by scene. The two camera shake commands also
 * refresh the running shaker. OnCreate publishes the manager as Instance, through which the pause
 * panel reaches it.
 */
#include "missions/panels/UIManager.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "flight/camera/CameraShakerManager.h"
#include "framework/run/Is.h"
#include "framework/run/Scripts.h"
#include "framework/run/Temp.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/panels/PauseUiHandler.h"
#include "missions/survival/SurvivalMode.h"
#include "progress/audio/SoundManager.h"

namespace zelmar {
namespace {

// A scene may have no shaker, hence the check. Callers come here only after Send returned true, so
// a dropped command leaves the shaker alone.
void RefreshCameraShaker() {
  if (CameraShakerManager::ms_Instance) CameraShakerManager::ms_Instance->ToggleCameraShake();
}

}  // namespace

// Each event bears the name of the command that raises it. ControlsSelection alone carries a
// value, the chosen control's id.
void UIManager::ClsEvents::Describe(TypeInfo<ClsEvents>& type) {
  type.Field("PauseGame", &ClsEvents::PauseGame)
      .Field("ResumeGame", &ClsEvents::ResumeGame)
      .Field("NextLevel", &ClsEvents::NextLevel)
      .Field("RestartLevel", &ClsEvents::RestartLevel)
      .Field("QuitToMainMenu", &ClsEvents::QuitToMainMenu)
      .Field("QuitLevel", &ClsEvents::QuitLevel)
      .Field("ChangeSensitivity", &ClsEvents::ChangeSensitivity)
      .Field("InvertControls", &ClsEvents::InvertControls)
      .Field("ControlsSelection", &ClsEvents::ControlsSelection)
      .Field("ToggleVibrationOnOff", &ClsEvents::ToggleVibrationOnOff)
      .Field("ToggleVibrationOnOffCS", &ClsEvents::ToggleVibrationOnOffCS)
      .Field("ToggleCameraShake", &ClsEvents::ToggleCameraShake)
      .Field("ToggleCameraShakeCS", &ClsEvents::ToggleCameraShakeCS)
      .Field("CloseSettingsPnl", &ClsEvents::CloseSettingsPnl);
}

void UIManager::Describe(TypeInfo<UIManager>& type) {
  type.Field("_uiGos", &UIManager::_uiGos)
      .Field("_uiCanvases", &UIManager::_uiCanvases)
      .Field("_events", &UIManager::_events)
      .Field("_controlsHandler", &UIManager::_controlsHandler)
      .Operation("PauseGame", &UIManager::PauseGame)
      .Operation("ResumeGame", &UIManager::ResumeGame)
      .Operation("NextLevel", &UIManager::NextLevel)
      .Operation("RestartLevel", &UIManager::RestartLevel)
      .Operation("QuitToMainMenu", &UIManager::QuitToMainMenu)
      .Operation("QuitLevel", &UIManager::QuitLevel)
      .Operation("ChangeSensitivity", &UIManager::ChangeSensitivity)
      .Operation("InvertControls", &UIManager::InvertControls)
      .Operation("ControlsSelection", &UIManager::ControlsSelection)
      .Operation("ToggleVibrationOnOff", &UIManager::ToggleVibrationOnOff)
      .Operation("ToggleVibrationOnOffCS", &UIManager::ToggleVibrationOnOffCS)
      .Operation("ToggleCameraShake", &UIManager::ToggleCameraShake)
      .Operation("ToggleCameraShakeCS", &UIManager::ToggleCameraShakeCS)
      .Operation("CloseSettingsPnl", &UIManager::CloseSettingsPnl)
      .Operation("SetTimeScaleTo", &UIManager::SetTimeScaleTo);
}

void UIManager::OnStart() {
  // In the hangar, while this tutorial condition holds, the method leaves before touching either
  // list, so objects and canvases keep the state they already have.
  if (Is::CurrentSceneHangarScene() && Is::TutorialNotPlayedAndSelectJetForTutorial()) return;
  // With three entries, index 0 is switched on and 1 and 2 off; an empty list changes nothing.
  // Objects are switched as a whole, canvases only as components.
  for (int i = 0; i < _uiGos.Count(); ++i) _uiGos[i]->SetActive(i == 0);
  for (int i = 0; i < _uiCanvases.Count(); ++i) _uiCanvases[i]->SetEnabled(i == 0);
}

// Takes the command as a pointer to a member of Game, so one body serves all commands without
// arguments. The scene check comes before ManagerInstance is dereferenced, so a playable scene
// must have a manager. The reaction follows the command, so its listeners find the game already
// changed.
bool UIManager::Send(void (Game::*command)(), const Event<>& reaction) {
  if (!Temp::IsPlayableScene()) return false;
  std::invoke(command, *Game::ManagerInstance);
  reaction.InvokeGuarded();
  return true;
}

void UIManager::PauseGame() { Send(&Game::PauseGame, _events.PauseGame); }
void UIManager::ResumeGame() { Send(&Game::ResumeGame, _events.ResumeGame); }
void UIManager::NextLevel() { Send(&Game::NextLevel, _events.NextLevel); }
void UIManager::RestartLevel() { Send(&Game::RestartLevel, _events.RestartLevel); }
void UIManager::QuitToMainMenu() { Send(&Game::QuitToMainMenu, _events.QuitToMainMenu); }
void UIManager::ChangeSensitivity() { Send(&Game::ChangeSensitivity, _events.ChangeSensitivity); }
void UIManager::InvertControls() { Send(&Game::InvertControls, _events.InvertControls); }
void UIManager::ToggleVibrationOnOff() { Send(&Game::ToggleVibrationOnOff, _events.ToggleVibrationOnOff); }
void UIManager::ToggleVibrationOnOffCS() {
  Send(&Game::ToggleVibrationOnOffCS, _events.ToggleVibrationOnOffCS);
}

void UIManager::ToggleCameraShake() {
  if (Send(&Game::ToggleCameraShake, _events.ToggleCameraShake)) RefreshCameraShaker();
}

void UIManager::ToggleCameraShakeCS() {
  if (Send(&Game::ToggleCameraShakeCS, _events.ToggleCameraShakeCS)) RefreshCameraShaker();
}

// Follows the same steps as Send, written out because the id has to reach both the command and the
// event, and Send takes only commands without arguments.
void UIManager::ControlsSelection(int controlId) {
  if (!Temp::IsPlayableScene()) return;
  Game::ManagerInstance->ControlsSelection(controlId);
  _events.ControlsSelection.InvokeGuarded(controlId);
}

// The event comes first, so the scene's listeners run before the survival run hears of the quit.
// In a mission without SurvivalMode, the event is all that happens.
void UIManager::QuitLevel() {
  if (!Temp::IsPlayableScene()) return;
  _events.QuitLevel.InvokeGuarded();
  if (SurvivalMode::Instance) SurvivalMode::Instance->OnClickedQuit();
}

void UIManager::CloseSettingsPnl() {
  // Raised ahead of any scene check, so listeners hear of the closing in the hangar as well as in
  // a mission.
  _events.CloseSettingsPnl.InvokeGuarded();
  if (Is::CurrentSceneHangarScene()) return SoundManager::instance->OnClickSetting_Close();
  // The panel's own ResumeGame also hides it and swaps the banners. That method calls back into
  // ResumeGame here, which does not call the panel, so the two do not loop. The call after it
  // covers scenes where no panel has registered.
  if (Scripts::PauseUiHandler) Scripts::PauseUiHandler->ResumeGame();
  ResumeGame();
}

// Has no scene check, unlike the commands, so it also takes effect outside a mission.
void UIManager::SetTimeScaleTo(float timeScale) { Time::SetScale(timeScale); }

}  // namespace zelmar
