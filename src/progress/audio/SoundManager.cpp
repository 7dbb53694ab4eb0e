/*
 * Starts up the one lasting sound manager and plays clips for other classes. OnCreate puts back
 * the stored controls, vibration and shake, then either claims the shared instance or removes the
 * copy; OnStart follows with the volumes, switches and player name. From then on each change of
 * scene closes the settings panel and, in the hangar, may open its graphics page. Clips go through
 * two sources, one for effects and one for music, and each holds one clip at a time.
 */
#include "progress/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "framework/run/Is.h"
#include "progress/settings/SettingsHandler.h"

namespace zelmar {
namespace {

// Places in buttonAndAlertsSfx, so reordering that list in the data changes which clip the two
// button methods play.
constexpr int kClickSound = 0;
constexpr int kBackSound = 1;

void PlayOn(AudioSource& source, Ref<AudioClip> clip) {
  source.clip = clip;
  source.Play();
}

}  // namespace

// Ties names to members for the engine's reflection; here the strings match the C++ names letter
// for letter. Renaming a member without its string still compiles, so the two must be kept in step
// by hand. The three clips behind accessors appear twice: the underscored field as a plain field,
// the accessor as read-only. ToggleSound, ToggleMusic and PlaySliderSound are not listed, so these
// names do not reach them.
void SoundManager::Describe(TypeInfo<SoundManager>& type) {
  type.Field("masterAudioSource", &SoundManager::masterAudioSource)
      .Field("bgMusicAudioSource", &SoundManager::bgMusicAudioSource)
      .Field("buttonSoundEnabled", &SoundManager::buttonSoundEnabled)
      .Field("bgMusicSfx", &SoundManager::bgMusicSfx)
      .Field("gameplayBgMusicSfx", &SoundManager::gameplayBgMusicSfx)
      .Field("cashButtonSfx", &SoundManager::cashButtonSfx)
      .Field("errorSfx", &SoundManager::errorSfx)
      .Field("panelOpeningSfx", &SoundManager::panelOpeningSfx)
      .Field("sliderClickLoopSfx", &SoundManager::sliderClickLoopSfx)
      .Field("startScreenSfx", &SoundManager::startScreenSfx)
      .Field("spinWheel", &SoundManager::spinWheel)
      .Field("LoginSfx", &SoundManager::LoginSfx)
      .Field("Swishes4UISfx", &SoundManager::Swishes4UISfx)
      .Field("Hologram_Idle_animation_Sfx", &SoundManager::Hologram_Idle_animation_Sfx)
      .Field("victorySfx", &SoundManager::victorySfx)
      .Field("flares", &SoundManager::flares)
      .Field("checkpoint", &SoundManager::checkpoint)
      .Field("suspense", &SoundManager::suspense)
      .Field("twoX_sound", &SoundManager::twoX_sound)
      .Field("twoX_sound_2", &SoundManager::twoX_sound_2)
      .Field("screenInSfx", &SoundManager::screenInSfx)
      .Field("hangar_in", &SoundManager::hangar_in)
      .Field("controlTowerSfx", &SoundManager::controlTowerSfx)
      .Field("jettKillSfx", &SoundManager::jettKillSfx)
      .Field("mountainAudioSfx", &SoundManager::mountainAudioSfx)
      .Field("HangarAmbienceSfx", &SoundManager::HangarAmbienceSfx)
      .Field("MilitarySoundtrackMusicSfx", &SoundManager::MilitarySoundtrackMusicSfx)
      .Field("Swishes2UISfx", &SoundManager::Swishes2UISfx)
      .Field("Swishes10UISfx", &SoundManager::Swishes10UISfx)
      .Field("ClickAndSlideUISfx", &SoundManager::ClickAndSlideUISfx)
      .Field("Hologram_screen_inSfx", &SoundManager::Hologram_screen_inSfx)
      .Field("_rewardReceivedAC", &SoundManager::_rewardReceivedAC)
      .Field("_victoryAC", &SoundManager::_victoryAC)
      .Field("_failureAC", &SoundManager::_failureAC)
      .ReadOnly("RewardReceivedAC", &SoundManager::RewardReceivedAC)
      .ReadOnly("VictoryAC", &SoundManager::VictoryAC)
      .ReadOnly("FailureAC", &SoundManager::FailureAC)
      .Field("buttonAndAlertsSfx", &SoundManager::buttonAndAlertsSfx)
      .Field("purchaseAlertsSfx", &SoundManager::purchaseAlertsSfx)
      .Field("dialoguesSfx", &SoundManager::dialoguesSfx)
      .Field("defeatSfx", &SoundManager::defeatSfx)
      .Operation("Play", &SoundManager::Play)
      .Operation("PlayMusic", &SoundManager::PlayMusic)
      .Operation("playBtnSound", &SoundManager::playBtnSound)
      .Operation("BackBtnSfx", &SoundManager::BackBtnSfx)
      .Field("buttonAudioSource", &SoundManager::buttonAudioSource)
      .Field("musicAudioSource", &SoundManager::musicAudioSource)
      .Field("Settings", &SoundManager::Settings)
      .Field("_settingsHandler", &SoundManager::_settingsHandler)
      .Field("_graphicsPnlIndex", &SoundManager::_graphicsPnlIndex)
      .Field("musicSlider", &SoundManager::musicSlider)
      .Field("buttonAudioSlider", &SoundManager::buttonAudioSlider)
      .Field("soundOn", &SoundManager::soundOn)
      .Field("musicOn", &SoundManager::musicOn)
      .Field("_vibrationOn", &SoundManager::_vibrationOn)
      .Field("_cameraShake", &SoundManager::_cameraShake)
      .Field("JoyStick_selected", &SoundManager::JoyStick_selected)
      .Field("TouchPad_selected", &SoundManager::TouchPad_selected)
      .Field("Gyro_selected", &SoundManager::Gyro_selected)
      .Field("controlsSelected", &SoundManager::controlsSelected)
      .Field("soundsAndSfxSelected", &SoundManager::soundsAndSfxSelected)
      .Field("accountSelected", &SoundManager::accountSelected)
      .Field("controlsPanel", &SoundManager::controlsPanel)
      .Field("soundsAndSfxPanel", &SoundManager::soundsAndSfxPanel)
      .Field("accountPanelLoggedIn", &SoundManager::accountPanelLoggedIn)
      .Field("accountPanelLoggedOut", &SoundManager::accountPanelLoggedOut)
      .Field("gamerTag", &SoundManager::gamerTag)
      .Field("gamerImage", &SoundManager::gamerImage)
      .Field("privacyPolicyAddress", &SoundManager::privacyPolicyAddress)
      .Operation("UserSettings", &SoundManager::UserSettings)
      .Operation("ToggleSoundOnOff", &SoundManager::ToggleSoundOnOff)
      .Operation("ToggleMusicOnOff", &SoundManager::ToggleMusicOnOff)
      .Operation("ToggleVibrationOnOff", &SoundManager::ToggleVibrationOnOff)
      .Operation("ToggleCameraShake", &SoundManager::ToggleCameraShake)
      .Operation("SaveVolume", &SoundManager::SaveVolume)
      .Operation("musicSliderValueChange", &SoundManager::musicSliderValueChange)
      .Operation("audioSliderValueChange", &SoundManager::audioSliderValueChange)
      .Operation("ControlsSelection", &SoundManager::ControlsSelection)
      .Operation("SetGraphicsQuality", &SoundManager::SetGraphicsQuality)
      .Operation("OnClickedSettings", &SoundManager::OnClickedSettings)
      .Operation("OnClickSetting_Close", &SoundManager::OnClickSetting_Close)
      .Operation("OnClickedBack", &SoundManager::OnClickedBack)
      .Operation("OnClickedControls", &SoundManager::OnClickedControls)
      .Operation("OnClickedSoundsSfx", &SoundManager::OnClickedSoundsSfx)
      .Operation("OnClickedAccount", &SoundManager::OnClickedAccount)
      .Operation("RestoreVibrationSettings", &SoundManager::RestoreVibrationSettings)
      .Operation("RestoreCamerShakeSettings", &SoundManager::RestoreCamerShakeSettings)
      .Operation("DisableAllBtnSelection", &SoundManager::DisableAllBtnSelection)
      .Operation("DisableAllBtnsSelection", &SoundManager::DisableAllBtnsSelection)
      .Operation("DisableAllPanels", &SoundManager::DisableAllPanels)
      .Operation("DisableAllSettingPanels", &SoundManager::DisableAllSettingPanels)
      .Operation("SetNameAndImage", &SoundManager::SetNameAndImage)
      .Operation("ShowGraphicsPnlForFirstPlay", &SoundManager::ShowGraphicsPnlForFirstPlay)
      .Operation("SignIn", &SoundManager::SignIn)
      .Operation("SignOut", &SoundManager::SignOut)
      .Operation("PrivacyPolicy", &SoundManager::PrivacyPolicy);
}

// Defined here rather than in the header because m_Avatar is a unique_ptr to Texture, which the
// header only declares; deleting it needs the full type included above.
SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

// With no scheme stored, Touchpad is chosen. The three restores touch this copy's own marks, so
// those must be wired even on a copy that is about to be removed.
void SoundManager::OnCreate() {
  // A copy that is about to go does this too, and so logs the control scheme once more.
  ControlsSelection(
      Prefs::Store().GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad)));
  RestoreVibrationSettings();
  RestoreCamerShakeSettings();
  // The early return keeps a second copy from replacing the instance, from being kept across
  // scenes and from listening for scene changes, so one change is handled once.
  if (instance) return Destroy(Owner());
  instance = this;
  Owner().KeepAcrossScenes();
  SceneManager::Get().onActiveSceneChanged += {this, &SoundManager::OnSceneChanged};
}

