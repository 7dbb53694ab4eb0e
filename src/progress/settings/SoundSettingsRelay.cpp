/*
 * Keeps a page of sound controls in step with those of SoundManager, whose widgets hold the state
 * that counts. Toggles go to the manager and come back through Mirror, while a slider move is
 * written to the manager's slider. A manager has to exist while the page is in use.
 */
#include "progress/settings/SoundSettingsRelay.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "progress/audio/SoundManager.h"

namespace zelmar {

void SoundSettingsRelay::Describe(TypeInfo<SoundSettingsRelay>& type) {
  type.Field("soundOn", &SoundSettingsRelay::soundOn)
      .Field("musicOn", &SoundSettingsRelay::musicOn)
      .Field("musicSlider", &SoundSettingsRelay::musicSlider)
      .Field("buttonAudioSlider", &SoundSettingsRelay::buttonAudioSlider)
      .Operation("ToggleSoundOnOff", &SoundSettingsRelay::ToggleSoundOnOff)
      .Operation("ToggleMusicOnOff", &SoundSettingsRelay::ToggleMusicOnOff)
      .Operation("musicSliderValueChange", &SoundSettingsRelay::musicSliderValueChange)
      .Operation("audioSliderValueChange", &SoundSettingsRelay::audioSliderValueChange);
}

void SoundSettingsRelay::ToggleSoundOnOff() {
  // Passes the mark's state from before the change; Mirror then shows whatever the manager made of
  // it.
  SoundManager::instance->ToggleSound(soundOn->IsActive());
  Mirror();
}

void SoundSettingsRelay::ToggleMusicOnOff() {
  SoundManager::instance->ToggleMusic(musicOn->IsActiveInHierarchy());
  Mirror();
}

void SoundSettingsRelay::musicSliderValueChange() {
  // Set with notice, unlike in Mirror, so that listeners on the manager's slider react to the
  // move.
  SoundManager::instance->musicSlider->SetValue(musicSlider->GetValue());
}

void SoundSettingsRelay::audioSliderValueChange() {
  SoundManager::instance->buttonAudioSlider->SetValue(buttonAudioSlider->GetValue());
}

void SoundSettingsRelay::OnDisable() {
  // The volume is saved when the page goes away, not at each slider step.
  if (SoundManager::instance) SoundManager::instance->SaveVolume();
}

void SoundSettingsRelay::Mirror() {
  const SoundManager& sounds = *SoundManager::instance;
  soundOn->SetActive(sounds.soundOn->IsActive());
  musicOn->SetActive(sounds.musicOn->IsActive());
  // Set without notice, or the copy could call musicSliderValueChange and send the same value
  // back.
  musicSlider->SetValueWithoutNotice(sounds.musicSlider->GetValue());
  buttonAudioSlider->SetValueWithoutNotice(sounds.buttonAudioSlider->GetValue());
}

}  // namespace zelmar
