#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Plays the sound of an opening panel whenever its object is switched on.
class PanelSound : public Component {
  void OnEnable() override;
};

/// Lets the start screen's animation play its sound.
class StartSound : public Component {
 public:
  static void Describe(TypeInfo<StartSound>& type);

  static void StartSoundEffect();
};

}  // namespace zelmar
