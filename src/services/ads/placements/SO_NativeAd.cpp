/*
 * Keeps the state of native ad placements and leaves the display to a linked view. Where requests
 * are forwarded, an alternate placement comes first and the view second, and the placement falls
 * back on its own bookkeeping when there is neither. SO_NativeAd holds the pictures and texts of
 * an ad, and its own load and show requests act only under auto-pass. SO_NativeOverlayAd forwards
 * initialization, load, show and destruction, and without a view its load just marks the placement
 * as loading.
 */
#include "services/ads/placements/SO_NativeAd.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/UiRect.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/placements/SO_BannerAd.h"
#include "services/ads/views/Ad.h"

namespace zelmar {

void NativePlacement::HideAd() {
  Trace("HideAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->HideAd();
  // A linked view takes over the hide completely; HideAdCalled runs here only when there is
  // neither an alternate nor a view.
  if (const Ref<Ad> view = LinkedView()) return view->HideAd();
  HideAdCalled();
}

bool NativePlacement::IsAutoPass() const {
  return SO_AdBase::IsAutoPass(&SO_AdsManager::DontShowNativeAdsForTest);
}

void SO_NativeAd::ClsUi::ClsImages::Describe(TypeInfo<ClsImages>& type) {
  type.Field("StarRating", &ClsImages::StarRating)
      .Field("Icon", &ClsImages::Icon)
      .Field("Body", &ClsImages::Body)
      .Field("AdChoices", &ClsImages::AdChoices);
}

void SO_NativeAd::ClsUi::ClsTexts::Describe(TypeInfo<ClsTexts>& type) {
  type.Field("Headline", &ClsTexts::Headline)
      .Field("Advertiser", &ClsTexts::Advertiser)
      .Field("Body", &ClsTexts::Body)
      .Field("CallToAction", &ClsTexts::CallToAction);
}

void SO_NativeAd::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("Images", &ClsUi::Images).Field("Texts", &ClsUi::Texts);
}

void SO_NativeAd::Describe(TypeInfo<SO_NativeAd>& type) {
  type.Base<SO_OverlayAd>()
      .Field("_isHideBannerAds", &SO_NativeAd::_isHideBannerAds)
      .Field("_affectedBannerAds", &SO_NativeAd::_affectedBannerAds)
      .Field("_ui", &SO_NativeAd::_ui)
      .Operation("ShowAd", &SO_NativeAd::ShowAd)
      .Operation("RemoveDummyUI", &SO_NativeAd::RemoveDummyUI)
      .Operation("RegisterEventHandlers", &SO_NativeAd::RegisterEventHandlers)
      .Operation("SetupAdToShow", &SO_NativeAd::SetupAdToShow)
      .Operation("GetBodyImages", &SO_NativeAd::GetBodyImages)
      .Operation("SetupStarRating", &SO_NativeAd::SetupStarRating);
}

void SO_NativeAd::HideAd() {
  Trace("HideAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->HideAd();
  if (const Ref<Ad> view = LinkedView()) return view->HideAd();
  HideAdCalled();
  Trace("Native ad hidden");
}

void SO_NativeAd::ShowAdViaFullpageAd() {
  ShowAdViaFullpageAdCalled();
  if (const Ref<Ad> view = LinkedView()) view->ShowAdViaFullpageAd();
}

void SO_NativeAd::HideAdViaFullpageAd() {
  HideAdViaFullpageAdCalled();
  Trace("HideAdViaFullpageAd() 1");
  if (const Ref<Ad> view = LinkedView()) return view->HideAdViaFullpageAd();
  Trace("HideAdViaFullpageAd(). Native ad hidden");
}

void SO_NativeAd::ShowAd() const { Trace("Showing Native Overlay ad."); }

void SO_NativeAd::RemoveDummyUI() {
  ClsUi::ClsImages& images = _ui.Images;
  // The slots are walked by address so that the stored references themselves are cleared, not
  // copies of them. StarRating is not in the list and keeps its value.
  for (Ref<Texture>* picture : {&images.Icon, &images.Body, &images.AdChoices}) {
    if (*picture) *picture = nullptr;
  }
  _ui.Texts = {};
}

void SO_NativeAd::InitializeAd() {
  const bool wasInitialized = IsInitialized();
  SO_Ad::InitializeAd();
  // The state is compared before and after the base call, so the view is initialized only by the
  // call that turns the placement from uninitialized to initialized.
  if (!wasInitialized && IsInitialized() && LinkedView()) LinkedView()->InitializeAd();
}

void SO_NativeAd::TryToLoadAd() {
  // Outside auto-pass nothing happens here: no load is started and no failure is recorded.
  if (IsAutoPass()) LoadAdPassed();
}

void SO_NativeAd::TryToShowAd() {
  if (IsAutoPass()) ShowAdPassed();
}

void SO_NativeOverlayAd::Describe(TypeInfo<SO_NativeOverlayAd>& type) {
  type.Base<SO_OverlayAd>()
      .Field("_isHideBannerAds", &SO_NativeOverlayAd::_isHideBannerAds)
      .Field("_affectedBannerAds", &SO_NativeOverlayAd::_affectedBannerAds)
      .Field("AdPlacmentTarget", &SO_NativeOverlayAd::AdPlacmentTarget)
      .Operation("ShowAd", &SO_NativeOverlayAd::ShowAd)
      .Operation("RegisterEventHandlers", &SO_NativeOverlayAd::RegisterEventHandlers)
      .Operation("RenderAd", &SO_NativeOverlayAd::RenderAd);
}

void SO_NativeOverlayAd::InitializeAd() {
  Trace("InitializeAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->InitializeAd();
  if (!_data.IsOn) return;
  // With a view linked, its InitializeAd is called on every request that gets this far, whether or
  // not this placement counts as initialized.
  if (const Ref<Ad> view = LinkedView()) return view->InitializeAd();
  if (!IsInitialized()) InitializeAdCalled();
}

void SO_NativeOverlayAd::TryToLoadAd() {
  if (IsAutoPass()) return LoadAdPassed();
  Trace("TryToLoadAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToLoadAd();
  if (!_data.IsOn) return;
  // The view is asked before the tests below, so with one linked this method applies neither
  // CanLoadAds nor the loading-state test.
  if (const Ref<Ad> view = LinkedView()) return view->LoadAd();

  if (!IsInitialized()) InitializeAd();
  if (!AdsManager::CanLoadAds(*this)) return TryLoadAdFailed();
  // Repeated requests stop here, so a placement already waiting in Loading is not announced again.
  if (IsAdLoadingOrLoaded()) return;
  LoadAd();
}

// There is nothing to fetch: the placement waits in Loading for its view.
void SO_NativeOverlayAd::LoadAd() {
  Trace("Loading native overlay ad.");
  LoadAdCalled();
}

void SO_NativeOverlayAd::ShowAd() {
  ShowAdCalled();
  Trace("Showing Native Overlay ad.");
}

void SO_NativeOverlayAd::TryToShowAd() {
  if (IsAutoPass()) return ShowAdPassed();
  Trace("TryToShowAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToShowAd();
  // An overlay that has not loaded is skipped without recording a failure, and the affected
  // banners stay as they are.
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
  // Reached only without an alternate or a view, so the immortal rule here covers just the
  // placement's own state; a linked view gets DestroyAd even for an immortal placement.
  if (_data.IsImmortal) return HideAd();
  DestroyAdCalled();
  ChangeAdStatus(false);
}

}  // namespace zelmar
