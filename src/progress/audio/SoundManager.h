#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace zelmar {

class AudioClip;
class AudioSource;
class Image;
class Texture;
class SettingsHandler;
class Slider;
class Text;
struct SceneId;

/// The music, the interface's sounds, the clips that other classes share, and the hangar's settings panel.
/// The first one lasts across scenes; later copies remove themselves.
class SoundManager : public Component {
 public:
  static void Describe(TypeInfo<SoundManager>& type);
  SoundManager();
  ~SoundManager() override;

  /// Cuts off the previous sound.
  void Play(Ref<AudioClip> clip);
  void PlayMusic(Ref<AudioClip> clip);
  void playBtnSound();
  void BackBtnSfx();
  void PlaySliderSound();

  // Settings. Each switch turns its mark over and stores the result.
  /// Applies the stored switches and volumes.
  void UserSettings();
  void ToggleSoundOnOff();
  void ToggleMusicOnOff();
  /// For a copy of the switches elsewhere, whose own mark says what the player sees.
  void ToggleSound(bool wasOn);
  void ToggleMusic(bool wasOn);
  void ToggleVibrationOnOff();
  void ToggleCameraShake();
  /// Moving a slider stores nothing until this is called.
  void SaveVolume();
  void musicSliderValueChange();
  void audioSliderValueChange();
  void ControlsSelection(int scheme);
  void RestoreVibrationSettings();
  void RestoreCamerShakeSettings();
  void SetGraphicsQuality(int qualityIndex);

  // The panel
  void OnClickedSettings();
  void OnClickSetting_Close();
  void OnClickedBack();
  void OnClickedControls() { ShowTab(controlsSelected, controlsPanel); }
  void OnClickedSoundsSfx() { ShowTab(soundsAndSfxSelected, soundsAndSfxPanel); }
  void OnClickedAccount();
  void DisableAllBtnSelection();
  void DisableAllBtnsSelection() { DisableAllBtnSelection(); }
  void DisableAllPanels();
  void DisableAllSettingPanels() { DisableAllPanels(); }
  void SetNameAndImage();
  /// The account page's buttons, which go through the hangar.
  void SignIn();
  void SignOut();
  void PrivacyPolicy();
  /// Once for each profile, if the remote values allow.
  void ShowGraphicsPnlForFirstPlay();

  static inline Ref<SoundManager> instance;

  Ref<AudioSource> masterAudioSource;
  Ref<AudioSource> bgMusicAudioSource;
  /// The source that the sound slider turns up and down.
  Ref<AudioSource> buttonAudioSource;
  List<Ref<AudioSource>> musicAudioSource;
  bool buttonSoundEnabled = true;

  Ref<SceneObject> Settings;
  Ref<SettingsHandler> _settingsHandler;
  /// The graphics page's place among the handler's.
  int _graphicsPnlIndex = 2;
  Ref<Slider> musicSlider, buttonAudioSlider;
  // The marks of the settings that are on.
  Ref<SceneObject> soundOn, musicOn, _vibrationOn, _cameraShake;
  Ref<SceneObject> JoyStick_selected, TouchPad_selected, Gyro_selected;
  // The marks of the tabs, and their pages.
  Ref<SceneObject> controlsSelected, soundsAndSfxSelected, accountSelected;
  Ref<SceneObject> controlsPanel, soundsAndSfxPanel, accountPanelLoggedIn, accountPanelLoggedOut;
  Ref<Text> gamerTag;
  /// The signed-in player's picture, once the games service has one.
  Ref<Image> gamerImage;
  std::string privacyPolicyAddress;

  Ref<AudioClip> bgMusicSfx;
  Ref<AudioClip> gameplayBgMusicSfx;
  Ref<AudioClip> cashButtonSfx;
  Ref<AudioClip> errorSfx;
  Ref<AudioClip> panelOpeningSfx;
  Ref<AudioClip> sliderClickLoopSfx;
  Ref<AudioClip> startScreenSfx;
  Ref<AudioClip> spinWheel;
  Ref<AudioClip> LoginSfx;
  Ref<AudioClip> Swishes4UISfx;
  Ref<AudioClip> Hologram_Idle_animation_Sfx;
  Ref<AudioClip> victorySfx;
  Ref<AudioClip> flares;
  Ref<AudioClip> checkpoint;
  Ref<AudioClip> suspense;
  Ref<AudioClip> twoX_sound;
  Ref<AudioClip> twoX_sound_2;
  Ref<AudioClip> screenInSfx;
  Ref<AudioClip> hangar_in;
  Ref<AudioClip> controlTowerSfx;
  Ref<AudioClip> jettKillSfx;
  Ref<AudioClip> mountainAudioSfx;
  Ref<AudioClip> HangarAmbienceSfx;
  Ref<AudioClip> MilitarySoundtrackMusicSfx;
  Ref<AudioClip> Swishes2UISfx;
  Ref<AudioClip> Swishes10UISfx;
  Ref<AudioClip> ClickAndSlideUISfx;
  Ref<AudioClip> Hologram_screen_inSfx;
  // Read through the three accessors below.
  Ref<AudioClip> _rewardReceivedAC;
  Ref<AudioClip> _victoryAC;
  Ref<AudioClip> _failureAC;
  Ref<AudioClip> RewardReceivedAC() const { return _rewardReceivedAC; }
  Ref<AudioClip> VictoryAC() const { return _victoryAC; }
  Ref<AudioClip> FailureAC() const { return _failureAC; }
  /// Click, back, confirm, medal.
  List<Ref<AudioClip>> buttonAndAlertsSfx;
  /// Refused, bought.
  List<Ref<AudioClip>> purchaseAlertsSfx;
  /// Radio lines: 0 opens a mission, 1 warns of a missile, 4 is the chatter under a briefing.
  List<Ref<AudioClip>> dialoguesSfx;
  /// Entry 2 plays when a mission is lost.
  List<Ref<AudioClip>> defeatSfx;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ShowGamerImage();
  void OnSceneChanged(const SceneId& from, const SceneId& to);
  void ShowTab(Ref<SceneObject> mark, Ref<SceneObject> page);
  void SwitchMusic(bool on);

  RoutineHandle m_AvatarRoutine;
  std::unique_ptr<Texture> m_Avatar;
};

}  // namespace zelmar
