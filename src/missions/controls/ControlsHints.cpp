// The hints that introduce the buttons over the first campaign levels.

#include "engine/scene/SceneObject.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/managers/GameManager.h"

namespace zelmar {
namespace {

// LevelIndex counts from 1 and SelectedLevelIndex from 0, so a selected index of 2 matches hints
// marked 3. Outside the campaign scene no hint matches, whatever its number.
bool IsForThisLevel(const ControlsHandler::ClsTutorialControl& hint) {
  return hint.IsOn && hint.LevelIndex == Temp::SelectedLevelIndex + 1 &&
         SO_Scenes::Instance()->GameplayCampaign->IsActive();
}

void SetAllActive(const List<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void ControlsHandler::ShowSuperMissileTutorial() {
  // The mark is stored in the preferences, so it outlasts the mission and the run of the game.
  if (Prefs::GetBool(PrefKeys::IsSuperMissileTutorialShown)) return;
  const Ref<GameManager> game = GameManager::Instance;
  // Leaving here does not set the mark, so the hint is still due in a later mission.
  // SelectedMission counts from 0, which makes 1 the first value that passes.
  if (!game || game->selectedMode != zModes::Campaign || Prefs::GetInt(PrefKeys::SelectedMission) <= 0)
    return;
  SetAllActive(_superMissileUI.GosTutorial, true);
  Prefs::SetBool(PrefKeys::IsSuperMissileTutorialShown, true);
}

void ControlsHandler::HideSuperMissileTutorial() { SetAllActive(_superMissileUI.GosTutorial, false); }

void ControlsHandler::OnStart() {
  ResetControlsTutorial();
  for (const ClsTutorialControl& hint : _tutorialControls) {
    if (IsForThisLevel(hint) && hint.ShowOnStart) ToggleTutorial(true);
  }
}

void ControlsHandler::ResetControlsTutorial() {
  for (ClsTutorialControl& hint : _tutorialControls) {
    if (!IsForThisLevel(hint)) continue;
    // Clears away objects that the scene may have left active, so that the hints start hidden and
    // unshown.
    SetAllActive(hint.UiGos, false);
    hint.IsShown = false;
  }
}

void ControlsHandler::ToggleTutorial(bool show) {
  for (ClsTutorialControl& hint : _tutorialControls) {
    if (!IsForThisLevel(hint)) continue;
    SetAllActive(hint.UiGos, show && !hint.IsShown);
    // Only showing sets the mark; hiding keeps it as it was. A hint that is hidden before its
    // first showing can therefore still appear later.
    hint.IsShown = hint.IsShown || show;
  }
}

}  // namespace zelmar
