#pragma once

#include "platform/services/Reply.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

class SO_Ad;
class SO_AdsConsent;

/// The ads plug-in: gathers consent and starts the ad service. No ad is loaded or shown until it is ready.
class SO_AdsManager : public SO_Plugin {
 public:
  static void Describe(TypeInfo<SO_AdsManager>& type);
  static Ref<SO_AdsManager> Instance();

  void Initialize() override;
  /// Wired to each interstitial's close: every third is followed by an app-open ad, if the remote values ask.
  void TryToShowAppOpenAd();

  Ref<SO_AdsConsent> _consentController;
  /// Loaded as soon as the service has started.
  List<Ref<SO_Ad>> _adsToLoad;

  // In a debug build these make every request, or those of one format, pass without the ad service.
  bool _dontShowAdsForTest = false;
  bool _dontShowAppOpenAdsForTest = false;
  bool _dontShowBannerAdsForTest = false;
  bool _dontShowNativeAdsForTest = false;
  bool _dontShowInterstitialAdsForTest = false;
  bool _dontShowRewardedAdsForTest = false;
  bool _dontShowRewardedInterstitialAdsForTest = false;

 private:
  void InitializePassed() override;
  void OnConsentGathered(ServiceError error);
  void InitializeGoogleMobileAds();
  void OnServiceStarted(ServiceError error);

  int _interstitialAdCount = 0;
};

}  // namespace zelmar
