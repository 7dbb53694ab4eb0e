#pragma once

#include "missions/managers/Game.h"

namespace zelmar {

class AIFighterSpawner;
class AudioSource;
class FighterCenterControlSystem;
class FighterHardwareInputSystem;
class MissionManager;
class Missiles_Data;
class Slider;
class Tween;

/// What the modes that are flown for cash and experience share: the opening of a mission, the player's own
/// stock of missiles, the pause screen, and the rank bar of the result screen.
class CombatMode : public Game {
 public:
  static void Describe(TypeInfo<CombatMode>& type);

  /// The manager of this scene; unset in the tutorial and the menus.
  static Ref<CombatMode> Current() { return ManagerInstance.As<CombatMode>(); }

  // The end of the briefing
  virtual void skipMissionStartPanel();
  virtual void ControlsActivated() {}

  // The ways out, from the pause and result screens
  virtual void onClickNext() = 0;
  virtual void onClickedRestartBtn() = 0;
  virtual void onClickedHomeBtn();
  void NextLevel() final { onClickNext(); }
  void RestartLevel() final { onClickedRestartBtn(); }
  void QuitToMainMenu() final { onClickedHomeBtn(); }

  // The pause screen
  void PauseGame() override;
  void ResumeGame() override;
  void ChangeSensitivity() override;
  void ControlsSelection(int controlId) override;
  void InvertControls() override;
  void ToggleVibrationOnOff() override;
  void ToggleCameraShake() override;

  void OnClickRateUs();
  static void SaveToCloud();
  /// A moment of slow motion.
  void LerpTime(float lerpTimeTo, float timeToTake);
  void StopRadioTransmission();
  static void panelOpeningSfx();
  static void medalSfx();

  Ref<MissionManager> missionManager;
  Ref<FighterSwitcher> fighterSwitcher;
  Ref<FighterCenterControlSystem> fighterCenterControlSystem;
  Ref<FighterHardwareInputSystem> hardwareInputSystem;
  Ref<FighterMissileSystem> FMS;
  /// The player's stocks, by `SRM` and `LRM`.
  List<Ref<Missiles_Data>> SRM_DATA, LRM_DATA;
  Ref<AudioSource> radioTransmissionRadioSource, gameplayAudioSource;
  Ref<SceneObject> MissionStartPnl, pausePanel, missionCompletePanel, rateUs;

  /// One of `Enums::Controls`.
  int selectedControls = 0;
  // Each scheme's controls, and the marks that the pause screen shows for the settings that are on.
  Ref<SceneObject> JoyStick, TouchPad, Gyro;
  Ref<SceneObject> JoyStick_selected, TouchPad_selected, Gyro_selected, _vibrationOn, _cameraShake;

  /// The mission has been won and paid for.
  bool isCompleted = false;
  Ref<Text> missionCompleteReward;
  Ref<Slider> previousXpSlider, newXpSlider;
  // One object for each rank, and one for each of the three tiers of ranks.
  List<Ref<SceneObject>> RankImages, NextRankImages, RankMainImages;
  /// The rank that the shown experience gives, from 1, and the one after it, at most the highest.
  int currentRank = 0, nextRank = 0;

 protected:
  /// What a level or a wave makes of its fighters. Speeds are in km/h.
  struct FighterValues {
    int life, cruisingSpeed, maxSpeed, collideLossPercent;
  };

  // Overrides call these.
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Builds the jet of `selectedJet`.
  void TurnOnFighterJet();
  /// How much further than its own figure the jet's missiles reach.
  virtual float AddedAttackDistance() const;
  /// Loads the chosen missiles, and as many as the player owns.
  void updateMissiles();
  /// Shows the briefing's panel and slows time down under it.
  Routine ShowMissionStartPanel(float delaySeconds, float soundDelaySeconds);
  /// Gives the fighter that the spawner launched last its values, and full health if it is new.
  static void ApplyToNewestFighter(AIFighterSpawner& spawner, const FighterValues& values);
  /// Called while the game stands still behind the pause screen.
  virtual void OfferPauseAd();
  /// Lets the clock run again and silences what is left of the scene.
  static void PrepareToLeave();
  static void ReloadScene();

  // The result
  static void PayOut(int xp, int cash);
  static void AddToStored(const char* key, int amount);
  /// To one in three of the players who have not rated the game.
  void MaybeAskForRating();
  /// Shows the rank that so much experience gives, and makes the bars span it.
  virtual void GetPlayerLevel(int xp);
  void UpdateSliderValues(int xp);
  /// Fills the bars from the old experience to the new, going on into at most so many further ranks.
  /// `onFilled` comes when the bar first stops. Without any old experience the first bar is emptied at once,
  /// unless `emptyAtOnce` is false.
  void AnimateXpGain(int previousXp, int newXp, int mostPromotions, Callback<> onFilled = {},
                     bool emptyAtOnce = true);
  static void FillToPreviousXp(Slider& bar, int previousXp, bool emptyAtOnce = true);

 private:
  void PlayOpeningSounds();
  void playBgMusic();
  void playDialogueSfx();
  void playRadioTransmission();
  Tween& FillToNewXp(int newXp, int mostPromotions, Callback<> onFilled);
};

}  // namespace zelmar
