/*
 * Turns the pause panel's buttons into calls on UIManager, which decides whether the scene takes
 * them. Opening the panel swaps the small banners for the large one, and resuming swaps them back.
 * Once started, the panel is also registered in Scripts, where UIManager finds it when the
 * settings screen closes, so control runs both ways between the two classes. The commands use
 * UIManager::Instance unchecked, so a UIManager must have been created first.
 */
#include "missions/panels/PauseUiHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/run/Scripts.h"
#include "missions/panels/UIManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "progress/settings/SettingsHandler.h"
#include "services/ads/SO_AdGroup.h"
#include "services/ads/placements/SO_BannerAd.h"

namespace zelmar {

// The registered names are plain strings, so renaming a member does not rename its entry, and
// whatever looks it up by name keeps the old one.
void PauseUiHandler::Describe(TypeInfo<PauseUiHandler>& type) {
  type.Field("_adGroup_BannerSmall", &PauseUiHandler::_adGroup_BannerSmall)
      .Field("_soBannerAd_Large", &PauseUiHandler::_soBannerAd_Large)
      .Field("_smallBannerPosition", &PauseUiHandler::_smallBannerPosition)
      .Field("_soBannerAd_Small", &PauseUiHandler::_soBannerAd_Small)
      .Field("_settingsHandler", &PauseUiHandler::_settingsHandler)
      .ReadOnly("uiManager", &PauseUiHandler::uiManager)
      .ReadOnly("tutorialManager", &PauseUiHandler::tutorialManager)
      .Operation("ResumeGame", &PauseUiHandler::ResumeGame)
      .Operation("NextLevel", &PauseUiHandler::NextLevel)
      .Operation("RestartLevel", &PauseUiHandler::RestartLevel)
      .Operation("QuitToMainMenu", &PauseUiHandler::QuitToMainMenu)
      .Operation("QuitLevel", &PauseUiHandler::QuitLevel)
      .Operation("ChangeSensitivity", &PauseUiHandler::ChangeSensitivity)
      .Operation("ControlsSelection", &PauseUiHandler::ControlsSelection)
      .Operation("InvertControls", &PauseUiHandler::InvertControls)
      .Operation("ToggleVibration", &PauseUiHandler::ToggleVibration)
      .Operation("ToggleVibrationCS", &PauseUiHandler::ToggleVibrationCS)
      .Operation("ToggleCameraShake", &PauseUiHandler::ToggleCameraShake)
      .Operation("ToggleCameraShakeCS", &PauseUiHandler::ToggleCameraShakeCS);
}

// Reads the static at each call instead of keeping a copy, so it gives the manager created last.
Ref<UIManager> PauseUiHandler::uiManager() const { return UIManager::Instance; }
Ref<TutorialManager> PauseUiHandler::tutorialManager() const { return TutorialManager::Instance; }

void PauseUiHandler::OnEnable() {
  _adGroup_BannerSmall->TryToHideAd();
  _soBannerAd_Large->TryToShowAd();
}

void PauseUiHandler::OnStart() { Scripts::PauseUiHandler = this; }

void PauseUiHandler::OnDestroy() {
  // Clears the entry only while it is still this panel's. If a second panel has started in the
  // meantime, the first one's end must not wipe out the newer registration.
  if (Scripts::PauseUiHandler == this) Scripts::PauseUiHandler = nullptr;
}

// The manager reports nothing back, so the panel closes and the banners change even where the
// scene is not playable and the command itself is dropped.
void PauseUiHandler::ResumeGame() {
  UIManager::Instance->ResumeGame();
  Owner().SetActive(false);
  _adGroup_BannerSmall->TryToShowAd();
  _soBannerAd_Large->HideAd();
}

void PauseUiHandler::NextLevel() {
  UIManager::Instance->NextLevel();
  Owner().SetActive(false);
}

void PauseUiHandler::RestartLevel() {
  UIManager::Instance->RestartLevel();
  Owner().SetActive(false);
}

void PauseUiHandler::QuitToMainMenu() {
  UIManager::Instance->QuitToMainMenu();
  Owner().SetActive(false);
}

// This command and the settings below leave the panel open. They touch no member of the panel,
// which is why they can be static.
void PauseUiHandler::QuitLevel() { UIManager::Instance->QuitLevel(); }
void PauseUiHandler::ChangeSensitivity() { UIManager::Instance->ChangeSensitivity(); }
void PauseUiHandler::ControlsSelection(int controlId) { UIManager::Instance->ControlsSelection(controlId); }
void PauseUiHandler::InvertControls() { UIManager::Instance->InvertControls(); }
void PauseUiHandler::ToggleVibration() { UIManager::Instance->ToggleVibrationOnOff(); }
void PauseUiHandler::ToggleVibrationCS() { UIManager::Instance->ToggleVibrationOnOffCS(); }
void PauseUiHandler::ToggleCameraShake() { UIManager::Instance->ToggleCameraShake(); }
void PauseUiHandler::ToggleCameraShakeCS() { UIManager::Instance->ToggleCameraShakeCS(); }

}  // namespace zelmar
