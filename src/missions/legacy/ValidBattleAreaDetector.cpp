/*
 * Registers the detector's fields and operations by name, and switches the two panels of the
 * out-of-area alert. The header declares no fields of its own, so those bound here are inherited
 * from `FighterDetectValidBattleArea`, which also supplies the reset operations. What this class
 * adds is the panel switch and two overrides in the header.
 */
#include "missions/legacy/ValidBattleAreaDetector.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "missions/area/BoundaryWallsManager.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {

void ValidBattleAreaDetector::Describe(TypeInfo<ValidBattleAreaDetector>& type) {
  using Self = ValidBattleAreaDetector;
  // Several of the registered names differ from the members they stand for, as `_alertPanel` for
  // `alertPanel`, and `ResetToStartPoint` for `ResetPlayerToStartPoint` further down. A member can
  // be renamed freely, but its string must stay as it is for whatever looks it up.
  type.Field("_environmentAreaSettings", &Self::environmentAreaSettings)
      .Field("_alertPanel", &Self::alertPanel)
      .Field("_countDownPanel", &Self::countDownPanel)
      .Field("_txtStayTimeCountdown", &Self::stayTimeCountdownText)
      .Field("_alertFlashInterval", &Self::alertFlashInterval)
      .Field("_alertPanelFlashTimer", &Self::m_AlertPanelFlashTimer)
      .Field("_alertPanelInitTimerLock", &Self::m_AlertPanelInitTimerLock)
      .Field("_maxStayTime", &Self::maxStayTime)
      .Field("_OnStayTimeOutEvent", &Self::stayTimeOutEvent)
      .Field("_isOutOfValidBattleArea", &Self::m_IsOutOfValidBattleArea)
      .Field("_outOfValidBattleAreaTimer", &Self::m_OutOfValidBattleAreaTimer)
      .Field("_outOfValidBattleAreaTimerInitLock", &Self::m_OutOfValidBattleAreaTimerInitLock)
      .Field("_outOfValidBattleAreaCurrentDuration", &Self::m_OutOfValidBattleAreaCurrentDuration)
      .Field("_outOfValidBattleAreaEventLock", &Self::m_OutOfValidBattleAreaEventLock)
      .Field("_boundaryWallsManager", &Self::_boundaryWallsManager)
      .Field("_stayTimeOutResetEvent", &Self::_stayTimeOutResetEvent)
      .Field("_showBoundaryWallMeshRenderers", &Self::_showBoundaryWallMeshRenderers)
      .Field("_boundaryWallWarningOffset", &Self::_boundaryWallWarningOffset)
      .Field("_showBoundaryWallWarningUI", &Self::_showBoundaryWallWarningUI)
      .Field("_boundaryWallWarningUI", &Self::_boundaryWallWarningUI)
      .Field("_easyLevelsCount", &Self::_easyLevelsCount)
      .Operation("ResetToStartPoint", &Self::ResetPlayerToStartPoint)
      .Operation("ResetMission", &Self::ResetMission)
      .Operation("ResetFnc", &Self::ResetFnc)
      .Operation("ShowOutOfPlayAreaAlert", &Self::ShowOutOfPlayAreaAlert);
}

// Both panels get the same state, so this call never leaves a countdown without its alert. Both
// references must be set.
void ValidBattleAreaDetector::ShowOutOfPlayAreaAlert(bool isOn) {
  alertPanel->SetActive(isOn);
  countDownPanel->SetActive(isOn);
}

}  // namespace zelmar
