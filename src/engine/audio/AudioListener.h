#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// The player's ears, usually on the camera. Of several, the one enabled last hears; with none, the ears stay
/// where they last were.
class AudioListener : public Component {
 public:
  static void Describe(TypeInfo<AudioListener>& type);

  // These two hold for the whole game, across scenes, with or without a listener.

  static float Volume();
  static void SetVolume(float volume);
  /// Holds every source that does not ignore it where it is, including those started during the pause.
  static bool IsPaused();
  static void SetPaused(bool paused);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zelmar
