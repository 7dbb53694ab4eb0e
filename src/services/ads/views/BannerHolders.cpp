/*
 * Registers the fields of two banner components for reflection, each under its member's own name;
 * neither `Describe` adds an operation, so values can be reached this way but no method can be
 * called.
 */
#include "services/ads/views/BannerHolders.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void ShowSmallBanner::Describe(TypeInfo<ShowSmallBanner>& type) {
  type.Field("adPosition", &ShowSmallBanner::adPosition)
      .Field("adPosition_onHide", &ShowSmallBanner::adPosition_onHide)
      .Field("showOnHide", &ShowSmallBanner::showOnHide)
      .Field("_isOnEnableOn", &ShowSmallBanner::_isOnEnableOn)
      .Field("_isOnDisableOn", &ShowSmallBanner::_isOnDisableOn);
}

void smallBannerLevelSelection::Describe(TypeInfo<smallBannerLevelSelection>& type) {
  type.Field("pos", &smallBannerLevelSelection::pos)
      .Field("fakeloading", &smallBannerLevelSelection::fakeloading);
}

}  // namespace zelmar
