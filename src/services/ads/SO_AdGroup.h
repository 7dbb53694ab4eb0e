#pragma once

#include "services/ads/SO_Ad.h"

namespace zelmar {

/// Alternatives for one slot: a request goes to every placement of the first group that has one switched on.
class SO_AdGroup : public DataAsset {
 public:
  struct ClsAdGroup {
    static void Describe(TypeInfo<ClsAdGroup>& type);

    List<Ref<SO_Ad>> SoAds;
  };

  static void Describe(TypeInfo<SO_AdGroup>& type);

  void TryToLoadAd() { AskActiveGroup(&SO_AdBase::TryToLoadAd); }
  void TryToShowAd() { AskActiveGroup(&SO_AdBase::TryToShowAd); }
  void TryToHideAd() { AskActiveGroup(&SO_AdBase::HideAd); }
  void TryToDestroyAd() { AskActiveGroup(&SO_AdBase::DestroyAd); }

  List<ClsAdGroup> _adGroups;
  /// Counts that nothing reads.
  int _adGroupsLength = 0;
  int _curAdGroupIndex = 0;
  /// An older flat list of placements and its count, and an older list of nested groups; no request reaches
  /// them.
  List<Ref<SO_Ad>> _soAds;
  int _soAdsLength = 0;
  List<Ref<SO_AdGroup>> _soAdGroups;

 private:
  void AskActiveGroup(void (SO_AdBase::*operation)()) const;
};

}  // namespace zelmar
