#pragma once

#include "services/ads/AdEnums.h"
#include "services/ads/SO_AdBase.h"

namespace zelmar {

/// What remote configuration may change about a placement.
struct ClsAdData {
  static void Describe(TypeInfo<ClsAdData>& type);

  std::string AdUnitId;
  bool IsOn = true;
  bool IsPreload = true;
  /// A loaded ad is kept, or hidden, rather than destroyed.
  bool IsImmortal = true;
  /// Seconds.
  float CooldownTime = 0;
};

/// What only designers decide about a placement.
struct ClsAdProperties {
  static void Describe(TypeInfo<ClsAdProperties>& type);

  bool IsOn = true;
  bool IsFullPageAd = true;
};

/// One ad placement.
class SO_Ad : public SO_AdBase {
 public:
  static void Describe(TypeInfo<SO_Ad>& type);

  /// Banners, interstitials and app-open ads try to show; a loading screen shows no other kind.
  virtual void TryToShowForLoadingScreen(BannerAdPositions /*bannerPosition*/) {}

  ClsAdData _data;
  ClsAdProperties _properties;
};

}  // namespace zelmar
