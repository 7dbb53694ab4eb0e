#pragma once

#include "services/ads/SO_Ad.h"

namespace zelmar {

/// What to do with one placement when the loading screen opens and when it closes.
class SO_SceneLoaderAd : public DataAsset {
 public:
  /// The two moments of a scene load, under the two names data may use; nothing reads them.
  enum class EnmActionPoints { None, LoadingStart, LoadingEnd };
  enum class EnmSceneLoadingPoints { None, LoadingStart, LoadingEnd };

  static void Describe(TypeInfo<SO_SceneLoaderAd>& type);

  void OnLoadingScreenToggled(bool opened) const;

  Ref<SO_Ad> SoAd() const { return _soAd; }
  EnmAdActions AdLoadingStartAction() const { return _adLoadingStartAction; }
  EnmAdActions AdLoadingEndAction() const { return _adLoadingEndAction; }
  BannerAdPositions AdPosition() const { return _adPosition; }

  Ref<SO_Ad> _soAd;
  EnmAdActions _adLoadingStartAction = EnmAdActions::None;
  EnmAdActions _adLoadingEndAction = EnmAdActions::None;
  BannerAdPositions _adPosition = BannerAdPositions::Top;
};

}  // namespace zelmar
