#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class BoundaryWallsManager;
class EnvironmentAreaSettings;
class PlayerHandler;
class Text;

/// Warns a player who leaves the battle area, and ends the excursion when a countdown runs out.
class FighterDetectValidBattleArea : public Component {
 public:
  static void Describe(TypeInfo<FighterDetectValidBattleArea>& type);

  void ResetPlayerToStartPoint();
  void ResetMission();
  void ResetFnc();

  Ref<EnvironmentAreaSettings> environmentAreaSettings;
  /// Flashes during the countdown.
  Ref<SceneObject> alertPanel;
  Ref<SceneObject> countDownPanel;
  Ref<Text> stayTimeCountdownText;
  /// Optional; shown for as long as the jet is outside.
  Ref<SceneObject> _boundaryWallWarningUI;
  Ref<PlayerHandler> _playerHandler;

  float alertFlashInterval = 0.5f;
  float maxStayTime = 5;
  /// How far inside the edge the boundary walls appear.
  float _boundaryWallWarningOffset = 3000;

  Event<> stayTimeOutEvent;
  /// Takes the other's place in the tutorial and the easy levels.
  Event<> _stayTimeOutResetEvent;

 protected:
  virtual int LastEasyLevel() const;
  virtual void Report(std::string_view event) const;

  int _easyLevelsCount = 4;
  bool _showBoundaryWallMeshRenderers = true, _showBoundaryWallWarningUI = true;

  // The present excursion, which the older watch lets data read.
  bool m_IsOutOfValidBattleArea = false;
  /// When the jet went outside.
  float m_OutOfValidBattleAreaTimer = 0;
  /// The time above has been taken for this excursion.
  bool m_OutOfValidBattleAreaTimerInitLock = false;
  /// Seconds outside so far.
  float m_OutOfValidBattleAreaCurrentDuration = 0;
  /// This excursion has timed out.
  bool m_OutOfValidBattleAreaEventLock = false;
  /// The warning is open.
  bool m_AlertPanelInitTimerLock = false;
  float m_AlertPanelFlashTimer = 0;
  /// The walls' manager, taken when the walls are first shown or hidden.
  Ref<BoundaryWallsManager> _boundaryWallsManager;

 private:
  void OnStart() override;
  void OnFrame() override;

  void Detect();
  void TimeOut();
  bool IsForgiving() const;
  void ShowWarning(float secondsOutside);
  void HideWarning();

  Vec3 _startPosition;
  Quat _startRotation;
};

}  // namespace zelmar
