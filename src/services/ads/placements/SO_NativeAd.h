#pragma once

#include "services/ads/placements/SO_OverlayAd.h"

namespace zelmar {

class SO_BannerAd;

/// Base of the native placements. They keep their books and pass requests on to a view in the scene,
/// but never ask the ad service for anything.
class NativePlacement : public SO_OverlayAd {
 public:
  void HideAd() override;

 protected:
  bool IsAutoPass() const;
  /// The view, when it is to do this placement's work.
  Ref<Ad> LinkedView() const { return _properties.IsUseLinkedAd ? _linkedAd : nullptr; }
};

/// A native ad inside a list or panel.
class SO_NativeAd : public NativePlacement {
 public:
  void InitializeAd() override;
  void TryToLoadAd() override;
  void TryToShowAd() override;
  void DestroyAd() override {}
};

/// A native ad over the game.
class SO_NativeOverlayAd : public NativePlacement {
 public:
  static void Describe(TypeInfo<SO_NativeOverlayAd>& type);

  void InitializeAd() override;
  void TryToLoadAd() override;
  void TryToShowAd() override;
  void DestroyAd() override;

  bool _isHideBannerAds = false;
  List<Ref<SO_BannerAd>> _affectedBannerAds;
};

}  // namespace zelmar
