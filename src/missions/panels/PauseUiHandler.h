#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class SO_AdGroup;
class SO_BannerAd;

/// The pause panel. It closes itself after a command that goes on or leaves, and has the large banner in
/// place of the small ones for as long as it is open.
class PauseUiHandler : public Component {
 public:
  static void Describe(TypeInfo<PauseUiHandler>& type);

  void ResumeGame();
  void NextLevel();
  void RestartLevel();
  void QuitToMainMenu();

  static void QuitLevel();
  static void ChangeSensitivity();
  static void ControlsSelection(int controlId);
  static void InvertControls();
  static void ToggleVibration();
  static void ToggleVibrationCS();
  static void ToggleCameraShake();
  static void ToggleCameraShakeCS();

  Ref<SO_AdGroup> _adGroup_BannerSmall;
  Ref<SO_BannerAd> _soBannerAd_Large;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace zelmar
