/*
 * Watches whether the player has left the battle area and gives a limited time to come back. Each
 * frame Detect measures the distance to the nearest edge and sets m_IsOutOfValidBattleArea;
 * OnFrame then runs the timer and shows or hides the warning. When the time is up, TimeOut raises
 * one of two events, and IsForgiving decides which. The lock flags make sure that starting the
 * timer and timing out happen once per excursion, and returning inside rearms them.
 */
#include "flight/jet/FighterDetectValidBattleArea.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/area/BoundaryWallsManager.h"
#include "missions/player/PlayerHandler.h"
#include "services/analytics/Analytics.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {

void FighterDetectValidBattleArea::Describe(TypeInfo<FighterDetectValidBattleArea>& type) {
  using Self = FighterDetectValidBattleArea;
  type.Field("environmentAreaSettings", &Self::environmentAreaSettings)
      .Field("alertPanel", &Self::alertPanel)
      .Field("countDownPanel", &Self::countDownPanel)
      .Field("stayTimeCountdownText", &Self::stayTimeCountdownText)
      .Field("_boundaryWallWarningUI", &Self::_boundaryWallWarningUI)
      .Field("_playerHandler", &Self::_playerHandler)
      .Field("alertFlashInterval", &Self::alertFlashInterval)
      .Field("maxStayTime", &Self::maxStayTime)
      .Field("_boundaryWallWarningOffset", &Self::_boundaryWallWarningOffset)
      .Field("stayTimeOutEvent", &Self::stayTimeOutEvent)
      .Field("_stayTimeOutResetEvent", &Self::_stayTimeOutResetEvent)
      .Operation("ResetPlayerToStartPoint", &Self::ResetPlayerToStartPoint)
      .Operation("ResetMission", &Self::ResetMission)
      .Operation("ResetFnc", &Self::ResetFnc);
}

void FighterDetectValidBattleArea::ResetPlayerToStartPoint() {
  _playerHandler->Teleport(_startPosition, _startRotation);
}

void FighterDetectValidBattleArea::ResetMission() { StaticMethods::ResetMission(); }

void FighterDetectValidBattleArea::ResetFnc() {
  ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey);
}

void FighterDetectValidBattleArea::OnStart() {
  // A handler assigned in the data wins, then one on this object, then the shared instance. One
  // must be found, because LastEasyLevel dereferences it below.
  if (!_playerHandler) _playerHandler = Owner().GetComponent<PlayerHandler>();
  if (!_playerHandler) _playerHandler = PlayerHandler::Instance;
  // The pose at start is what ResetPlayerToStartPoint later returns the player to.
  _startPosition = Owner().Position();
  _startRotation = Owner().Rotation();
  if (_boundaryWallWarningUI) _boundaryWallWarningUI->SetActive(false);
  _easyLevelsCount = LastEasyLevel();
}

int FighterDetectValidBattleArea::LastEasyLevel() const { return _playerHandler->EasyModeTillLevelIndex(); }

void FighterDetectValidBattleArea::Report(std::string_view event) const { Analytics::LogEvent(event); }

void FighterDetectValidBattleArea::OnFrame() {
  Detect();
  if (!m_IsOutOfValidBattleArea) {
    // Clearing both locks gives the next excursion a full maxStayTime and lets it time out again.
    m_OutOfValidBattleAreaTimerInitLock = m_OutOfValidBattleAreaEventLock = false;
    return HideWarning();
  }
  // The exchange sets the lock and returns its old value, so the start time is taken only on the
  // first frame outside.
  if (!std::exchange(m_OutOfValidBattleAreaTimerInitLock, true)) m_OutOfValidBattleAreaTimer = Time::Now();
  m_OutOfValidBattleAreaCurrentDuration = Time::Now() - m_OutOfValidBattleAreaTimer;
  if (m_OutOfValidBattleAreaCurrentDuration < maxStayTime)
    return ShowWarning(m_OutOfValidBattleAreaCurrentDuration);
  // A player who stays outside after this gets no second time-out until they have come back in.
  if (!std::exchange(m_OutOfValidBattleAreaEventLock, true)) TimeOut();
}

