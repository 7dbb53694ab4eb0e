/*
 * Gives a pause panel two mirrored operations, registered by name in the reflection table. Opening
 * hides the small banner before asking for the large one; closing asks for the small one again, at
 * its configured position, and then hides the large one.
 */
#include "services/ads/views/PausePnlBannerHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "services/ads/placements/SO_BannerAd.h"

namespace zelmar {

void PausePnlBannerHandler::Describe(TypeInfo<PausePnlBannerHandler>& type) {
  type.Field("_smallBannerPosition", &PausePnlBannerHandler::_smallBannerPosition)
      .Field("_soBannerAd_Small", &PausePnlBannerHandler::_soBannerAd_Small)
      .Field("_soBannerAd_LargeLvlEnd", &PausePnlBannerHandler::_soBannerAd_LargeLvlEnd)
      .Operation("zOnEnable", &PausePnlBannerHandler::zOnEnable)
      .Operation("zOnDisable", &PausePnlBannerHandler::zOnDisable);
}

void PausePnlBannerHandler::zOnEnable() {
  // A disabled component leaves both banners as they are.
  if (!IsEnabled()) return;
  _soBannerAd_Small->HideAd();
  _soBannerAd_LargeLvlEnd->TryToShowAd();
}

void PausePnlBannerHandler::zOnDisable() {
  if (!IsEnabled()) return;
  _soBannerAd_Small->TryToShowAd(_smallBannerPosition);
  _soBannerAd_LargeLvlEnd->HideAd();
}

}  // namespace zelmar
