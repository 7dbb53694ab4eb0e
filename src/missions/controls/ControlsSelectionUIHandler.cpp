/*
 * Forwards each press in the controls panel to the TutorialManager, which does the actual work.
 * The component holds no settings and no state, so both sets of widgets, the panel's own and those
 * of the settings, end in the same manager. Describe publishes the names that the buttons are
 * wired to.
 */
#include "missions/controls/ControlsSelectionUIHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "missions/tutorial/TutorialManager.h"

namespace zelmar {
namespace {
// Read again at each press, so a manager must exist whenever one of these buttons can be used.
TutorialManager& Tutorial() { return *TutorialManager::Instance; }
}  // namespace

void ControlsSelectionUIHandler::Describe(TypeInfo<ControlsSelectionUIHandler>& type) {
  using Self = ControlsSelectionUIHandler;
  type.Operation("ControlsSelection", &Self::ControlsSelection)
      .Operation("ConfirmSelection", &Self::ConfirmSelection)
      .Operation("InvertControls", &Self::InvertControls)
      .Operation("ChangeSensitivity", &Self::ChangeSensitivity)
      .Operation("ChangeSensitivityCS", &Self::ChangeSensitivityCS)
      .Operation("ToggleCameraShake", &Self::ToggleCameraShake)
      .Operation("ToggleCameraShakeCS", &Self::ToggleCameraShakeCS)
      .Operation("ToggleVibration", &Self::ToggleVibration)
      .Operation("ToggleVibrationCS", &Self::ToggleVibrationCS)
      .Operation("ShowBannerAdSmall", &Self::ShowBannerAdSmall);
}

// The id passes through unchanged and unchecked; its meaning and range are the manager's concern.
void ControlsSelectionUIHandler::ControlsSelection(int controlId) { Tutorial().ControlsSelection(controlId); }
void ControlsSelectionUIHandler::ConfirmSelection() { Tutorial().ConfirmSelection(); }
void ControlsSelectionUIHandler::InvertControls() { Tutorial().InvertControls(); }
void ControlsSelectionUIHandler::ChangeSensitivity() { Tutorial().ChangeSensitivity(); }
void ControlsSelectionUIHandler::ChangeSensitivityCS() { Tutorial().ChangeSensitivity_CS(); }
void ControlsSelectionUIHandler::ToggleCameraShake() { Tutorial().ToggleCameraShake(); }
void ControlsSelectionUIHandler::ToggleCameraShakeCS() { Tutorial().ToggleCameraShakeCS(); }
// The manager's names differ a little from the wired ones here, so a rename on either side need
// not touch the other.
void ControlsSelectionUIHandler::ToggleVibration() { Tutorial().ToggleVibrationOnOff(); }
void ControlsSelectionUIHandler::ToggleVibrationCS() { Tutorial().ToggleVibrationOnOffCS(); }

}  // namespace zelmar