void FighterDetectValidBattleArea::Detect() {
  const EnvironmentAreaSettings& area = *environmentAreaSettings;
  // Height plays no part, and the area is measured along the world's x and z axes from its centre.
  const Vec3 offset = glm::abs(Owner().Position() - area.Owner().Position());
  // Positive inside and negative outside. With a width of 1000 and a length of 2000, offsets of
  // 450 and 300 leave min(500 - 450, 1000 - 300) = 50; at 520 across it becomes -20.
  const float toEdge =
      std::min(area.validBattleAreaWidth / 2 - offset.x, area.validBattleAreaLength / 2 - offset.z);
  if (_showBoundaryWallMeshRenderers) {
    // Looked up when first needed, and tried again on later frames for as long as there is no
    // instance.
    if (!_boundaryWallsManager) _boundaryWallsManager = BoundaryWallsManager::Instance;
    if (_boundaryWallsManager)
      _boundaryWallsManager->ActivateBoundaryWalls(toEdge < _boundaryWallWarningOffset);
  }

  const bool outside = toEdge < 0;
  // Compares with the previous frame's flag, so it must stay ahead of the assignment below;
  // otherwise crossings would go unreported.
  if (outside && !m_IsOutOfValidBattleArea) Report("out_of_bounds");
  m_IsOutOfValidBattleArea = outside;
  if (_showBoundaryWallWarningUI && _boundaryWallWarningUI) _boundaryWallWarningUI->SetActive(outside);
}

// Counted as a failure even when the player is only put back.
void FighterDetectValidBattleArea::TimeOut() {
  Report("lvl_fail_out_of_bounds");
  (IsForgiving() ? _stayTimeOutResetEvent : stayTimeOutEvent).Invoke();
  // Needed because OnFrame no longer touches the panels once the time is up, and they would stay
  // on screen while the player remains outside.
  HideWarning();
}

bool FighterDetectValidBattleArea::IsForgiving() const {
  const SO_Scenes& scenes = *SO_Scenes::Instance();
  if (scenes.Tutorial->IsActive()) return true;
  // The limit is inclusive: if _easyLevelsCount is 3, mission 3 is forgiven and mission 4 is not.
  return (scenes.GameplayCampaign->IsActive() || scenes.GameplaySeaOffensive->IsActive()) &&
         Prefs::GetInt(PrefKeys::SelectedMission) <= _easyLevelsCount;
}

void FighterDetectValidBattleArea::ShowWarning(float secondsOutside) {
  // The first call lights the panel at once, and later calls toggle it. With an interval of 0.5 it
  // is on at 0, off at about 0.5 and on again at about 1.
  if (!std::exchange(m_AlertPanelInitTimerLock, true)) {
    m_AlertPanelFlashTimer = Time::Now();
    alertPanel->SetActive(true);
  } else if (Time::Now() - m_AlertPanelFlashTimer >= alertFlashInterval) {
    m_AlertPanelFlashTimer = Time::Now();
    alertPanel->SetActive(!alertPanel->IsActive());
  }
  // The text is refreshed only while the panel is lit. With a limit of 10 and 4 seconds spent
  // outside, it reads "6 s".
  if (alertPanel->IsActive())
    stayTimeCountdownText->SetText(fmt::format("{} s", ToInt(maxStayTime - secondsOutside)));
  countDownPanel->SetActive(true);
}

void FighterDetectValidBattleArea::HideWarning() {
  // Makes the next warning begin with the panel lit instead of partway through a flash.
  m_AlertPanelInitTimerLock = false;
  alertPanel->SetActive(false);
  countDownPanel->SetActive(false);
}

}  // namespace zelmar
