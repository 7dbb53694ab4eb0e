/*
 * Lets the player pick a quality level and a render scale, and passes them to the game settings
 * only when they are applied. Enabling the page loads the stored values into the pending choice,
 * the buttons and the slider change that choice, and cancelling loads the stored values again. The
 * pending choice is static, so all pages share it.
 */
#include "progress/settings/GraphicsHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "framework/app/SO_GameSettings.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "missions/panels/PauseUiHandler.h"
#include "progress/audio/SoundManager.h"
#include "progress/settings/SettingsHandler.h"

namespace zelmar {
namespace {
constexpr float kLeastSliderScale = 0.3f;
constexpr float kFullScale = 1;
}  // namespace

void GraphicsHandler::Describe(TypeInfo<GraphicsHandler>& type) {
  type.Field("_pauseUiHandler", &GraphicsHandler::_pauseUiHandler)
      .Field("_settingsHandler", &GraphicsHandler::_settingsHandler)
      .Field("_graphicsSelectedGo", &GraphicsHandler::_graphicsSelectedGo)
      .Field("_pnlGraphicsGo", &GraphicsHandler::_pnlGraphicsGo)
      .Field("_sdrRenderScale", &GraphicsHandler::_sdrRenderScale)
      .Field("_qualityBtns", &GraphicsHandler::_qualityBtns)
      .Field("_normalColor", &GraphicsHandler::_normalColor)
      .Field("_selectedColor", &GraphicsHandler::_selectedColor)
      .Operation("SetGraphicsQuality", &GraphicsHandler::SetGraphicsQuality)
      .Operation("GraphicsSliderValueChange", &GraphicsHandler::GraphicsSliderValueChange)
      .Operation("ApplySettings", &GraphicsHandler::ApplySettings)
      .Operation("CancelSettings", &GraphicsHandler::CancelSettings)
      .Operation("ResetGraphicsUI", &GraphicsHandler::ResetGraphicsUI)
      .Operation("ResetGraphicsUIToSavedSettings", &GraphicsHandler::ResetGraphicsUIToSavedSettings)
      .Operation("SelectQualityBtn", &GraphicsHandler::SelectQualityBtn)
      .Operation("DeselectAllQualityBtns", &GraphicsHandler::DeselectAllQualityBtns);
}

// Keeps a stored level within the buttons there are: with three buttons, a stored 5 becomes 2.
int GraphicsHandler::_savedQualityLevelIndex() const {
  return Clamp(Prefs::GetInt(PrefKeys::QualityLevel, Constants::DefaultQualityLevel), 0,
               _qualityBtns.Count() - 1);
}

// Stored scales below the full one are not offered again.
float GraphicsHandler::_savedRenderScaleValue() const {
  // Both limits are the full scale, so a stored 0.7 comes back as 1.
  return Clamp(Prefs::GetFloat(PrefKeys::RenderScale, kFullScale), kFullScale, kFullScale);
}

void GraphicsHandler::OnEnable() {
  // A handler that is already set is kept; the parents are searched only for the one that this
  // kind of scene uses.
  if (Is::CurrentSceneHangarScene()) {
    if (!_settingsHandler) _settingsHandler = Owner().GetComponentInParents<SettingsHandler>();
  } else if (!_pauseUiHandler) {
    _pauseUiHandler = Owner().GetComponentInParents<PauseUiHandler>();
  }
  // The slider gets its range before the reset below gives it a value, so that value meets the
  // right limits.
  if (_sdrRenderScale) {
    _sdrRenderScale->SetMinValue(kLeastSliderScale);
    _sdrRenderScale->SetMaxValue(kFullScale);
  }
  ResetGraphicsUIToSavedSettings();
}

void GraphicsHandler::ResetGraphicsUIToSavedSettings() {
  _selectedQualityIndex = _savedQualityLevelIndex();
  // Marks the button directly and not through SetGraphicsQuality, so opening or cancelling the
  // page plays no sound.
  SelectQualityBtn(_selectedQualityIndex);
  _renderScaleValue = Clamp(_savedRenderScaleValue(), kLeastSliderScale, kFullScale);
  if (_sdrRenderScale) _sdrRenderScale->SetValue(_renderScaleValue);
}

// Changes the pending choice and the marked button only; nothing reaches the game settings before
// ApplySettings.
void GraphicsHandler::SetGraphicsQuality(int qualityIndex) {
  _selectedQualityIndex = qualityIndex;
  SelectQualityBtn(qualityIndex);
  if (SoundManager::instance) SoundManager::instance->PlaySliderSound();
}

void GraphicsHandler::GraphicsSliderValueChange(float value) {
  // A value of 0.1 is remembered as 0.3.
  _renderScaleValue = Clamp(value, kLeastSliderScale, kFullScale);
}

// Only colours the buttons and leaves the pending choice alone. An index without a button, such as
// -1, leaves none marked.
void GraphicsHandler::SelectQualityBtn(int qualityIndex) {
  DeselectAllQualityBtns();
  if (_qualityBtns.HasIndex(qualityIndex))
    _qualityBtns[qualityIndex]->Owner().GetComponent<Image>()->SetColor(_selectedColor);
}

void GraphicsHandler::DeselectAllQualityBtns() {
  for (const Ref<Button>& button : _qualityBtns)
    button->Owner().GetComponent<Image>()->SetColor(_normalColor);
}

void GraphicsHandler::ApplySettings() {
  // The pending values are RunWide wrappers, so the template argument is spelled out; deduction
  // would find two different types. The clamp also brings an index that has no button back into
  // range.
  _selectedQualityIndex = Clamp<int>(_selectedQualityIndex, 0, _qualityBtns.Count() - 1);
  // Whatever the slider left, such as 0.5, becomes 1 here.
  _renderScaleValue = Clamp<float>(_renderScaleValue, kFullScale, kFullScale);
  SO_GameSettings::Instance()->SetQualityLevel(_selectedQualityIndex, _renderScaleValue, false);
  // The settings are handed over before the panel closes. In the hangar the sound manager closes
  // it; elsewhere the game resumes, provided a pause handler was found.
  if (Is::CurrentSceneHangarScene()) {
    SoundManager::instance->OnClickSetting_Close();
  } else if (_pauseUiHandler) {
    _pauseUiHandler->ResumeGame();
  }
}

}  // namespace zelmar
