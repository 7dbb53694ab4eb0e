#pragma once

#include <memory>

#include "platform/services/AdService.h"
#include "services/ads/placements/SO_OverlayAd.h"

namespace zelmar {

enum class EnmBannerAdSizes {
  Banner_Small,
  Adaptive_Banner,
  Banner_MediumRect,
  Banner_Large,
  Banner_Full,
  LeaderBoard,
  Smart_Banner,
  Invalid,
};

/// A banner's size in density-independent pixels; a width of -1 is the screen's.
class SO_AdSize : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_AdSize>& type);

  static constexpr int FullWidth = BannerLayout::kFullWidth;

  EnmBannerAdSizes BannerAdSize = EnmBannerAdSizes::Banner_Small;
  int Width = 320;
  int Height = 50;
};

/// A strip over the running game. The first request to show one only loads it.
class SO_BannerAd : public SO_OverlayAd {
 public:
  static void Describe(TypeInfo<SO_BannerAd>& type);

  void InitializeAd() override;
  void TryToLoadAd() override;
  void TryToShowAd() override;
  void TryToShowAd(BannerAdPositions adPosition);
  void TryToLoadAndShowAd() override { LoadAndShow(_ad != nullptr); }
  void LogResponseInfo() const override;
  // Kept for the wiring that calls them; a banner retries through its next show.
  void TryToLoadAdAgain() {}
  void TryToShowAdAgain() {}
  void TryToShowForLoadingScreen(BannerAdPositions position) override { TryToShowAd(position); }
  void HideAd() override;
  /// An immortal banner is only hidden.
  void DestroyAd() override;
  void SetPosition(BannerAdPositions position);

  Ref<SO_AdSize> _soAdSize;
  bool _getPositionFromRemoteConfig = false;
  BannerAdPositions _adPosition = BannerAdPositions::Top;
  /// As wide as the screen, at `_adaptiveAdPosition`, when the remote values allow it.
  bool _isAdaptiveAd = false;
  /// The remote switch for adaptive banners, as last read.
  bool _isAdaptiveAdOn = false;
  BannerAdPositions _adaptiveAdPosition = BannerAdPositions::Top;
  bool _isHideBannerAtLoad = true;
  bool _isHideOtherBannerAdsOnShow = true;
  /// Those of the catalogue when empty.
  List<Ref<SO_BannerAd>> _otherBannerAds;

 private:
  bool IsAdaptive() const;
  BannerAdPositions RemotePosition() const;
  void ReadAdaptiveSwitch();
  void LoadAd();
  void ShowAd();
  void CreateBannerView();
  void HideOtherBannerAds();
  void TogglePlaceholder(bool shown) const;
  void OnAdEvent(AdEvent event);
  void HideAdViaFullpageAd() override;
  void ShowAdViaFullpageAd() override;

  std::unique_ptr<AdObject> _ad;
  BannerLayout m_Layout;
};

}  // namespace zelmar
