#include "services/ads/placements/SO_NativeAd.h"

#include "engine/reflection/TypeInfo.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/placements/SO_BannerAd.h"
#include "services/ads/views/Ad.h"

namespace zelmar {

void NativePlacement::HideAd() {
  Trace("HideAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->HideAd();
  if (const Ref<Ad> view = LinkedView()) return view->HideAd();
  HideAdCalled();
}

bool NativePlacement::IsAutoPass() const {
  return SO_AdBase::IsAutoPass(&SO_AdsManager::_dontShowNativeAdsForTest);
}

void SO_NativeAd::InitializeAd() {
  const bool wasInitialized = IsInitialized();
  SO_Ad::InitializeAd();
  if (!wasInitialized && IsInitialized() && LinkedView()) LinkedView()->InitializeAd();
}

void SO_NativeAd::TryToLoadAd() {
  if (IsAutoPass()) LoadAdPassed();
}

void SO_NativeAd::TryToShowAd() {
  if (IsAutoPass()) ShowAdPassed();
}

void SO_NativeOverlayAd::Describe(TypeInfo<SO_NativeOverlayAd>& type) {
  type.Base<SO_OverlayAd>()
      .Field("_isHideBannerAds", &SO_NativeOverlayAd::_isHideBannerAds)
      .Field("_affectedBannerAds", &SO_NativeOverlayAd::_affectedBannerAds);
}

void SO_NativeOverlayAd::InitializeAd() {
  if (_data.IsOn && LinkedView()) return LinkedView()->InitializeAd();
  SO_Ad::InitializeAd();
}

void SO_NativeOverlayAd::TryToLoadAd() {
  if (IsAutoPass()) return LoadAdPassed();
  Trace("TryToLoadAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToLoadAd();
  if (!_data.IsOn) return;
  if (const Ref<Ad> view = LinkedView()) return view->LoadAd();

  if (!IsInitialized()) InitializeAd();
  if (!AdsManager::CanLoadAds(*this)) return TryLoadAdFailed();
  if (IsAdLoadingOrLoaded()) return;
  Trace("Loading native overlay ad.");
  LoadAdCalled();
}

void SO_NativeOverlayAd::TryToShowAd() {
  if (IsAutoPass()) return ShowAdPassed();
  Trace("TryToShowAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToShowAd();
  if (!_data.IsOn || !IsAdLoaded()) return;

  if (_isHideBannerAds) {
    for (const Ref<SO_BannerAd>& banner : _affectedBannerAds) banner->HideAd();
  }
  if (const Ref<Ad> view = LinkedView()) return view->ShowAd();
  if (!AdsManager::CanShowAds(*this)) TryShowAdFailed();
}

void SO_NativeOverlayAd::DestroyAd() {
  Trace("DestroyAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->DestroyAd();
  if (const Ref<Ad> view = LinkedView()) return view->DestroyAd();
  if (_data.IsImmortal) return HideAd();
  DestroyAdCalled();
  ChangeAdStatus(false);
}

}  // namespace zelmar
