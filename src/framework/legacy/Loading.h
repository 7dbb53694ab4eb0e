#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Image;
class SO_InterstitialAd;
class SceneLoad;

/// The older loading panel: loads one scene behind a bar, and lets it in no sooner than five game seconds
/// after the panel starts, however fast the load is.
class Loading : public Component {
 public:
  static void Describe(TypeInfo<Loading>& type);

  // These do nothing.
  void zUpdate() {}
  void DestroyBannerAd_Large_Loading() {}
  /// The catalogue's interstitial for the end of a level's loading.
  Ref<SO_InterstitialAd> _soInterstitialAd_LvlSelectLoadingEnd() const;

  Ref<Image> loadingBarFill;
  /// The number of the scene to load.
  int sceneToload = 0;

 private:
  void OnEnable() override;
  void OnStart() override;
  Routine RunLoad();

  Ref<SceneLoad> loading;
};

/// A panel that carries the calls of a timed loading screen and does nothing with them.
class FakeLoading : public Component {
 public:
  static void Describe(TypeInfo<FakeLoading>& type);

  void ShowlargeBannerEvent() {}
  void HidelargeBannerEvent() {}

  Ref<SceneObject> container;
};

}  // namespace zelmar