// UserSettings sets the volumes and may start the music, so the sliders, marks and sources must be
// wired by now.
void SoundManager::OnStart() {
  UserSettings();
  SetNameAndImage();
}

// The first start's graphics page waits for the deck rather than opening with the manager: by then the
// remote values that may switch it off have come, and no page stands over a scene it does not belong to.
void SoundManager::OnSceneChanged(const SceneId&, const SceneId&) {
  // Closed first, since the next call may open the same panel again; in the other order the
  // graphics page would vanish as soon as it was shown.
  Settings->SetActive(false);
  if (Is::CurrentSceneHangarScene()) ShowGraphicsPnlForFirstPlay();
}

// The sound switch is not looked at here. Callers that should fall silent with it test
// buttonSoundEnabled themselves, as the two button methods do.
void SoundManager::Play(Ref<AudioClip> clip) { PlayOn(*masterAudioSource, clip); }

// The music switch is not looked at either. What keeps music quiet is the mute that SwitchMusic
// leaves on the sources in musicAudioSource, so bgMusicAudioSource has to be in that list for the
// switch to reach it.
void SoundManager::PlayMusic(Ref<AudioClip> clip) { PlayOn(*bgMusicAudioSource, clip); }

// With the switch off the list is not read at all; with it on, the list needs at least one entry,
// and two for the back sound below.
void SoundManager::playBtnSound() {
  if (buttonSoundEnabled) Play(buttonAndAlertsSfx[kClickSound]);
}

void SoundManager::BackBtnSfx() {
  if (buttonSoundEnabled) Play(buttonAndAlertsSfx[kBackSound]);
}

// Both sliders' change handlers end here, so during a drag each reported change starts the clip
// anew on the shared effects source.
void SoundManager::PlaySliderSound() { Play(sliderClickLoopSfx); }

}  // namespace zelmar
