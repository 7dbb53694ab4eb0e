#pragma once

#include "services/ads/SO_Ad.h"

namespace zelmar {

/// A placement that sits over the game beside it: banners and native ads. It steps aside while a full-page
/// ad is open.
class SO_OverlayAd : public SO_Ad {
 public:
  /// How an overlay leaves the screen; named for designers, and read by nothing.
  enum class Enm_HideMethod { Hide, Destroy };

  // The overlays' gates. The placements ask those of `AdsManager` themselves.
  bool _canLoadAd() const;
  bool _canShowAd() const;
};

}  // namespace zelmar
