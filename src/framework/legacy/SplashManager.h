#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class SceneLoad;

/// The older splash: fills its bar for twelve seconds, sets the quality, then loads the tutorial or the
/// hangar and lets it in once the older ad layer has asked for consent.
class SplashManager : public Component {
 public:
  static void Describe(TypeInfo<SplashManager>& type);

  Routine FillTheLoadingBar(float totalTime);
  void SplashInterstitial_actionOnAdShown();
  void SetQuality();
  /// Does nothing.
  void LoadGameScene() {}

  Ref<Image> progressBar;
  /// Goes to the hangar whatever the first-run flag says.
  bool testing = false;
  /// Kept for designers; the splash reads neither.
  bool AdShown = false;
  bool LetSceneToLoad = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine RunSplash();
  /// Offline, there is nothing to wait for: the load goes in at once.
  bool IsNetConnected(SceneLoad& load) const;

  Ref<SceneLoad> operation;
  /// Set once the load has been let in.
  bool flag = false;
};

}  // namespace zelmar
