#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

/// What the game can ask of an ad placement.
class SO_AdBase : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_AdBase>& type);

  virtual void TryToLoadAd() = 0;
  virtual void TryToShowAd() = 0;
  virtual void HideAd() = 0;
  virtual void DestroyAd() = 0;
};

}  // namespace zelmar
