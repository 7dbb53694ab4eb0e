#pragma once

#include "services/ads/SO_Ad.h"

namespace zelmar {

/// The launch ad: the splash interstitial or the app-open ad, as the remote values say at its first use.
class SO_SplashAdChooser : public SO_AdBase {
 public:
  static void Describe(TypeInfo<SO_SplashAdChooser>& type);

  void InitializeAd() override;
  void PreloadAd() override;
  void TryToLoadAd() override;
  // These do nothing until the choice has been made.
  void TryToShowAd() override;
  void HideAd() override;
  void DestroyAd() override;
  /// Only says it was asked.
  void TryToLoadAndShowAd() override;
  bool IsInitialized() const { return _isInitialized; }

  Ref<SO_Ad> _appOpenAd;
  Ref<SO_Ad> _interstitialSplashAd;

 private:
  bool IsAutoPass() const;
  /// Mark the chosen placement Loading or Showing.
  void LoadAd();
  void ShowAd();
  void Trace(std::string_view message) const;

  bool _isInitialized = false;
  Ref<SO_Ad> _fullpageSplashAd;
};

}  // namespace zelmar
