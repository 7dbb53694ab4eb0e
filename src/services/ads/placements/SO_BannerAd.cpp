/*
 * Runs a banner view from creation through load, show, hide and destruction. A request to show
 * passes the test switch, any alternate placement and the ad gates before the view is shown;
 * without a view it turns into a reload. CreateBannerView builds the view and its layout,
 * SetPosition later changes that same layout, and service events come back to OnAdEvent. Full-page
 * ads hide and restore the banner through a separate pair of methods, which do not go through
 * HideAd and TryToShowAd.
 */
#include "services/ads/placements/SO_BannerAd.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/prefs/Prefs.h"
#include "services/OnlineServices.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerFacade.h"
#include "services/ads/AdsTemp.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

constexpr int kAdaptiveHeight = 50;

/// The two enumerations have the same numbers.
BannerLayout::Place PlaceOf(BannerAdPositions position) { return static_cast<BannerLayout::Place>(position); }

}  // namespace

void SO_AdSize::Describe(TypeInfo<SO_AdSize>& type) {
  type.Field("BannerAdSize", &SO_AdSize::BannerAdSize)
      .Field("Width", &SO_AdSize::Width)
      .Field("Height", &SO_AdSize::Height);
}

void SO_BannerAd::Describe(TypeInfo<SO_BannerAd>& type) {
  type.Base<SO_OverlayAd>()
      .Operation("CreateBannerView", &SO_BannerAd::CreateBannerView)
      .Field("_soAdSize", &SO_BannerAd::_soAdSize)
      .Field("_getPositionFromRemoteConfig", &SO_BannerAd::_getPositionFromRemoteConfig)
      .Field("_adPosition", &SO_BannerAd::_adPosition)
      .Field("_isAdaptiveAd", &SO_BannerAd::_isAdaptiveAd)
      .Field("_adaptiveAdPosition", &SO_BannerAd::_adaptiveAdPosition)
      .Field("_isHideBannerAtLoad", &SO_BannerAd::_isHideBannerAtLoad)
      .Field("_isHideOtherBannerAdsOnShow", &SO_BannerAd::_isHideOtherBannerAdsOnShow)
      .Field("_otherBannerAds", &SO_BannerAd::_otherBannerAds)
      .Field("_isAdaptiveAdOn", &SO_BannerAd::_isAdaptiveAdOn)
      .Operation("TryToShowAd", &SO_BannerAd::TryToShowForLoadingScreen)
      .Operation("SetPosition", &SO_BannerAd::SetPosition)
      .Operation("TryToLoadAdAgain", &SO_BannerAd::TryToLoadAdAgain)
      .Operation("TryToShowAdAgain", &SO_BannerAd::TryToShowAdAgain);
}

