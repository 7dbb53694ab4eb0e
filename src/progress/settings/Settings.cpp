/*
 * Loads two preferences into a slider and a toggle object when the panel is enabled, and writes
 * each one back when its control is used.
 */
#include "progress/settings/Settings.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "progress/audio/SoundManager.h"
#include "progress/settings/SettingMarks.h"

namespace zelmar {

void Settings::Describe(TypeInfo<Settings>& type) {
  type.Field("InvertToggleON", &Settings::InvertToggleON)
      .Field("sensitivitySlider", &Settings::sensitivitySlider)
      .Operation("SetSensitivity", &Settings::SetSensitivity)
      .Operation("restoreControlsAndSettings", &Settings::restoreControlsAndSettings)
      .Operation("ChangeSensitivity", &Settings::ChangeSensitivity)
      .Operation("InvertControls", &Settings::InvertControls);
}

void Settings::OnEnable() {
  SetSensitivity();
  restoreControlsAndSettings();
}

void Settings::SetSensitivity() {
  // Set without notice, so that filling the slider does not count as a move by the player. A
  // change event wired to ChangeSensitivity would play the slider sound and store the value just
  // read.
  sensitivitySlider->SetValueWithoutNotice(
      Prefs::Store().GetFloat(PrefKeys::Sensitivity, Constants::DefaultSensitivity));
}

void Settings::restoreControlsAndSettings() {
  // Any number but 0 counts as on here, while RestoreMark accepts only 0 and 1.
  InvertToggleON->SetActive(Prefs::Store().GetInt(PrefKeys::InvertControls) != 0);
}

void Settings::ChangeSensitivity() {
  // The sound is optional but the store is not: without a SoundManager the value is still written.
  if (SoundManager::instance) SoundManager::instance->PlaySliderSound();
  Prefs::SetFloat(PrefKeys::Sensitivity, sensitivitySlider->GetValue());
}

void Settings::InvertControls() { FlipMark(*InvertToggleON, PrefKeys::InvertControls); }

}  // namespace zelmar
