#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Button;
class PauseUiHandler;
class Slider;

/// The graphics page of a settings panel. A choice counts once it is applied.
class GraphicsHandler : public Component {
 public:
  static void Describe(TypeInfo<GraphicsHandler>& type);

  void SetGraphicsQuality(int qualityIndex);
  /// Also closes the panel.
  void ApplySettings();
  void ResetGraphicsUIToSavedSettings();
  void CancelSettings() { ResetGraphicsUIToSavedSettings(); }

  /// Found among the parents when unset.
  Ref<PauseUiHandler> _pauseUiHandler;
  /// Optional. It moves, but the scale applied is always the full one.
  Ref<Slider> _sdrRenderScale;
  /// By quality level.
  List<Ref<Button>> _qualityBtns;
  Color _normalColor{1, 1, 1, 1};
  Color _selectedColor{1, 235 / 255.0f, 4 / 255.0f, 1};

 private:
  void OnEnable() override;
  void SelectQualityBtn(int qualityIndex);

  int _selectedQualityIndex = 0;
};

}  // namespace zelmar