void SO_BannerAd::InitializeAd() {
  Trace("InitializeAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->InitializeAd();
  if (!_data.IsOn || IsInitialized()) return;
  ReadAdaptiveSwitch();
  InitializeAdCalled();
}

// The switch is cached, so a new remote value takes effect at the next initialization, load or
// positioned show, not in the middle of a layout.
void SO_BannerAd::ReadAdaptiveSwitch() { _isAdaptiveAdOn = DB_Firebase::Instance()->Data.IsAdaptiveBnrAdOn; }

void SO_BannerAd::LogResponseInfo() const {
  if (_ad) Trace(_responseInfo);
}

void SO_BannerAd::TryToLoadAd() {
  if (IsAutoPass(&SO_AdsManager::DontShowBannerAdsForTest)) return LoadAdPassed();
  Trace("TryToLoadAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToLoadAd();
  if (!_data.IsOn) return;
  if (!IsInitialized()) InitializeAd();
  if (!AdsManager::CanLoadAds(*this)) return TryLoadAdFailed();

  if (_ad) {
    if (IsAdLoadingOrLoaded()) return;
    Trace(Name() + ": Ad already loaded.");
    // An immortal banner on display keeps its ad. Another one goes on to load a new ad into the
    // view it already has, since LoadAd creates a view only when there is none.
    if (_data.IsImmortal && IsAdShowingOrShown()) return;
  }
  ReadAdaptiveSwitch();
  LoadAd();
}

void SO_BannerAd::TryToShowAd() {
  if (IsAutoPass(&SO_AdsManager::DontShowBannerAdsForTest)) return ShowAdPassed();
  Trace("TryToShowAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToShowAd();
  if (!_data.IsOn) return;
  if (!_ad || AdState() == EnmAdStates::None) return ReloadAd();
  // OnAdEvent reports the load and the show as passed together, so Shown has to be accepted here
  // as well as Loaded. While a full-page ad is up, the request is dropped without being counted as
  // a failure.
  if ((!IsAdLoaded() && AdState() != EnmAdStates::Shown) || AdsManager::IsFullpageAdShowing()) return;

  HideOtherBannerAds();
  if (!AdsManager::CanShowAds(*this)) return TryShowAdFailed();
  ShowAd();
}

void SO_BannerAd::ShowAd() {
  ShowAdCalled();
  TogglePlaceholder(true);
  Trace("Showing banner view.");
  _ad->Show();
}

void SO_BannerAd::TryToShowAd(BannerAdPositions adPosition) {
  ReadAdaptiveSwitch();
  Trace("TryToShowAd(BannerAdPositions adPosition): " + EnumName(adPosition));
  // The alternate is asked for a plain show and does not receive adPosition.
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->TryToShowAd();
  if (!_data.IsOn) return;
  SetPosition(adPosition);
  TryToShowAd();
}

void SO_BannerAd::HideAd() {
  Trace("HideAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->HideAd();
  // Recorded even when there is no view to hide.
  HideAdCalled();
  if (!_ad) return;
  Trace("Hiding banner view.");
  TogglePlaceholder(false);
  _ad->Hide();
}

void SO_BannerAd::DestroyAd() {
  Trace("DestroyAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->DestroyAd();
  if (_data.IsImmortal) return HideAd();

  DestroyAdCalled();
  if (_ad) {
    Trace("Destroying banner view.");
    TogglePlaceholder(false);
    // The next load finds no view and builds a new one, with its layout made afresh from the
    // settings.
    _ad.reset();
  } else {
    TraceError("DestroyAd(). Banner ad is not ready yet.");
  }
  ChangeAdStatus(false);
}

// Later choices override earlier ones: the adaptive position replaces the requested one, and the
// remote position replaces both. Without a view nothing is moved or remembered.
void SO_BannerAd::SetPosition(BannerAdPositions position) {
  if (IsAdaptive()) position = _adaptiveAdPosition;
  if (!_ad) return;
  if (_getPositionFromRemoteConfig) position = RemotePosition();
  AdsTemp::CurrentBannerAdPosition = position;
  m_Layout.place = PlaceOf(position);
  m_Layout.offset = {Prefs::Store().GetInt(AdsManager::kBannerLeftKey),
                     Prefs::Store().GetInt(AdsManager::kBannerTopKey)};
  _ad->SetLayout(m_Layout);
}

bool SO_BannerAd::IsAdaptive() const { return _isAdaptiveAd && _isAdaptiveAdOn; }

BannerAdPositions SO_BannerAd::RemotePosition() const {
  // Without a size asset there is no telling which of the two remote numbers applies.
  if (!_soAdSize) return BannerAdPositions::Top;
  const auto& remote = DB_Firebase::Instance()->Data;
  const bool isRectangle = _soAdSize->BannerAdSize == EnmBannerAdSizes::Banner_MediumRect;
  const int number = isRectangle ? remote.BannerRectAdPosition : remote.BannerAdPosition;
  // Remote numbers out of range are pulled to the nearest end: -1 becomes the position numbered 0,
  // and a number above Custom becomes Custom. The cast therefore gets nothing outside those
  // bounds.
  return static_cast<BannerAdPositions>(Clamp(number, 0, static_cast<int>(BannerAdPositions::Custom)));
}

// A view shows as soon as it has loaded, so the load counts as a show.
void SO_BannerAd::LoadAd() {
  if (!_ad) CreateBannerView();
  LoadAdCalled();
  Trace("Loading banner ad.");
  _ad->Load();
  ShowAdCalled();
  // The hide comes after ShowAdCalled, so the last step recorded is the hide, and the ad loads out
  // of sight until a show asks for it.
  if (_isHideBannerAtLoad) HideAd();
}

void SO_BannerAd::CreateBannerView() {
  Trace("Creating banner view.");
  const bool isCustom = _adPosition == BannerAdPositions::Custom;
  if (IsAdaptive()) {
    m_Layout = {{SO_AdSize::FullWidth, kAdaptiveHeight}, PlaceOf(_adaptiveAdPosition)};
  } else {
    // Without a size of its own, a banner takes the standard one.
    const glm::ivec2 size = _soAdSize ? glm::ivec2(_soAdSize->Width, _soAdSize->Height) : BannerLayout().size;
    m_Layout = {size, PlaceOf(isCustom ? BannerAdPositions::Top : _adPosition)};
  }
  // The listener goes through OnMainThread because OnAdEvent changes placement state that the
  // game's own calls also use.
  _ad = OnlineServices().Ads().CreateAd(AdFormat::Banner, _data.AdUnitId,
                                        OnMainThread<AdEvent>({this, &SO_BannerAd::OnAdEvent}));
  _ad->SetLayout(m_Layout);
  // SetPosition returns early without a view, so this has to follow CreateAd. It adds the stored
  // offsets to a view that started at Top; an adaptive or remote position still wins over Custom.
  if (isCustom) SetPosition(BannerAdPositions::Custom);
  _responseInfo = _ad->Source();
  Trace("Banner view created.");
}

void SO_BannerAd::HideOtherBannerAds() {
  if (!_isHideOtherBannerAdsOnShow) return;
  for (const Ref<SO_BannerAd>& other :
       _otherBannerAds.empty() ? SO_Ads::Instance()->BannerAds : _otherBannerAds) {
    // The catalogue's list can include this banner, which must not hide itself just before its own
    // show.
    if (other != this) other->HideAd();
  }
}

void SO_BannerAd::TogglePlaceholder(bool shown) const {
  const Ref<AdsManagerFacade> facade = AdsManagerFacade::Instance;
  if (_properties.IsShowLoadingUi && facade)
    shown ? facade->ShowBannerPlaceHolderUi() : facade->HideBannerPlaceHolderUi();
}

void SO_BannerAd::OnAdEvent(AdEvent event) {
  switch (event.kind) {
    case AdEvent::Kind::Loaded:
      Trace("Banner view loaded an ad with response : " + _responseInfo);
      LoadAdPassed();
      ShowAdPassed();
      return ChangeAdStatus(true);
    case AdEvent::Kind::LoadFailed:
      TraceError("Banner view failed to load an ad with error : " + event.text);
      return LoadAdFailed();
    case AdEvent::Kind::Closed:
      Trace("Banner view full screen content closed.");
      return AdFullScreenContentClosed();
    default: return NoteEvent("Banner view", event);
  }
}

void SO_BannerAd::HideAdViaFullpageAd() {
  HideAdViaFullpageAdCalled();
  if (!_ad) return TraceError("HideAdViaFullpageAd(). Banner ad is not ready yet.");
  Trace("HideAdViaFullpageAd(). Hiding banner view.");
  TogglePlaceholder(false);
  _ad->Hide();
}

void SO_BannerAd::ShowAdViaFullpageAd() {
  ShowAdViaFullpageAdCalled();
  // The return is recorded first, but the banner stays down while a full-page ad is still showing.
  if (AdsManager::IsFullpageAdShowing()) return;
  if (!_ad) return TraceError("ShowAdViaFullpageAd(). Banner ad is not ready yet.");
  TogglePlaceholder(true);
  Trace("ShowAdViaFullpageAd(). Showing banner view.");
  _ad->Show();
}

}  // namespace zelmar
