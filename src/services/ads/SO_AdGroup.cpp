/*
 * Each public request hands a pointer to an SO_AdBase member to one shared search, which picks the
 * group afresh from the placements' current data, so a switch changed between a load and a show
 * can send the two to different groups.
 */
#include "services/ads/SO_AdGroup.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/calls/ExtensionMethods.h"

namespace zelmar {

void SO_AdGroup::ClsAdGroup::Describe(TypeInfo<ClsAdGroup>& type) { type.Field("SoAds", &ClsAdGroup::SoAds); }

void SO_AdGroup::Describe(TypeInfo<SO_AdGroup>& type) {
  type.Field("_adGroups", &SO_AdGroup::_adGroups)
      .Field("_adGroupsLength", &SO_AdGroup::_adGroupsLength)
      .Field("_curAdGroupIndex", &SO_AdGroup::_curAdGroupIndex)
      .Field("_soAds", &SO_AdGroup::_soAds)
      .Field("_soAdsLength", &SO_AdGroup::_soAdsLength)
      .Field("_soAdGroups", &SO_AdGroup::_soAdGroups)
      .Operation("TryToLoadAd", &SO_AdGroup::TryToLoadAd)
      .Operation("TryToShowAd", &SO_AdGroup::TryToShowAd)
      .Operation("TryToHideAd", &SO_AdGroup::TryToHideAd)
      .Operation("TryToDestroyAd", &SO_AdGroup::TryToDestroyAd);
}

void SO_AdGroup::AskActiveGroup(void (SO_AdBase::*operation)()) const {
  for (const ClsAdGroup& group : _adGroups) {
    const auto active =
        std::find_if(group.SoAds.begin(), group.SoAds.end(), [](auto& ad) { return ad->_data.IsOn; });
    // An empty group is passed over here too, since its search also gives end().
    if (active == group.SoAds.end()) continue;

    ExtensionMethods::DebugLog(*this, "SelectedSoAdGroup has active SO_Ad " + (*active)->Name(),
                               Colors::Grey);
    // Switched-off members are asked as well: in a group set off, on, off, all three get the call.
    for (const Ref<SO_Ad>& placement : group.SoAds) ((*placement).*operation)();
    // Later groups are not looked at after a match; if no group matches, the request ends without
    // a log line.
    return;
  }
}

}  // namespace zelmar
