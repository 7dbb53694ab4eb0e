/*
 * Switches groups of scene objects on and off to show settings pages, and passes the panel's
 * controls on to the objects that act on them. ShowSettingsPnl is the main route: it hides the
 * pages of _pnlGos and then shows the chosen one. The account groups are lists of their own,
 * switched on after a call with -1. The static methods keep no state and go through SafeCall to
 * UIManager, the jet's control system or the ammo store.
 */
#include "progress/settings/SettingsHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/run/Scripts.h"
#include "missions/panels/UIManager.h"
#include "progress/audio/SoundManager.h"
#include "progress/missiles/AmmoStore.h"
#include "progress/settings/GraphicsHandler.h"
#include "services/config/DB_Firebase.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {

void SettingsHandler::ClsPnlGos::Describe(TypeInfo<ClsPnlGos>& type) {
  type.Field("PnlGos", &ClsPnlGos::PnlGos);
}

// The names are given as strings apart from the members, so renaming a member in C++ does not
// change the name it is registered under. Static operations are registered in the same way as the
// others.
void SettingsHandler::Describe(TypeInfo<SettingsHandler>& type) {
  type.Field("_alwaysShowFirstPnlOnEnable", &SettingsHandler::_alwaysShowFirstPnlOnEnable)
      .Field("_pnlGos", &SettingsHandler::_pnlGos)
      .Field("_controlSettingGos", &SettingsHandler::_controlSettingGos)
      .Field("_audioSettingGos", &SettingsHandler::_audioSettingGos)
      .Field("_graphicSettingGos", &SettingsHandler::_graphicSettingGos)
      .Field("_accountSignInSettingGos", &SettingsHandler::_accountSignInSettingGos)
      .Field("_accountSignOutSettingGos", &SettingsHandler::_accountSignOutSettingGos)
      .Field("_graphicsHandler", &SettingsHandler::_graphicsHandler)
      .Field("_btnGraphics", &SettingsHandler::_btnGraphics)
      .Operation("ShowSettingsPnl", &SettingsHandler::ShowSettingsPnl)
      .Operation("ShowPnl", &SettingsHandler::ShowPnl)
      .Operation("CheckIfGraphicsSettingsIsAllowed", &SettingsHandler::CheckIfGraphicsSettingsIsAllowed)
      .Operation("ShowControlSettings", &SettingsHandler::ShowControlSettings)
      .Operation("ShowAccountSettings", &SettingsHandler::ShowAccountSettings)
      .Operation("ShowAccountSigninSettings", &SettingsHandler::ShowAccountSigninSettings)
      .Operation("ShowAccountSignOutSettings", &SettingsHandler::ShowAccountSignOutSettings)
      .Operation("SetGraphicsQuality", &SettingsHandler::SetGraphicsQuality)
      .Operation("CloseSettingsPnl", &SettingsHandler::CloseSettingsPnl)
      .Operation("ControlsSelection", &SettingsHandler::ControlsSelection)
      .Operation("ToggleVibrationOnOff", &SettingsHandler::ToggleVibrationOnOff)
      .Operation("ToggleCameraShake", &SettingsHandler::ToggleCameraShake)
      .Operation("ChangeSensitivity", &SettingsHandler::ChangeSensitivity)
      .Operation("InvertControls", &SettingsHandler::InvertControls)
      .Operation("ResetAmmoSliders", &SettingsHandler::ResetAmmoSliders)
      .Operation("PurchaseAmmo", &SettingsHandler::PurchaseAmmo)
      .Operation("SR_RefillMissile_slider", &SettingsHandler::SR_RefillMissile_slider)
      .Operation("LR_RefillMissile_slider", &SettingsHandler::LR_RefillMissile_slider)
      .Operation("Flare_slider", &SettingsHandler::Flare_slider);
}

// Pages

void SettingsHandler::OnEnable() {
  // Comes first and without a condition, so the graphics button is right even when the flag below
  // is off and the panel keeps the page it had.
  CheckIfGraphicsSettingsIsAllowed();
  // Page 0 opens by the same route as any other page, so the button sound plays here too if there
  // is a SoundManager.
  if (_alwaysShowFirstPnlOnEnable) ShowSettingsPnl(0);
}

void SettingsHandler::CheckIfGraphicsSettingsIsAllowed() {
  // One flag drives both the object that owns the graphics handler and the button, so the two come
  // and go together.
  const bool allowed = DB_Firebase::Instance()->Data.IsGraphicsSettingsOn;
  _graphicsHandler->Owner().SetActive(allowed);
  _btnGraphics->SetActive(allowed);
}

