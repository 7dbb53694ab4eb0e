#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Slider;

/// Sensitivity and inverted pitch, for a panel that has no jet to apply them to.
class Settings : public Component {
 public:
  static void Describe(TypeInfo<Settings>& type);

  // From the preferences to the panel.
  void SetSensitivity();
  void restoreControlsAndSettings();
  // From the panel to the preferences.
  void ChangeSensitivity();
  void InvertControls();

  Ref<SceneObject> InvertToggleON;
  Ref<Slider> sensitivitySlider;

 private:
  /// Each time, since a mission's pause screen changes the same settings.
  void OnEnable() override;
};

}  // namespace zelmar
