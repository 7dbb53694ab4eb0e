#pragma once

#include "missions/managers/GameManager.h"

namespace zelmar {

class Image;
class SO_GPGSManager;
class SO_Ranks;

/// A second manager of a mission, which a scene may hold in place of `GameManager`. It runs the mission as
/// that one does, but stands in for no other manager, loads through the older loading panel, shows the
/// rank catalogue's badges, and plays what the hangar stored whatever the build.
class GameplayManager : public GameManager {
 public:
  static void Describe(TypeInfo<GameplayManager>& type);

  void OnMissionPassed() override;
  void ShowInterstitalAd() override;
  void onClickNext() override;
  void onClickedRestartBtn() override;
  void onClickedHomeBtn() override;
  void UpgradeGpgsData(double levelUp, double seasonedPilot, double skiesConqueror, double eliteAviator);

  /// The `GameManager` beside this one, if the scene has one.
  static inline Ref<GameManager> Instance;

  Ref<SO_Ranks> _soRanks;
  Ref<Image> _imgCurrentRank, _imgNextRank;
  /// Badges of the result panels that the catalogue's pictures never reach.
  Ref<Image> _imgRankPassed, _imgNextRankPassed, _imgRankFailed, _imgNextRankFailed;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ReadSelection() override;
  void ActivateLevelGroup(int /*group*/) override {}
  float AddedAttackDistance() const override;
  void GetPlayerLevel(int xp) override;
  void ShowRankBadges(int xp);
  /// The scene of the campaign or the sea offensive, whichever this is.
  int SeriesScene() const;
  /// -1 keeps the panel's own scene.
  void LoadThroughPanel(int scene);

  Ref<SO_GPGSManager> _soGpgsManager;
};

/// Counts the shots of a one-against-one fight, for whatever the scene binds to them.
class OneVsOne_GameplayManager : public Component {
 public:
  static void Describe(TypeInfo<OneVsOne_GameplayManager>& type);

  void PlayerShotDown() { ++_playerDeaths; }
  void EnemyShotDown() { ++_enemyDeaths; }

  /// Seconds of a round; no clock reads it.
  float _roundTime = 60;
  int _playerDeaths = 0;
  int _enemyDeaths = 0;
};

// Markers that say which mode a scene of this variant plays; they do nothing.
class Campaign_GameplayManager : public Component {};
class SeaOffensive_GameplayManager : public Component {};
class Survival_GameplayManager : public Component {};

// Empty holders that a scene of this variant may carry beside its manager.
class Abstracts : public Component {};
class Interfaces : public Component {};

/// The commands of a mission manager, in the order of `Game`'s.
class IGame {
 public:
  virtual ~IGame() = default;
  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
  virtual void NextLevel() = 0;
  virtual void RestartLevel() = 0;
  virtual void QuitToMainMenu() = 0;
  virtual void ChangeSensitivity() = 0;
  virtual void ControlsSelection(int controlId) = 0;
  virtual void InvertControls() = 0;
  virtual void ToggleVibrationOnOff() = 0;
  virtual void ToggleVibrationOnOffCS() = 0;
  virtual void ToggleCameraShake() = 0;
  virtual void ToggleCameraShakeCS() = 0;
};

/// Something that the player can pick up.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual void Collect() = 0;
};

}  // namespace zelmar