void SettingsHandler::ShowSettingsPnl(int pnlId) {
  ExtensionMethods::DebugLog(*this, fmt::format("ShowSettingsPnl({})", pnlId), Colors::Grey);
  // Asked again at each page change, so a flag that has changed since the panel was enabled takes
  // effect here.
  CheckIfGraphicsSettingsIsAllowed();
  if (SoundManager::instance) SoundManager::instance->playBtnSound();
  // All pages are hidden before one is shown, because pages may list the same object. With pages 0
  // to 2 and pnlId 1, all three go off and then 1 comes on; hiding 2 after showing 1 would switch
  // off whatever they share.
  for (const ClsPnlGos& page : _pnlGos) ShowPnl(page.PnlGos, false);
  if (pnlId >= 0) ShowPnl(_pnlGos[pnlId].PnlGos, true);
}

// Gives the same state to each handle in the list. An empty list changes nothing and only leaves a
// log line with the count 0.
void SettingsHandler::ShowPnl(const List<ClsGoToHandle>& objects, bool isOn) const {
  ExtensionMethods::DebugLog(*this, fmt::format("ShowPnl({}): {}", isOn ? "True" : "False", objects.Count()),
                             Colors::Grey);
  for (const ClsGoToHandle& object : objects) object.ToggleGo(isOn);
}

// Works on the named groups and not on _pnlGos, so it plays no sound and does not check the
// graphics flag. The control group is switched on first, so an object it shared with one of the
// other four would end up off.
void SettingsHandler::ShowControlSettings() {
  ShowPnl(_controlSettingGos, true);
  ShowPnl(_audioSettingGos, false);
  ShowPnl(_graphicSettingGos, false);
  ShowPnl(_accountSignInSettingGos, false);
  ShowPnl(_accountSignOutSettingGos, false);
}

void SettingsHandler::ShowAccountSettings() {
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  // Having no games manager counts as being signed out. The state is read only at this call, so a
  // later sign-in shows once the method is called again.
  if (games && games->connectedToGooglePlay) {
    ShowAccountSigninSettings();
  } else {
    ShowAccountSignOutSettings();
  }
}

void SettingsHandler::ShowAccountSigninSettings() {
  // The number -1 hides the pages of _pnlGos and shows none of them. It has to run before the
  // account group is shown, or it would switch off any object that is in both.
  ShowSettingsPnl(-1);
  ShowPnl(_accountSignInSettingGos, true);
}

void SettingsHandler::ShowAccountSignOutSettings() {
  ShowSettingsPnl(-1);
  ShowPnl(_accountSignOutSettingGos, true);
}

void SettingsHandler::SetGraphicsQuality(int qualityIndex) {
  // The index goes on as it is; this class puts no limit on its range.
  _graphicsHandler->SetGraphicsQuality(qualityIndex);
}

// On to the mission

void SettingsHandler::CloseSettingsPnl() {
  ExtensionMethods::SafeCall(UIManager::Instance, &UIManager::CloseSettingsPnl);
}

void SettingsHandler::ControlsSelection(int controlId) {
  // A lambda is used here because the control's number has to travel with the call, while the
  // calls that take no argument can pass a plain member pointer.
  ExtensionMethods::SafeCall(UIManager::Instance,
                             [controlId](UIManager& ui) { ui.ControlsSelection(controlId); });
}

void SettingsHandler::ToggleVibrationOnOff() {
  ExtensionMethods::SafeCall(UIManager::Instance, &UIManager::ToggleVibrationOnOff);
}

void SettingsHandler::ToggleCameraShake() {
  ExtensionMethods::SafeCall(UIManager::Instance, &UIManager::ToggleCameraShake);
}

void SettingsHandler::ChangeSensitivity() {
  // Sensitivity and inversion go to the jet's control system, not to UIManager. The Settings class
  // handles the same two controls by writing the preferences itself.
  ExtensionMethods::SafeCall(Scripts::FighterCenterControlSystem,
                             &FighterCenterControlSystem::ChangeSensitivity);
}

void SettingsHandler::InvertControls() {
  ExtensionMethods::SafeCall(Scripts::FighterCenterControlSystem,
                             &FighterCenterControlSystem::InvertControls);
}

void SettingsHandler::ResetAmmoSliders() {
  // This call and the four below carry no amount or slider value, only the request itself.
  ExtensionMethods::SafeCall(Scripts::AmmoStore, &AmmoStore::ResetSliders);
}

void SettingsHandler::PurchaseAmmo() {
  ExtensionMethods::SafeCall(Scripts::AmmoStore, &AmmoStore::PurchaseAmmo);
}

void SettingsHandler::SR_RefillMissile_slider() {
  ExtensionMethods::SafeCall(Scripts::AmmoStore, &AmmoStore::SR_RefillMissile_slider);
}

void SettingsHandler::LR_RefillMissile_slider() {
  ExtensionMethods::SafeCall(Scripts::AmmoStore, &AmmoStore::LR_RefillMissile_slider);
}

void SettingsHandler::Flare_slider() {
  ExtensionMethods::SafeCall(Scripts::AmmoStore, &AmmoStore::Flare_slider);
}

}  // namespace zelmar
