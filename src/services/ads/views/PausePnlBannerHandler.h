#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

class SO_BannerAd;

/// Swaps the small banner for the large one while a pause panel is open.
class PausePnlBannerHandler : public Component {
 public:
  static void Describe(TypeInfo<PausePnlBannerHandler>& type);

  void zOnEnable();
  void zOnDisable();

  BannerAdPositions _smallBannerPosition = BannerAdPositions::Top;
  Ref<SO_BannerAd> _soBannerAd_Small;
  Ref<SO_BannerAd> _soBannerAd_LargeLvlEnd;
};

}  // namespace zelmar
