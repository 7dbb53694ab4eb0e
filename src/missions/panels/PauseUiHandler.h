#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

class SettingsHandler;
class SO_AdGroup;
class SO_BannerAd;
class TutorialManager;
class UIManager;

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

  // The scene's managers, as the panel's buttons reach them.
  Ref<UIManager> uiManager() const;
  Ref<TutorialManager> tutorialManager() const;

  Ref<SO_AdGroup> _adGroup_BannerSmall;
  Ref<SO_BannerAd> _soBannerAd_Large;
  // Left from when the panel showed a small banner of its own; nothing reads them.
  BannerAdPositions _smallBannerPosition = BannerAdPositions::Top;
  Ref<SO_BannerAd> _soBannerAd_Small;
  Ref<SettingsHandler> _settingsHandler;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace zelmar
