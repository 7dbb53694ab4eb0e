#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Canvas;
class ControlsHandler;
class Game;

/// Passes the commands of the pause, settings and result screens to the mission's manager, and then lets the
/// scene react to them. Outside a mission they do nothing.
class UIManager : public Component {
 public:
  struct ClsEvents {
    static void Describe(TypeInfo<ClsEvents>& type);

    Event<> PauseGame, ResumeGame, NextLevel, RestartLevel, QuitToMainMenu, QuitLevel;
    Event<> ChangeSensitivity, InvertControls;
    Event<int> ControlsSelection;
    Event<> ToggleVibrationOnOff, ToggleVibrationOnOffCS, ToggleCameraShake, ToggleCameraShakeCS;
    Event<> CloseSettingsPnl;
  };

  static void Describe(TypeInfo<UIManager>& type);

  void PauseGame();
  void ResumeGame();
  void NextLevel();
  void RestartLevel();
  void QuitToMainMenu();
  /// Ends a survival run.
  void QuitLevel();
  void ChangeSensitivity();
  void ControlsSelection(int controlId);
  void InvertControls();
  void ToggleVibrationOnOff();
  void ToggleVibrationOnOffCS();
  void ToggleCameraShake();
  void ToggleCameraShakeCS();

  /// Works in the hangar too. In a mission it resumes the game.
  void CloseSettingsPnl();
  static void SetTimeScaleTo(float timeScale);

  static inline Ref<UIManager> Instance;

  // Of each list, only the first shows when the scene starts.
  List<Ref<SceneObject>> _uiGos;
  List<Ref<Canvas>> _uiCanvases;
  ClsEvents _events;
  Ref<ControlsHandler> _controlsHandler;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  /// Says whether the command was passed on.
  static bool Send(void (Game::*command)(), const Event<>& reaction);
};

}  // namespace zelmar
