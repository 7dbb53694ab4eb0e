#pragma once

#include "engine/core/RunWide.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

/// What the ads remember for the rest of the run.
struct AdsTemp {
  /// Where the banner placed last went.
  static inline RunWide<BannerAdPositions> CurrentBannerAdPosition{BannerAdPositions::Top};
};

}  // namespace zelmar
