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
  /// Carries the older loading panel.
  Ref<SceneObject> LoadingScreen;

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

  int _playerDeaths = 0;
  int _enemyDeaths = 0;
};

}  // namespace zelmar
