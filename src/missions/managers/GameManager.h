#pragma once

#include "engine/reflection/Event.h"
#include "missions/managers/CombatMode.h"

namespace zelmar {

class CardRevealSystem;
class CheckRewarded;
class Levels;
class Loading;
class SO_Chest;

/// Runs one level of the campaign, the sea offensive or the duel: sets it up as the hangar asked, and stores
/// and shows its result.
class GameManager : public CombatMode {
 public:
  static void Describe(TypeInfo<GameManager>& type);

  bool IsWaypointLevelOn() const { return _isWaypointLevelOn; }
  /// Whether this is the campaign's first level, and that is flown through rings.
  bool IsWaypointLevelRunning() const;
  int GetTotalLevels() const { return levelAssets.Count(); }
  /// From 1.
  int LevelNumber() const { return selectedMission + 1; }

  void Open_MissionStartPanel();
  void skipMissionStartPanel() override;
  void ControlsActivated() override;

  // The result. A pass counts once, however often it is reported.
  virtual void OnMissionPassed();
  void OnSeaOffensiveMissionPassed();
  void OnMissionFailed();
  /// Doubles the cash reward for watching an ad.
  void RewardedVideoAward();
  void Update_Cash(int newReward);
  virtual void ShowInterstitalAd();
  void ShowInterstialAd();
  /// What the pause screen's resume button does.
  void ResumeGameBtn();
  /// Hides every rank badge of both result panels.
  void DisableAllRankImages();
  static bool IsInterstitialAdAllowed();
  /// Offers the chest of the campaign level just passed, if it has one that is not yet collected.
  void ToggleCardRevealSystem(bool isOn);
  static int LevelIndexAfterGap();
  /// Whether every spawner of the side has a fighter, and so the side's values may be written. Once both
  /// sides have been complete, nothing more is checked.
  bool SpawnerNullChecks(const List<Ref<AIFighterSpawner>>& spawners, bool isEnemy);

  void onClickNext() override;
  void onClickedRestartBtn() override;
  void onClickedHomeBtn() override;
  // Buttons of the result panels that need nothing done: the rating panel's "later", the large banner, which
  // this game never shows, and a reset that the player's handle does instead.
  void SkipRateUS() {}
  void DestroyBannerAd_Large_LvlEnd() {}
  void ResetFnc() {}

  static inline Ref<GameManager> Instance;

  /// The campaign levels, from 1, that end with a chest.
  struct ClsChestLevel {
    static void Describe(TypeInfo<ClsChestLevel>& type);

    int LevelId = 0;
    Ref<SO_Chest> SoChest;
  };

  /// In a debug build, plays this mode, level (from 1) and jet whatever the hangar asked for.
  bool testing = false;
  int testingLevel = 1, testingMode = 0, _testingJet = 0;

  bool _isWaypointLevelOn = false;
  /// Each level's root, saved inactive: its first child holds the enemies and its second the allies.
  List<Ref<SceneObject>> Levels;
  List<Ref<zelmar::Levels>> levelAssets;
  /// Where the fourth level at sea begins.
  Ref<SceneObject> TakeOffPoint;
  Ref<SceneObject> checkPointLocation, FadeScreen;
  /// Three seconds after the briefing has ended.
  Event<> OnTweenEngineDestroyed;

  Ref<Text> missionCompleteXp;
  Ref<CheckRewarded> _checkRewarded;
  Ref<SceneObject> missionFailedPanel;
  /// The older loading panel, which this manager keeps but does not load through.
  Ref<SceneObject> LoadingScreen;
  /// Taken from `LoadingScreen` at the start when unset.
  Ref<Loading> _loadingScript;
  Ref<CardRevealSystem> _cardRevealSystem;
  Ref<SO_Chest> _selectedSoChest;
  List<ClsChestLevel> _chestLevels{{.LevelId = 1}, {.LevelId = 3}, {.LevelId = 5}};
  Ref<Slider> previousXpSlider_Failed;
  List<Ref<SceneObject>> RankImages_Failed, NextRankImages_Failed, RankMainImages_Failed;

  /// One of `zModes`.
  int selectedMode = 0;
  /// From 0.
  int selectedMission = 0;
  bool levelHasCheckPoint = false;
  /// The result screen offers to double the cash.
  bool levelHas2x = false;
  /// Until the player is hit.
  bool perfectRound = true;
  /// Every spawner of that side has launched a fighter, and the level's values go to the newest of each.
  bool isEnemySpawnerDoneSpawning = false, isAllySpawnerDoneSpawning = false;
  /// Found under the level's first and second child, except on the waypoint level, which keeps what the scene
  /// gives.
  List<Ref<AIFighterSpawner>> enemyFighterSpawner, allyFighterSpawner;
  /// The first `Route` under each of those children; nothing flies by them here. Held as components because
  /// the tools that include this header know another type of that name.
  Ref<Component> enemyJetRoute, allyJetRoute;
  /// The level numbers, from 1, whose reward an ad may double, as the remote list gives them.
  List<int> levelList;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void GetPlayerLevel(int xp) override;
  /// Reads the mode, level and jet that the hangar stored.
  virtual void ReadSelection();
  /// Hands one of the level's groups of objects to the levels manager.
  virtual void ActivateLevelGroup(int group);
  /// Stores, pays and shows the pass of a campaign level; the next level is at most `furthestMission`.
  void PassCampaignLevel(int furthestMission);
  void ReportCampaignAchievements() const;
  const zelmar::Levels& Level() const { return *levelAssets[selectedMission]; }
  /// The campaign and the sea offensive, whose levels follow one another.
  bool IsInSeries() const;

 private:
  using Spawners = List<Ref<AIFighterSpawner>>;

  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;
  void OfferPauseAd() override;

  void LevelData();
  void TurnOnLevelObjects();
  void CheckLevel2x();
  void ApplyLevelToFighters();
  FighterValues EnemyValues() const;
  void CountReward();
  void PauseIntAdCooldownCompleted();

  void UpdateXpSlider();
  /// Marks the level as played, pays for it and unlocks the next, up to `furthestMission`.
  void StorePass(int mode, int furthestMission);

  bool _isPauseIntAdCooldownActive = false;
  int levelReward = 0;
  /// What an ad adds to the reward.
  int prizeMoney = 0;
  // The counter that runs up to the doubled reward
  bool startTimer = false;
  float timer = 0;
};

}  // namespace zelmar
