/*
 * Joins a placement's own switches with the answer of `AdsManager`; here showing, unlike loading,
 * does not consult `_properties.IsOn`.
 */
#include "services/ads/placements/SO_OverlayAd.h"

#include "services/ads/AdsManager.h"

namespace zelmar {

bool SO_OverlayAd::_canLoadAd() const {
  return _data.IsOn && _properties.IsOn && AdsManager::CanLoadAds(*this);
}

bool SO_OverlayAd::_canShowAd() const { return _data.IsOn && AdsManager::CanShowAds(*this); }

}  // namespace zelmar
