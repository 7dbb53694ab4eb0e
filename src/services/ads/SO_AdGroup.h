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

 private:
  void AskActiveGroup(void (SO_AdBase::*operation)()) const;
};

}  // namespace zelmar
