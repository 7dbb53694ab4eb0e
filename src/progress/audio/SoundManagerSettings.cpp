
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Enums.h"
#include "framework/run/Temp.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/settings/SettingMarks.h"
#include "progress/settings/SettingsHandler.h"
#include "services/config/DB_Firebase.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

constexpr char kMusicKey[] = "Music";
constexpr char kSoundKey[] = "Sound";
constexpr char kMusicVolumeKey[] = "MusicVolume";
constexpr char kSoundVolumeKey[] = "SoundVolume";

}  // namespace

// Switches and volumes

void SoundManager::UserSettings() {
  RestoreMark(*musicOn, kMusicKey);
  SwitchMusic(musicOn->IsActive());
  RestoreMark(*soundOn, kSoundKey);
  buttonSoundEnabled = soundOn->IsActive();

  buttonAudioSlider->SetValueWithoutNotice(Prefs::Store().GetFloat(kSoundVolumeKey, 1));
  musicSlider->SetValueWithoutNotice(Prefs::Store().GetFloat(kMusicVolumeKey, 1));
  buttonAudioSource->volume = buttonAudioSlider->GetValue();
  for (const Ref<AudioSource>& source : musicAudioSource) source->volume = musicSlider->GetValue();
}

// Muted as well as paused, because missions start the music, and resume every source, unasked.
void SoundManager::SwitchMusic(bool on) {
  for (const Ref<AudioSource>& source : musicAudioSource) {
    source->mute = !on;
    if (!on) {
      source->Pause();
    } else if (!source->IsPlaying()) {
      source->Play();
    }
  }
}

void SoundManager::ToggleSoundOnOff() {
  buttonSoundEnabled = FlipMark(*soundOn, kSoundKey);
  if (buttonSoundEnabled) {
    playBtnSound();
  } else {
    SaveVolume();
  }
}

void SoundManager::ToggleMusicOnOff() {
  const bool on = FlipMark(*musicOn, kMusicKey);
  if (!on) SaveVolume();
  SwitchMusic(on);
}

void SoundManager::SaveVolume() {
  Prefs::SetFloat(kMusicVolumeKey, musicSlider->GetValue());
  Prefs::SetFloat(kSoundVolumeKey, buttonAudioSlider->GetValue());
}

void SoundManager::musicSliderValueChange() {
  for (const Ref<AudioSource>& source : musicAudioSource) source->volume = musicSlider->GetValue();
  PlaySliderSound();
}

void SoundManager::audioSliderValueChange() {
  buttonAudioSource->volume = buttonAudioSlider->GetValue();
  PlaySliderSound();
}

void SoundManager::ToggleVibrationOnOff() { FlipMark(*_vibrationOn, PrefKeys::Vibration); }

void SoundManager::ToggleCameraShake() {
  LogInfo("CameraShake {}", FlipMark(*_cameraShake, PrefKeys::CameraShake) ? "ON" : "OFF");
}

void SoundManager::RestoreVibrationSettings() {
  _vibrationOn->SetActive(Prefs::Store().GetInt(PrefKeys::Vibration, 1) != 0);
}

void SoundManager::RestoreCamerShakeSettings() { RestoreMark(*_cameraShake, PrefKeys::CameraShake); }

void SoundManager::ControlsSelection(int scheme) {
  if (StoreControlScheme(scheme))
    ShowControlScheme(scheme, *JoyStick_selected, *TouchPad_selected, *Gyro_selected);
}

void SoundManager::SetGraphicsQuality(int qualityIndex) {
  _settingsHandler->SetGraphicsQuality(qualityIndex);
}

// The panel

void SoundManager::OnClickedSettings() {
  // A mission's pause screen may have chosen another scheme.
  ShowControlScheme(
      Prefs::Store().GetInt(PrefKeys::SelectedControls, static_cast<int>(Enums::Controls::Touchpad)),
      *JoyStick_selected, *TouchPad_selected, *Gyro_selected);
  SetNameAndImage();
  _settingsHandler->ShowSettingsPnl(0);
  Settings->SetActive(true);
}

void SoundManager::OnClickSetting_Close() {
  Settings->SetActive(false);
  if (MenuManager::instance && !Temp::IsJetSelectionSceneTutorialOn)
    MenuManager::instance->main_Panel->SetActive(true);
  playBtnSound();
}

void SoundManager::OnClickedBack() {
  playBtnSound();
  Settings->SetActive(false);
}

void SoundManager::OnClickedAccount() {
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  ShowTab(accountSelected,
          games && games->connectedToGooglePlay ? accountPanelLoggedIn : accountPanelLoggedOut);
}

void SoundManager::ShowTab(Ref<SceneObject> mark, Ref<SceneObject> page) {
  playBtnSound();
  DisableAllBtnSelection();
  DisableAllPanels();
  mark->SetActive(true);
  page->SetActive(true);
}

void SoundManager::DisableAllBtnSelection() {
  for (const Ref<SceneObject>& mark : {controlsSelected, soundsAndSfxSelected, accountSelected})
    mark->SetActive(false);
}

void SoundManager::DisableAllPanels() {
  for (const Ref<SceneObject>& page :
       {controlsPanel, soundsAndSfxPanel, accountPanelLoggedIn, accountPanelLoggedOut})
    page->SetActive(false);
}

void SoundManager::SetNameAndImage() {
  const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
  gamerTag->SetText(games ? games->gamertag : "GUEST");
}

void SoundManager::SignIn() {
  playBtnSound();
  MenuManager::instance->SignIntoGPGS();
}

void SoundManager::SignOut() {
  playBtnSound();
  MenuManager::instance->SignOut();
}

void SoundManager::PrivacyPolicy() {
  playBtnSound();
  ThisDevice().OpenAddress(privacyPolicyAddress);
}

void SoundManager::ShowGraphicsPnlForFirstPlay() {
  const DB_Firebase::ClsData& remote = DB_Firebase::Instance()->Data;
  if (!remote.IsAutoShowGraphicSettingsAtStart || !remote.IsGraphicsSettingsOn) return;
  if (Prefs::Store().Has(PrefKeys::QualityLevelSetByUser)) return;
  // First, since the panel opens on its first page.
  Settings->SetActive(true);
  _settingsHandler->ShowSettingsPnl(_graphicsPnlIndex);
  SetGraphicsQuality(Prefs::GetInt(PrefKeys::QualityLevel, Constants::DefaultQualityLevel));
  Prefs::SetInt(PrefKeys::QualityLevelSetByUser, 1);
}

}  // namespace zelmar
