#pragma once

#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/math/Color.h"
#include "platform/services/Reply.h"
#include "services/plugins/SO_Plugin.h"

namespace zelmar {

class SO_Ad;
class SO_AdsConsent;
struct AdapterStatus;

/// How a screen may show the three states of a load.
struct ClsAdStates {
  struct ClsAdState {
    static void Describe(TypeInfo<ClsAdState>& type);

    zelmar::Color Color = kWhite;
    std::string Result;
  };

  static void Describe(TypeInfo<ClsAdStates>& type);

  ClsAdState AdNotLoaded{{1, 0, 0, 1}, "None"};
  ClsAdState AdLoading{{1, 0.92156863f, 0.015686275f, 1}, "Ad Loading"};
  ClsAdState AdLoaded{{0, 1, 0, 1}, "Ad Loaded"};
};

/// The ads plug-in: gathers consent and starts the ad service. No ad is loaded or shown until it is ready.
class SO_AdsManager : public SO_Plugin {
 public:
  static void Describe(TypeInfo<SO_AdsManager>& type);
  static Ref<SO_AdsManager> Instance();

  void Initialize() override;
  /// Wired to each interstitial's close: every third is followed by an app-open ad, if the remote values ask.
  void TryToShowAppOpenAd();

  // The test switches, as the placements read them; they count in debug builds only.
  bool DontShowAdsForTest() const { return _dontShowAdsForTest; }
  bool DontShowAppOpenAdsForTest() const { return _dontShowAppOpenAdsForTest; }
  bool DontShowBannerAdsForTest() const { return _dontShowBannerAdsForTest; }
  bool DontShowNativeAdsForTest() const { return _dontShowNativeAdsForTest; }
  bool DontShowInterstitialAdsForTest() const { return _dontShowInterstitialAdsForTest; }
  bool DontShowRewardedAdsForTest() const { return _dontShowRewardedAdsForTest; }
  bool DontShowRewardedInterstitialAdsForTest() const { return _dontShowRewardedInterstitialAdsForTest; }

  /// Devices that the ad service serves test advertisements: an emulator, and two hashed device ids.
  static inline RunWide<std::vector<std::string>> TestDeviceIds{std::vector<std::string>{
      "EMULATOR", "4E1D8C8B2F6A47B09A3C5D7E9F1B2C3D", "A0B1C2D3E4F5061728394A5B6C7D8E9F"}};

  /// The application's id with the ad service; nothing reads it.
  std::string _adId = "placeholder/application";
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
  /// For a screen to colour its load states by; nothing reads it.
  ClsAdStates _adStates;

 private:
  void InitializePassed() override;
  void OnConsentGathered(ServiceError error);
  void InitializeGoogleMobileAds();
  void OnServiceStarted(ServiceError error, const std::vector<AdapterStatus>& adapters);
  /// Shows the catalogue's interstitial. A phone would hand this to its interface thread; here the main
  /// thread is that thread already.
  void RunAdCallsOnUIThread();

  int _interstitialAdCount = 0;
};

}  // namespace zelmar
