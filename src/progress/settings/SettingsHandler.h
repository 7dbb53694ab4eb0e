#pragma once

#include "engine/scene/Component.h"
#include "framework/calls/ClsGoToHandle.h"

namespace zelmar {

class GraphicsHandler;

/// Turns the pages of a settings panel, in the hangar or the pause screen, and hands the panel's controls on
/// to the mission, if there is one.
class SettingsHandler : public Component {
 public:
  /// A page, and the mark of its tab.
  struct ClsPnlGos {
    static void Describe(TypeInfo<ClsPnlGos>& type);

    List<ClsGoToHandle> PnlGos;
  };

  static void Describe(TypeInfo<SettingsHandler>& type);

  /// A negative number shows no page.
  void ShowSettingsPnl(int pnlId);
  void ShowControlSettings();
  void ShowAccountSettings();
  void ShowAccountSigninSettings();
  void ShowAccountSignOutSettings();
  void CheckIfGraphicsSettingsIsAllowed();
  void SetGraphicsQuality(int qualityIndex);

  static void CloseSettingsPnl();
  static void ControlsSelection(int controlId);
  static void ToggleVibrationOnOff();
  static void ToggleCameraShake();
  static void ChangeSensitivity();
  static void InvertControls();
  // The pause screen's ammunition store
  static void ResetAmmoSliders();
  static void PurchaseAmmo();
  static void SR_RefillMissile_slider();
  static void LR_RefillMissile_slider();
  static void Flare_slider();

  bool _alwaysShowFirstPnlOnEnable = true;
  List<ClsPnlGos> _pnlGos;
  List<ClsGoToHandle> _controlSettingGos, _audioSettingGos, _graphicSettingGos;
  /// For a player who is signed in, and for one who is not.
  List<ClsGoToHandle> _accountSignInSettingGos, _accountSignOutSettingGos;
  Ref<GraphicsHandler> _graphicsHandler;
  Ref<SceneObject> _btnGraphics;

 private:
  void OnEnable() override;
  void ShowPnl(const List<ClsGoToHandle>& objects, bool isOn) const;
};

}  // namespace zelmar
