#pragma once

#include "platform/Calendar.h"
#include "services/ads/placements/SO_OverlayAd.h"

namespace zelmar {

class SO_BannerAd;
class Texture;
class UiRect;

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
  /// What a native ad draws with. The placement only ever clears it.
  struct ClsUi {
    struct ClsImages {
      static void Describe(TypeInfo<ClsImages>& type);

      float StarRating = 0;
      Ref<Texture> Icon, Body, AdChoices;
    };
    struct ClsTexts {
      static void Describe(TypeInfo<ClsTexts>& type);

      std::string Headline, Advertiser, Body, CallToAction;
    };
    static void Describe(TypeInfo<ClsUi>& type);

    ClsImages Images;
    ClsTexts Texts;
  };

  static void Describe(TypeInfo<SO_NativeAd>& type);

  void InitializeAd() override;
  void TryToLoadAd() override;
  void TryToShowAd() override;
  void HideAd() override;
  void DestroyAd() override {}
  /// Only says so: the panel is the scene's to show.
  void ShowAd() const;
  /// Empties the pictures and texts of `_ui`.
  void RemoveDummyUI();
  // The view draws the ad; these do nothing here.
  void RegisterEventHandlers() {}
  void SetupAdToShow() {}
  void GetBodyImages() {}
  void SetupStarRating() {}

  bool _isHideBannerAds = false;
  List<Ref<SO_BannerAd>> _affectedBannerAds;
  ClsUi _ui;
  /// When a loaded ad would have gone stale; nothing reads it.
  Ticks _expireTime = 0;

 private:
  void ShowAdViaFullpageAd() override;
  void HideAdViaFullpageAd() override;
};

/// A native ad over the game.
class SO_NativeOverlayAd : public NativePlacement {
 public:
  static void Describe(TypeInfo<SO_NativeOverlayAd>& type);

  void InitializeAd() override;
  void TryToLoadAd() override;
  void TryToShowAd() override;
  void DestroyAd() override;
  /// Marks the placement on screen; the panel itself is the scene's to show.
  void ShowAd();
  // The view draws the ad; these do nothing here.
  void RegisterEventHandlers() {}
  void RenderAd() {}

  bool _isHideBannerAds = false;
  List<Ref<SO_BannerAd>> _affectedBannerAds;
  /// Where the panel would go; nothing reads it.
  Ref<UiRect> AdPlacmentTarget;

 private:
  void LoadAd();
  void ShowAdViaFullpageAd() override { ShowAdViaFullpageAdCalled(); }
  void HideAdViaFullpageAd() override { HideAdViaFullpageAdCalled(); }
};

}  // namespace zelmar
