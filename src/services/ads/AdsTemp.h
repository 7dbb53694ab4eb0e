#pragma once

#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

/// What the ads remember for the rest of the run. A scene may hold one; it does nothing of its own.
class AdsTemp : public Component {
 public:
  /// Where the banner placed last went.
  static inline RunWide<BannerAdPositions> CurrentBannerAdPosition{BannerAdPositions::Top};
};

}  // namespace zelmar
