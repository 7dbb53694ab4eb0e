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

namespace zelmar {

void GraphicsHandler::Describe(TypeInfo<GraphicsHandler>& type) {
  type.Field("_pauseUiHandler", &GraphicsHandler::_pauseUiHandler)
      .Field("_sdrRenderScale", &GraphicsHandler::_sdrRenderScale)
      .Field("_qualityBtns", &GraphicsHandler::_qualityBtns)
      .Field("_normalColor", &GraphicsHandler::_normalColor)
      .Field("_selectedColor", &GraphicsHandler::_selectedColor)
      .Operation("SetGraphicsQuality", &GraphicsHandler::SetGraphicsQuality)
      .Operation("ApplySettings", &GraphicsHandler::ApplySettings)
      .Operation("CancelSettings", &GraphicsHandler::CancelSettings);
}

void GraphicsHandler::OnEnable() {
  if (!_pauseUiHandler) _pauseUiHandler = Owner().GetComponentInParents<PauseUiHandler>();
  ResetGraphicsUIToSavedSettings();
}

void GraphicsHandler::ResetGraphicsUIToSavedSettings() {
  SelectQualityBtn(Prefs::GetInt(PrefKeys::QualityLevel, Constants::DefaultQualityLevel));
  if (!_sdrRenderScale) return;
  _sdrRenderScale->SetMaxValue(Constants::MaxRenderScale);
  _sdrRenderScale->SetMinValue(Constants::MinRenderScale);
  _sdrRenderScale->SetValue(Constants::MaxRenderScale);
}

void GraphicsHandler::SetGraphicsQuality(int qualityIndex) {
  SelectQualityBtn(qualityIndex);
  if (SoundManager::instance) SoundManager::instance->PlaySliderSound();
}

void GraphicsHandler::SelectQualityBtn(int qualityIndex) {
  _selectedQualityIndex = Clamp(qualityIndex, 0, _qualityBtns.Count() - 1);
  for (int i = 0; i < _qualityBtns.Count(); ++i)
    _qualityBtns[i]->Owner().GetComponent<Image>()->SetColor(i == _selectedQualityIndex ? _selectedColor
                                                                                        : _normalColor);
}

void GraphicsHandler::ApplySettings() {
  SO_GameSettings::Instance()->SetQualityLevel(_selectedQualityIndex, Constants::MaxRenderScale, false);
  if (Is::CurrentSceneHangarScene()) {
    SoundManager::instance->OnClickSetting_Close();
  } else if (_pauseUiHandler) {
    _pauseUiHandler->ResumeGame();
  }
}

}  // namespace zelmar
