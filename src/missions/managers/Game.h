#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "flight/jet/FighterSwitcher.h"

namespace zelmar {

class FighterMissileSystem;
class PoolItem;
class Text;

/// The manager of a mission, whatever its mode. It equips the player and answers the pause and result
/// screens, which reach it through `UIManager`.
class Game : public Component {
 public:
  static void Describe(TypeInfo<Game>& type);

  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
  virtual void NextLevel() = 0;
  virtual void RestartLevel() = 0;
  virtual void QuitToMainMenu() = 0;
  virtual void ChangeSensitivity() = 0;
  virtual void ControlsSelection(int controlId) = 0;
  virtual void InvertControls() = 0;
  virtual void ToggleVibrationOnOff() = 0;
  virtual void ToggleCameraShake() = 0;
  // The same switches on the panel that offers the choice of controls.
  virtual void ToggleVibrationOnOffCS() { ToggleVibrationOnOff(); }
  virtual void ToggleCameraShakeCS() { ToggleCameraShake(); }

  /// Shows the panel whose animation puts the player back.
  void MissionReset();

  static inline Ref<Game> ManagerInstance;

  /// The hangar's number for the jet.
  int selectedJet = 0;
  /// The chosen short-range and long-range missiles; always valid places in the lists of templates.
  int SRM = 0, LRM = 0;
  // Templates: the first two by `SRM`, the last by `LRM`.
  List<Ref<PoolItem>> _superMissiles, generalMissiles, specialMissiles;
  Ref<Text> missionName;
  Ref<SceneObject> _missionResetPanel;

 protected:
  /// What one of the hangar's numbers stands for.
  struct JetChoice {
    FighterSwitcher::FighterType type;
    float attackViewDistance;
  };

  /// Builds `selectedJet`, unless it is none of the choices, and gives its missiles their reach, and the
  /// remote values' increase on top.
  void TurnOnFighterJet(std::span<const JetChoice> choices, FighterSwitcher& switcher,
                        FighterMissileSystem& missiles) const;
  /// The same, with a reach of its own on top.
  void TurnOnFighterJet(std::span<const JetChoice> choices, FighterSwitcher& switcher,
                        FighterMissileSystem& missiles, float addedDistance) const;
  /// Reads `SRM` and `LRM`, and hands their templates to the jet.
  void SelectMissiles(FighterMissileSystem& missiles);
  /// In capitals.
  void ShowMissionName(std::string name) const;
  static void PlayButtonSound();
  static void playSuccessSfx();
};

}  // namespace zelmar
