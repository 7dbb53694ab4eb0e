#pragma once

#include "services/ads/SO_Ad.h"

namespace zelmar {

/// The catalogue of ad placements.
class SO_Ads : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Ads>& type);
  static Ref<SO_Ads> Instance();

  /// Each of these has remote keys of its own.
  List<Ref<SO_Ad>> AllAds;
};

}  // namespace zelmar
