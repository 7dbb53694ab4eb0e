#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Slider;

/// A mission's sound page. It mirrors the one of `SoundManager`, which no scene's wiring can reach.
class SoundSettingsRelay : public Component {
 public:
  static void Describe(TypeInfo<SoundSettingsRelay>& type);

  void ToggleSoundOnOff();
  void ToggleMusicOnOff();
  void musicSliderValueChange();
  void audioSliderValueChange();

  Ref<SceneObject> soundOn, musicOn;
  Ref<Slider> musicSlider, buttonAudioSlider;

 private:
  void OnEnable() override { Mirror(); }
  void OnDisable() override;
  void Mirror();
};

}  // namespace zelmar
