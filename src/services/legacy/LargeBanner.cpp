/*
 * Shows two kinds of banner through one shared base, which owns the ad view, places it and turns
 * the service's events into isReady and _soEventInit. Both kinds are created and loaded hidden,
 * then wait for Show. The large one appears once its ad has loaded, if that happens within a time
 * limit; the small one is shown at once. While enabled, both leave the screen when a full-page ad
 * opens and return to their last position when it closes, if they were showing before.
 */
#include "services/legacy/LargeBanner.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DB_Ads.h"
#include "services/legacy/AdsEngineManager.h"

namespace zelmar {
namespace {

using Place = BannerLayout::Place;

constexpr glm::ivec2 kMediumRectangle{300, 250};
constexpr glm::ivec2 kStandardBanner{320, 50};
constexpr float kShowWaitSeconds = 3;

// Any type other than LevelComplete gets the loading banner's unit. The reference points into the
// shared DB_Ads data, so nothing is copied.
const std::string& UnitIdOf(LargeBanner::Type type) {
  const DB_Ads::ClsData& ids = DB_Ads::Instance()->Data;
  return type == LargeBanner::Type::LevelComplete ? ids.Banner_Large_LvlEnd : ids.Banner_Large_Loading;
}

}  // namespace

void LegacyBanner::CreateView(const std::string& unitId, glm::ivec2 size, Place place) {
  // Stored before PlaceView, which sends the size along with every change of place.
  m_Size = size;
  _bannerView = OnlineServices().Ads().CreateAd(AdFormat::Banner, unitId,
                                                OnMainThread<AdEvent>({this, &LegacyBanner::OnAdEvent}));
  PlaceView(place);
}

void LegacyBanner::DestroyView() { _bannerView.reset(); }

void LegacyBanner::PlaceView(Place place, glm::ivec2 offset) {
  if (_bannerView) _bannerView->SetLayout({.size = m_Size, .place = place, .offset = offset});
}

void LegacyBanner::OnEnable() {
  *AdsEngineManager::FullpageAdOpen += Callback<>({this, &LegacyBanner::HideForFullpageAd});
  *AdsEngineManager::FullpageAdClose += Callback<>({this, &LegacyBanner::ShowAfterFullpageAd});
}

// A disabled banner no longer follows full-page ads. Both listeners must go, as OnEnable adds them
// again each time and they would otherwise pile up.
void LegacyBanner::OnDisable() {
  AdsEngineManager::FullpageAdOpen->RemoveListenersOf(this);
  AdsEngineManager::FullpageAdClose->RemoveListenersOf(this);
}

void LegacyBanner::OnAdEvent(AdEvent event) {
  switch (event.kind) {
    case AdEvent::Kind::Loaded: return OnLoaded();
    case AdEvent::Kind::LoadFailed: return OnLoadFailed(event.text);
    case AdEvent::Kind::Paid: return LogInfo("Banner view paid {} {}.", event.amount, event.text);
    case AdEvent::Kind::Impression: return LogInfo("Banner view recorded an impression.");
    case AdEvent::Kind::Clicked: return LogInfo("Banner view was clicked.");
    case AdEvent::Kind::Opened: return LogInfo("Banner view full screen content opened.");
    case AdEvent::Kind::Closed: return LogInfo("Banner view full screen content closed.");
    default: return;
  }
}

void LegacyBanner::OnLoaded() {
  LogInfo("Banner view loaded an ad with response : {}", _bannerView ? _bannerView->Source() : "");
  if (_soEventInit) _soEventInit->Passed();
  // This is the flag the large banner's WaitToDisplay polls, so a Show made before the load
  // finished takes effect after this.
  isReady = true;
}

void LegacyBanner::OnLoadFailed(const std::string& error) {
  LogError("Banner view failed to load an ad with error : {}", error);
  if (_soEventInit) _soEventInit->Failed();
  isReady = false;
}

void LargeBanner::Describe(TypeInfo<LargeBanner>& type) {
  type.Operation("CreateBannerView", &LargeBanner::CreateBannerView)
      .Field("container", &LargeBanner::container)
      .Field("canvas", &LargeBanner::canvas)
      .Field("type", &LargeBanner::type)
      .Field("_soEventInit", &LargeBanner::_soEventInit)
      .ReadOnly("isReady", &LargeBanner::IsReady)
      .ReadOnly("IsAdShowing", &LargeBanner::IsAdShowing)
      .ReadOnly("currentPos", &LargeBanner::currentPos)
      .Field("x", &LargeBanner::x)
      .Field("y", &LargeBanner::y)
      .Field("sizee", &LargeBanner::sizee)
      .Operation("DisplayBanner", &LargeBanner::DisplayBanner)
      .Operation("Initialize", &LargeBanner::Initialize)
      .Operation("LoadAd", &LargeBanner::LoadAd)
      .Operation("Show", &LargeBanner::Show)
      .Operation("Hide", &LargeBanner::Hide)
      .Operation("Destroy", &LargeBanner::Destroy);
}

// A view that is replaced must go, or it would stay on the screen with nothing to hide it.
void LargeBanner::CreateBannerView() {
  const std::string& unitId = UnitIdOf(type);
  // A refusal leaves a view that already exists as it was, and only reports the failure.
  if (!AdsEngineManager::CanShowAds() || unitId.empty()) {
    if (_soEventInit) _soEventInit->Failed();
    return;
  }
  // Cleared before the new view is made, so a wait still running cannot take the old ad's
  // readiness for the new one's.
  isReady = false;
  DestroyView();
  CreateView(unitId, kMediumRectangle, Place::BottomRight);
  LoadAd();
}

void LargeBanner::LoadAd() {
  _isAdShowing = isReady = false;
  if (!_bannerView) return;
  _bannerView->Load();
  // Loading and showing are separate steps: the view stays hidden until WaitToDisplay shows it.
  _bannerView->Hide();
}

void LargeBanner::Show(BannerPos position) {
  // Kept even when there is no view, because ShowAfterFullpageAd uses it to put the banner back.
  _currentPos = position;
  if (!_bannerView) return;
  switch (position) {
    case BannerPos::bottomLeft: PlaceView(Place::BottomLeft); break;
    case BannerPos::bottomRight: PlaceView(Place::BottomRight); break;
    case BannerPos::topRight: PlaceView(Place::TopRight); break;
    case BannerPos::retain:
      // Left and top in dp, as OnStart measured them from the container and saved them.
      PlaceView(Place::AtOffset,
                {Prefs::GetInt(AdsManager::kBannerLeftKey), Prefs::GetInt(AdsManager::kBannerTopKey)});
      break;
    default: _bannerView->Hide(); break;
  }
  // The ad may still be loading, so the view is not shown here but by a wait of up to three
  // seconds.
  DisplayBanner(kShowWaitSeconds);
  if (canvas) canvas->SetActive(true);
}

// Stopping the earlier wait first leaves at most one running, so a new Show starts the time limit
// afresh.
void LargeBanner::DisplayBanner(float maxCheckTime) {
  StopShowWait();
  m_ShowWait = StartRoutine(WaitToDisplay(maxCheckTime));
}

float LargeBanner::convertPixelsToDp(float px) { return AdsManager::convertPixelsToDp(px); }

Rect LargeBanner::RectTransformToScreenSpace(const UiRect& rect) {
  return AdsManager::RectTransformToScreenSpace(rect);
}

Routine LargeBanner::WaitToDisplay(float maxCheckTime) {
  // The first check comes at once, and the time is added after each frame. With a limit of 3 and
  // frames of 0.5 seconds there are seven checks, from 0 to 3.0, and the loop ends at 3.5. If the
  // ad is not ready by then the view stays hidden, and a later load does not show it without
  // another Show.
  for (float waited = 0; waited <= maxCheckTime; waited += Time::Delta()) {
    if (isReady && _bannerView) {
      _isAdShowing = true;
      _bannerView->Show();
      co_return;
    }
    co_await NextFrame();
  }
}

void LargeBanner::StopShowWait() { m_ShowWait.Stop(); }

// A wait still running would bring the banner back after it was hidden.
void LargeBanner::Hide() {
  StopShowWait();
  _isAdShowing = false;
  if (canvas) canvas->SetActive(false);
  if (_bannerView) _bannerView->Hide();
}

// After this, Show only records its position until CreateBannerView makes a new view. The wait is
// stopped even when there is no view.
void LargeBanner::Destroy() {
  StaticMethods::DebugLog("Destroy [" + Owner().Name() + "] LargeBanner", Colors::Grey);
  StopShowWait();
  _isAdShowing = false;
  if (canvas) canvas->SetActive(false);
  if (!_bannerView) return;
  isReady = false;
  DestroyView();
}

void LargeBanner::OnStart() {
  // The canvas is active while the container is measured, and goes off again below until Show
  // turns it on.
  if (canvas) canvas->SetActive(true);
  if (container) {
    const Rect area = RectTransformToScreenSpace(*container);
    sizee = area.Size();
    // Screen pixels become dp and the fraction is cut off, so 12.8 is saved as 12. The keys are
    // shared, so the last banner with a container to start decides the place used for retain.
    x = static_cast<int>(convertPixelsToDp(area.min.x));
    y = static_cast<int>(convertPixelsToDp(area.min.y));
    Prefs::SetInt(AdsManager::kBannerLeftKey, x);
    Prefs::SetInt(AdsManager::kBannerTopKey, y);
  }
  if (canvas) canvas->SetActive(false);
}

void LargeBanner::HideForFullpageAd() {
  // Must be read before Hide, which clears _isAdShowing. A banner still waiting for its ad counts
  // as not showing, and Hide ends its wait.
  _isAdAlreadyShowing = _isAdShowing;
  Hide();
}

void LargeBanner::ShowAfterFullpageAd() {
  // Goes through Show, so the banner returns by way of the same readiness check.
  if (_isAdAlreadyShowing) Show(_currentPos);
}

void SmallBanner::Describe(TypeInfo<SmallBanner>& type) {
  type.Operation("CreateBannerView", &SmallBanner::CreateBannerView)
      .Field("_soEventInit", &SmallBanner::_soEventInit)
      .ReadOnly("isReady", &SmallBanner::IsReady)
      .ReadOnly("IsAdShowing", &SmallBanner::IsAdShowing)
      .Field("isShowing", &SmallBanner::isShowing)
      .Field("bannerId", &SmallBanner::bannerId)
      .Operation("Initialize", &SmallBanner::Initialize)
      .Operation("LoadAd", &SmallBanner::LoadAd)
      .Operation("Show", &SmallBanner::Show)
      .Operation("Hide", &SmallBanner::Hide)
      .Operation("DestroyAd", &SmallBanner::DestroyAd);
}

void SmallBanner::OnCreate() { bannerId = DB_Ads::Instance()->Data.Banner_Small; }

void SmallBanner::CreateBannerView() {
  const std::string& unitId = DB_Ads::Instance()->Data.Banner_Small;
  if (!AdsEngineManager::CanShowAds() || unitId.empty()) {
    if (_soEventInit) _soEventInit->Failed();
    return;
  }
  // Unlike the large banner, an existing view is kept: a second call neither reloads it nor raises
  // the event. DestroyAd or a failed load clears the way for a new one.
  if (_bannerView) return;
  CreateView(unitId, kStandardBanner, Place::TopRight);
  LoadAd();
}

void SmallBanner::LoadAd() {
  _isAdShowing = false;
  if (!_bannerView) return;
  _bannerView->Load();
  _bannerView->Hide();
  isShowing = false;
}

// Does not wait for isReady: the view is shown at once. The position is kept even without a view,
// for the return after a full-page ad.
void SmallBanner::Show(BannerLayout::Place position) {
  currentPos = defaultPosition = position;
  if (!_bannerView) return;
  _isAdShowing = isShowing = true;
  PlaceView(position);
  _bannerView->Show();
}

void SmallBanner::Hide() {
  _isAdShowing = false;
  if (!_bannerView) return;
  _bannerView->Hide();
  isShowing = false;
}

void SmallBanner::DestroyAd() {
  _isAdShowing = isReady = false;
  if (!_bannerView) return;
  isShowing = false;
  DestroyView();
}

void SmallBanner::OnLoadFailed(const std::string& error) {
  LegacyBanner::OnLoadFailed(error);
  // A failed view has to go, or CreateBannerView would find it and never ask for another ad.
  DestroyView();
}

void SmallBanner::HideForFullpageAd() {
  _isAdAlreadyShowing = _isAdShowing;
  Hide();
  // Hide returns early when there is no view and then leaves isShowing as it was, so it is cleared
  // here for both cases.
  _isAdShowing = isShowing = false;
}

void SmallBanner::ShowAfterFullpageAd() {
  if (_isAdAlreadyShowing) Show(currentPos);
}

}  // namespace zelmar
