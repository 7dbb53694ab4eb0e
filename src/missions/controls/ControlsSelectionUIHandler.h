#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Passes the buttons of the tutorial's choice of controls on to the tutorial.
class ControlsSelectionUIHandler : public Component {
 public:
  static void Describe(TypeInfo<ControlsSelectionUIHandler>& type);

  void ControlsSelection(int controlId);
  void ConfirmSelection();
  void InvertControls();
  // The "CS" forms belong to this panel's own widgets, the others to those of the settings.
  void ChangeSensitivity();
  void ChangeSensitivityCS();
  void ToggleCameraShake();
  void ToggleCameraShakeCS();
  void ToggleVibration();
  void ToggleVibrationCS();
  /// The tutorial shows no banner; this does nothing.
  void ShowBannerAdSmall() {}
};

}  // namespace zelmar
