#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

class SO_AdsManager;

/// What the game can ask of an ad placement. The `Try` operations may be refused by a closed gate.
class SO_AdBase : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_AdBase>& type);

  virtual void InitializeAd() = 0;
  /// Loads if the placement's data asks for it.
  virtual void PreloadAd() = 0;
  virtual void TryToLoadAd() = 0;
  virtual void TryToShowAd() = 0;
  /// A full-page ad cannot be hidden, and throws.
  virtual void HideAd() = 0;
  virtual void DestroyAd() = 0;

  /// In a debug build, every load and show passes at once without the ad service.
  bool _dontShowInDebugMode = false;

 protected:
  /// Shows the ad held, or loads one and leaves the show waiting for it. A kind that shows nothing by
  /// itself leaves this as it is.
  virtual void TryToLoadAndShowAd() {}

  /// Whether that rule applies now, by this asset's switch or by the plug-in's for the format.
  bool IsAutoPass(bool (SO_AdsManager::*formatSwitch)() const) const;
};

}  // namespace zelmar
