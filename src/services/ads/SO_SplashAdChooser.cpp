#include "services/ads/SO_SplashAdChooser.h"

#include "engine/reflection/TypeInfo.h"
#include "services/ads/SO_AdsManager.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

void SO_SplashAdChooser::Describe(TypeInfo<SO_SplashAdChooser>& type) {
  type.Base<SO_AdBase>()
      .Field("_appOpenAd", &SO_SplashAdChooser::_appOpenAd)
      .Field("_interstitialSplashAd", &SO_SplashAdChooser::_interstitialSplashAd);
}

void SO_SplashAdChooser::InitializeAd() {
  if (_fullpageSplashAd) return;
  _fullpageSplashAd =
      DB_Firebase::Instance()->Data.IsSplashInterstitialAdOn ? _interstitialSplashAd : _appOpenAd;
  _fullpageSplashAd->InitializeAd();
}

void SO_SplashAdChooser::PreloadAd() {
  InitializeAd();
  _fullpageSplashAd->PreloadAd();
}

void SO_SplashAdChooser::TryToLoadAd() {
  InitializeAd();
  IsAutoPass() ? _fullpageSplashAd->LoadAdPassed() : _fullpageSplashAd->TryToLoadAd();
}

void SO_SplashAdChooser::TryToShowAd() {
  if (_fullpageSplashAd) IsAutoPass() ? _fullpageSplashAd->ShowAdPassed() : _fullpageSplashAd->TryToShowAd();
}

void SO_SplashAdChooser::HideAd() {
  if (_fullpageSplashAd) _fullpageSplashAd->HideAd();
}

void SO_SplashAdChooser::DestroyAd() {
  if (_fullpageSplashAd) _fullpageSplashAd->DestroyAd();
}

bool SO_SplashAdChooser::IsAutoPass() const {
  return SO_AdBase::IsAutoPass(&SO_AdsManager::DontShowInterstitialAdsForTest);
}

}  // namespace zelmar
