/*
 * Stands in for whichever full-page ad the splash uses, an interstitial or an app-open ad. The
 * first initialize, preload or load reads the remote switch and fixes the choice, and later
 * requests go to that placement. Showing, hiding and destroying do not make the choice, so before
 * it they reach no placement.
 */
#include "services/ads/SO_SplashAdChooser.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "framework/calls/ExtensionMethods.h"
#include "services/ads/SO_AdsManager.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

void SO_SplashAdChooser::Describe(TypeInfo<SO_SplashAdChooser>& type) {
  type.Base<SO_AdBase>()
      .Field("_appOpenAd", &SO_SplashAdChooser::_appOpenAd)
      .Field("_interstitialSplashAd", &SO_SplashAdChooser::_interstitialSplashAd)
      .ReadOnly("IsInitialized", &SO_SplashAdChooser::IsInitialized)
      .Operation("LoadAd", &SO_SplashAdChooser::LoadAd)
      .Operation("ShowAd", &SO_SplashAdChooser::ShowAd);
}

void SO_SplashAdChooser::InitializeAd() {
  // The choice is made once, so a remote value that changes later has no effect on this object;
  // the values have to be in before the first load.
  if (_isInitialized) return;
  const bool interstitial = DB_Firebase::Instance()->Data.IsSplashInterstitialAdOn;
  Trace(Name() + " InitializeAd()");
  Trace(fmt::format("DB_Firebase.Instance.Data.IsSplashInterstitialAdOn: {}", interstitial));
  _fullpageSplashAd = interstitial ? _interstitialSplashAd : _appOpenAd;
  _fullpageSplashAd->InitializeAd();
  _isInitialized = true;
}

void SO_SplashAdChooser::PreloadAd() {
  InitializeAd();
  _fullpageSplashAd->PreloadAd();
}

void SO_SplashAdChooser::TryToLoadAd() {
  // This must come before the auto-pass test, because the pass is reported to the chosen
  // placement, which is unset until then.
  InitializeAd();
  if (IsAutoPass()) return _fullpageSplashAd->LoadAdPassed();
  Trace(Name() + " TryToLoadAd()");
  _fullpageSplashAd->TryToLoadAd();
}

void SO_SplashAdChooser::TryToShowAd() {
  if (IsAutoPass()) {
    // A show, unlike a load, may arrive before anything was chosen; then no placement is told of
    // the pass.
    if (_fullpageSplashAd) _fullpageSplashAd->ShowAdPassed();
    return;
  }
  Trace(Name() + " TryToShowAd()");
  if (_fullpageSplashAd) _fullpageSplashAd->TryToShowAd();
}

void SO_SplashAdChooser::LoadAd() {
  Trace(Name() + " Loading splash ad.");
  // Neither chooses a placement nor tests for an auto-pass as TryToLoadAd does, so it acts only
  // after an earlier initialization.
  if (_fullpageSplashAd) _fullpageSplashAd->LoadAdCalled();
}

void SO_SplashAdChooser::ShowAd() {
  Trace(Name() + " Showing splash ad.");
  if (_fullpageSplashAd) _fullpageSplashAd->ShowAdCalled();
}

void SO_SplashAdChooser::HideAd() {
  Trace(Name() + " HideAd()");
  if (_fullpageSplashAd) _fullpageSplashAd->HideAd();
}

void SO_SplashAdChooser::DestroyAd() {
  Trace(Name() + " DestroyAd()");
  if (_fullpageSplashAd) _fullpageSplashAd->DestroyAd();
}

void SO_SplashAdChooser::TryToLoadAndShowAd() { Trace("TryToLoadAndShowAd()"); }

void SO_SplashAdChooser::Trace(std::string_view message) const {
  ExtensionMethods::DebugLog(*this, message, Colors::Grey);
}

bool SO_SplashAdChooser::IsAutoPass() const {
  // The interstitial switch is the one asked whichever ad was chosen.
  return SO_AdBase::IsAutoPass(&SO_AdsManager::DontShowInterstitialAdsForTest);
}

}  // namespace zelmar
