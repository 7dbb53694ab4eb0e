
/*
 * Runs the settings panel: switches, sliders, control schemes, tabs, the player's name and
 * picture, and the first visit's graphics page. Values live in Prefs, and UserSettings copies them
 * to the marks, sliders and audio sources; the toggles go the other way, taking the shown state,
 * applying the opposite and storing it. Slider moves are applied at once but stored by SaveVolume,
 * which turning music or sound off also calls. The picture is fetched by a routine that checks
 * each frame until there is one.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Enums.h"
#include "framework/run/Temp.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/GamesService.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/settings/SettingMarks.h"
#include "progress/settings/SettingsHandler.h"
#include "services/OnlineServices.h"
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
  // A missing switch counts as on, and a value other than 0 or 1 leaves the mark and the sources
  // as they are.
  const PreferenceStore& store = Prefs::Store();
  if (const int music = store.GetInt(kMusicKey, 1); music == 0 || music == 1) {
    musicOn->SetActive(music == 1);
    SwitchMusic(music == 1);
  }
  if (const int sound = store.GetInt(kSoundKey, 1); sound == 0 || sound == 1) {
    buttonSoundEnabled = sound == 1;
    soundOn->SetActive(buttonSoundEnabled);
  }

  // Set without notice, so that loading a value is not taken for the player moving the slider,
  // which is answered with a sound.
  buttonAudioSlider->SetValueWithoutNotice(store.GetFloat(kSoundVolumeKey, 1));
  musicSlider->SetValueWithoutNotice(store.GetFloat(kMusicVolumeKey, 1));
  buttonAudioSource->volume = buttonAudioSlider->GetValue();
  for (const Ref<AudioSource>& source : musicAudioSource) source->volume = musicSlider->GetValue();
}

// Muted as well as stopped, because missions start the music, and resume every source, unasked.
void SoundManager::SwitchMusic(bool on) {
  for (const Ref<AudioSource>& source : musicAudioSource) {
    source->mute = !on;
    if (!on) {
      source->Stop();
    } else if (!source->IsPlaying()) {
      // A source already playing is left alone, so applying the settings again does not restart
      // its track.
      source->Play();
    }
  }
}

// The sound's mark is tested by its own flag, the others by whether they show in the scene.
void SoundManager::ToggleSoundOnOff() { ToggleSound(soundOn->IsActive()); }

void SoundManager::ToggleSound(bool wasOn) {
  // Turning off stores both volumes, so a slider moved but not yet saved is kept.
  if (wasOn) SaveVolume();
  buttonAudioSource->volume = buttonAudioSlider->GetValue();
  buttonSoundEnabled = !wasOn;
  if (!wasOn) buttonAudioSource->Play();
  soundOn->SetActive(!wasOn);
  Prefs::SetInt(kSoundKey, wasOn ? 0 : 1);
}

// A mark under a hidden parent counts as off here, so the call then turns the music on, whatever
// was stored.
void SoundManager::ToggleMusicOnOff() { ToggleMusic(musicOn->IsActiveInHierarchy()); }

void SoundManager::ToggleMusic(bool wasOn) {
  if (wasOn) SaveVolume();
  for (const Ref<AudioSource>& source : musicAudioSource) {
    source->volume = musicSlider->GetValue();
    source->mute = wasOn;
    wasOn ? source->Pause() : source->Play();
  }
  musicOn->SetActive(!wasOn);
  Prefs::SetInt(kMusicKey, wasOn ? 0 : 1);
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

void SoundManager::ToggleVibrationOnOff() {
  const bool on = !_vibrationOn->IsActiveInHierarchy();
  _vibrationOn->SetActive(on);
  Prefs::SetInt(PrefKeys::Vibration, on ? 1 : 0);
}

void SoundManager::ToggleCameraShake() {
  const bool on = !_cameraShake->IsActiveInHierarchy();
  _cameraShake->SetActive(on);
  Prefs::SetInt(PrefKeys::CameraShake, on ? 1 : 0);
  LogInfo("CameraShake {}", on ? "ON" : "OFF");
}

void SoundManager::RestoreVibrationSettings() {
  _vibrationOn->SetActive(Prefs::Store().GetInt(PrefKeys::Vibration, 1) != 0);
}

void SoundManager::RestoreCamerShakeSettings() { RestoreMark(*_cameraShake, PrefKeys::CameraShake); }

// The marks move only if StoreControlScheme accepts the scheme; otherwise they stay as they were.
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

// Both clears run before anything is shown, so one tab is open at a time. A new tab's mark and
// page must be added to the two lists below, or they stay on when another tab opens.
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
  // Stopped first, so that two waits do not run side by side when this is called again, as after a
  // sign-in.
  m_AvatarRoutine.Stop();
  if (gamerImage) gamerImage->Owner().SetActive(false);
  if (games && gamerImage) m_AvatarRoutine = StartRoutine(ShowGamerImage());
}

// The service may have the picture only some time after the sign-in. Nobody signed in has none.
Routine SoundManager::ShowGamerImage() {
  // Each continue goes through the co_await, so the check repeats once a frame without blocking. A
  // guest's wait goes on until there is a sign-in or SetNameAndImage stops it.
  for (;; co_await NextFrame()) {
    const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance();
    if (!games || !games->connectedToGooglePlay) continue;
    const PlayerPicture picture = OnlineServices().Games().LocalPlayerPicture();
    if (picture.size <= 0) continue;

    // An earlier texture is freed here, and the image gets the new one below with no co_await
    // between, so the routine does not yield while the image still points at the old one.
    m_Avatar = std::make_unique<Texture>(PixelSize{picture.size, picture.size});
    Pixels& pixels = m_Avatar->EditPixels();
    for (int y = 0; y < picture.size; ++y) {
      for (int x = 0; x < picture.size; ++x) {
        const std::uint8_t* rgba = &picture.rgba[(y * picture.size + x) * 4];
        // Rows are turned upside down, four bytes to a pixel. With size 64, x 5 and y 0, bytes 20
        // to 23 are read and pixel 63 * 64 + 5 = 4037 is written.
        pixels.All()[(picture.size - 1 - y) * picture.size + x] = {rgba[0], rgba[1], rgba[2], rgba[3]};
      }
    }
    m_Avatar->Upload();
    gamerImage->SetPicture(m_Avatar.get());
    gamerImage->Owner().SetActive(true);
    LogInfo("IMAGE FOUND!");
    co_return;
  }
}

void SoundManager::SignIn() {
  playBtnSound();
  MenuManager::instance->PromptLogin();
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
  // Both remote flags must be on; if either is off nothing is stored, so a later visit can still
  // show the page.
  if (!remote.IsAutoShowGraphicSettingsAtStart || !remote.IsGraphicsSettingsOn) return;
  if (Prefs::Store().Has(PrefKeys::QualityLevelSetByUser)) return;
  // First, since the panel opens on its first page.
  Settings->SetActive(true);
  _settingsHandler->ShowSettingsPnl(_graphicsPnlIndex);
  SetGraphicsQuality(Prefs::GetInt(PrefKeys::QualityLevel, Constants::DefaultQualityLevel));
  // Stored as soon as the page is shown, whether or not the player changes anything. A new login
  // wipes Prefs, and this key with it, so the page can come up again.
  Prefs::SetInt(PrefKeys::QualityLevelSetByUser, 1);
}

}  // namespace zelmar
