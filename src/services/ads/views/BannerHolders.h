#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

// Older holders of the scenes' banners. Their starts, enables and disables do nothing, and nothing reads
// their fields; they stay so that older scenes load.

class BannerContainer : public Component {};

class ShowSmallBanner : public Component {
 public:
  static void Describe(TypeInfo<ShowSmallBanner>& type);

  BannerAdPositions adPosition = BannerAdPositions::Bottom;
  BannerAdPositions adPosition_onHide = BannerAdPositions::Bottom;
  bool showOnHide = false;
  bool _isOnEnableOn = true;
  bool _isOnDisableOn = true;
};

class smallBannerLevelSelection : public Component {
 public:
  static void Describe(TypeInfo<smallBannerLevelSelection>& type);

  std::string pos;
  bool fakeloading = false;
};

}  // namespace zelmar
