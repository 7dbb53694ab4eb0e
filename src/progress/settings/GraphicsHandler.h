#pragma once

#include "engine/core/RunWide.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Button;
class PauseUiHandler;
class SettingsHandler;
class Slider;

/// The graphics page of a settings panel. A choice counts once it is applied.
class GraphicsHandler : public Component {
 public:
  static void Describe(TypeInfo<GraphicsHandler>& type);

  void SetGraphicsQuality(int qualityIndex);
  /// Remembered, but the scale applied is always the full one.
  void GraphicsSliderValueChange(float value);
  /// Also closes the panel.
  void ApplySettings();
  void ResetGraphicsUIToSavedSettings();
  void CancelSettings() { ResetGraphicsUIToSavedSettings(); }
  void ResetGraphicsUI() { ResetGraphicsUIToSavedSettings(); }
  void SelectQualityBtn(int qualityIndex);
  void DeselectAllQualityBtns();

  /// The stored quality, within the buttons.
  int _savedQualityLevelIndex() const;
  float _savedRenderScaleValue() const;

  /// Found among the parents when unset: the first in the hangar, the second in a mission.
  Ref<SettingsHandler> _settingsHandler;
  Ref<PauseUiHandler> _pauseUiHandler;
  /// The graphics tab's mark and its page; the settings handler shows and hides them.
  Ref<SceneObject> _graphicsSelectedGo, _pnlGraphicsGo;
  Ref<Slider> _sdrRenderScale;
  /// By quality level.
  List<Ref<Button>> _qualityBtns;
  Color _normalColor{1, 1, 1, 1};
  Color _selectedColor{1, 235 / 255.0f, 4 / 255.0f, 1};

  // The choice being made, kept from one scene's page to the next.
  static inline RunWide<int> _selectedQualityIndex{-1};
  static inline RunWide<float> _renderScaleValue{1};

 private:
  void OnEnable() override;
};

}  // namespace zelmar
