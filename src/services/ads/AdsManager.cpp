/*
 * Decides whether a placement may load or show, ties the scene's ad views to the catalogue's
 * placements, and drives the loading covers. OnCreate settles which manager is Instance; OnStart
 * then links the views, stores the banner's corner and wakes the app-open placement. The
 * permission checks build on IsAdsAllowed, each adding its own conditions. The text and icon
 * animations share _isLoadingUiOn, and keep handles so that hiding the cover can stop them.
 */
#include "services/ads/AdsManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/StaticMethods.h"
#include "framework/jobs/SO_JobsManager.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/views/Ad.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "services/plugins/SO_FirebaseManager.h"

namespace zelmar {
namespace {

// A canvas that is not wired up is skipped, so callers need no test of their own.
void SetShown(Ref<Canvas> canvas, bool shown) {
  if (canvas) canvas->SetEnabled(shown);
}

void Debug(std::string_view line, std::string_view color) { StaticMethods::DebugLog(line, color); }

using Views = AdsManager::ClsAds;

/// A view and the placement of the same name in the catalogue.
struct Pair {
  // A pointer to a member lets one constant table serve any ClsAds; LinkViews applies it to _ads.
  Ref<Ad> Views::*view;
  // A function rather than a member pointer, because the catalogue's fields differ in type.
  // Lambdas that spell out Ref<SO_Ad> convert their field to it; the return type must match
  // exactly for a lambda to become this pointer.
  Ref<SO_Ad> (*placement)(const SO_Ads& catalogue);
};

const Pair kLinkedPairs[] = {
    {&Views::AppOpen, [](const SO_Ads& c) -> Ref<SO_Ad> { return c.AppOpen; }},
    {&Views::Banner_Small, [](const SO_Ads& c) -> Ref<SO_Ad> { return c.Banner_Small; }},
    {&Views::Banner_Large_Loading, [](const SO_Ads& c) -> Ref<SO_Ad> { return c.Banner_Large_Loading; }},
    {&Views::Interstitial_Splash, [](const SO_Ads& c) -> Ref<SO_Ad> { return c.Interstitial_Splash; }},
    {&Views::Interstitial, [](const SO_Ads& c) -> Ref<SO_Ad> { return c.Interstitial; }},
    {&Views::Native_FakeLoading, [](const SO_Ads& c) { return c.Native_FakeLoading; }},
    {&Views::Native_Loading, [](const SO_Ads& c) { return c.Native_Loading; }},
    {&Views::Native_LvlEnd, [](const SO_Ads& c) { return c.Native_LvlEnd; }},
    {&Views::NativeOverlay_FakeLoading, [](const SO_Ads& c) { return c.NativeOverlay_FakeLoading; }},
    {&Views::NativeOverlay_Loading, [](const SO_Ads& c) { return c.NativeOverlay_Loading; }},
    {&Views::NativeOverlay_LvlEnd, [](const SO_Ads& c) { return c.NativeOverlay_LvlEnd; }},
    {&Views::Rewarded, [](const SO_Ads& c) -> Ref<SO_Ad> { return c.Rewarded; }},
};

/// A task of its own, so that the icon turns while the manager's object is switched off.
Routine TurnIconTask(Ref<AdsManager> manager) {
  while (manager) {
    co_await NextFrame();
    // Tested again after the wait, since the manager or its icon can disappear during the frame;
    // the task then ends by itself.
    if (!manager || !manager->_ui.TrnLoadingIcon) co_return;
    const AdsManager::ClsUi& ui = manager->_ui;
    // Angle times speed is the turn per second: 30 and 4 make 120, or 2.4 in a frame of 0.02 s.
    // Real time keeps the icon turning in a pause.
    ui.TrnLoadingIcon->RotateLocally(Euler(ui.RotateAngle * ui.RotateSpeed * Time::RealDelta()));
  }
}

}  // namespace

void AdsManager::ClsAds::Describe(TypeInfo<ClsAds>& type) {
  type.Field("NativeAds", &ClsAds::NativeAds)
      .Field("NativeOverlayAds", &ClsAds::NativeOverlayAds)
      .Field("FullpageAds", &ClsAds::FullpageAds)
      .Field("AppOpen", &ClsAds::AppOpen)
      .Field("Banner_Small", &ClsAds::Banner_Small)
      .Field("Banner_Large_Loading", &ClsAds::Banner_Large_Loading)
      .Field("Banner_Large_LvlEnd", &ClsAds::Banner_Large_LvlEnd)
      .Field("Interstitial", &ClsAds::Interstitial)
      .Field("Interstitial_Splash", &ClsAds::Interstitial_Splash)
      .Field("Interstitial_TutorialStart", &ClsAds::Interstitial_TutorialStart)
      .Field("Rewarded", &ClsAds::Rewarded)
      .Field("Native_FakeLoading", &ClsAds::Native_FakeLoading)
      .Field("Native_Loading", &ClsAds::Native_Loading)
      .Field("Native_LvlEnd", &ClsAds::Native_LvlEnd)
      .Field("NativeOverlay_FakeLoading", &ClsAds::NativeOverlay_FakeLoading)
      .Field("NativeOverlay_Loading", &ClsAds::NativeOverlay_Loading)
      .Field("NativeOverlay_LvlEnd", &ClsAds::NativeOverlay_LvlEnd);
}

void AdsManager::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("CnvAdLoading", &ClsUi::CnvAdLoading)
      .Field("CnvAppOpenAdLoading", &ClsUi::CnvAppOpenAdLoading)
      .Field("TrnLoadingIcon", &ClsUi::TrnLoadingIcon)
      .Field("UseUpdateForAnimation", &ClsUi::UseUpdateForAnimation)
      .Field("RotateAngle", &ClsUi::RotateAngle)
      .Field("RotateSpeed", &ClsUi::RotateSpeed)
      .Field("TxtAdLoading", &ClsUi::TxtAdLoading)
      .Field("StrLoading", &ClsUi::StrLoading)
      .Field("CnvBannerAdPlaceHolder", &ClsUi::CnvBannerAdPlaceHolder)
      .Field("RectBannerAd", &ClsUi::RectBannerAd);
}

void AdsManager::Describe(TypeInfo<AdsManager>& type) {
  type.Field("_soAdsManager", &AdsManager::_soAdsManager)
      .Field("_ads", &AdsManager::_ads)
      .Field("_ui", &AdsManager::_ui)
      .Operation("ShowAdLoadingUi", &AdsManager::ShowAdLoadingUi)
      .Operation("HideAdLoadingUi", &AdsManager::HideAdLoadingUi)
      .Operation("ToggleAppOpenAdLoadingUI", &AdsManager::ToggleAppOpenAdLoadingUI)
      .Operation("ShowBannerPlaceHolderUi", &AdsManager::ShowBannerPlaceHolderUi)
      .Operation("HideBannerPlaceHolderUi", &AdsManager::HideBannerPlaceHolderUi)
      .Field("_txtChangeDelay", &AdsManager::_txtChangeDelay)
      .Operation("LoadBannerAd", &AdsManager::LoadBannerAd)
      .Operation("UpdateAdState", &AdsManager::UpdateAdState)
      .Operation("TestUpdate", &AdsManager::TestUpdate);
}

bool AdsManager::IsAdsAllowed(const SO_Ad& soAd) {
  Debug(fmt::format("IsAdsAllowed(). Name: {} | Type: {}", soAd.Name(), soAd.ReflectedType().Name()),
        Colors::Grey);
  // Only these two conditions decide. The readiness of the two Firebase objects is logged below
  // but does not hold ads back.
  const bool allowed = Is::PlaystoreVersion() && IsReady(SO_AdsManager::Instance());
  Debug(fmt::format("IsAdsAllowed(). {}. 1 {}, 2 {}, 3 {}", allowed, IsReady(SO_FirebaseManager::Instance()),
                    IsReady(SO_FirebaseRemoteConfig::Instance()), IsReady(SO_AdsManager::Instance())),
        Colors::Grey);
  return allowed;
}

// Without a connection the first test already fails, so IsAdsAllowed neither runs nor logs.
bool AdsManager::CanLoadAds(const SO_Ad& soAd) { return Is::InternetReachable() && IsAdsAllowed(soAd); }

// Unlike loading, showing does not ask for a connection, so an ad fetched earlier is not refused
// for being offline.
bool AdsManager::CanShowAds(const SO_Ad& soAd) { return IsAdsAllowed(soAd); }

bool AdsManager::CanShowFullpageAds(const SO_Ad& soAd) {
  // All three values are read before the decision, so each is logged even when the first already
  // refuses.
  const bool allowed = IsAdsAllowed(soAd);
  const bool showing = IsFullpageAdShowing();
  const bool completed = IsFullpageAdCooldownCompleted;
  Debug(fmt::format("IsFullpageAdCooldownCompleted == {}", completed), Colors::Red);
  return allowed && !showing && completed;
}

bool AdsManager::IsFullpageAdShowing() {
  // Empty entries are skipped, and the first placement that is showing ends the search, so later
  // ones are neither asked nor logged. An empty list counts as nothing showing.
  for (const Ref<SO_Ad>& ad : SO_Ads::Instance()->FullpageAds) {
    if (!ad) continue;
    const bool showing = ad->IsAdShowing();
    Debug(fmt::format("Is {} Ad Showing: {}", ad->Name(), showing), Colors::Grey);
    if (showing) return true;
  }
  return false;
}

// Assigning a bool to the flag comes through here, which puts each such change of the cooldown in
// the log.
AdsManager::CooldownFlag& AdsManager::CooldownFlag::operator=(bool completed) {
  _isFullpageAdCooldownCompleted = completed;
  Debug(fmt::format("_isFullpageAdCooldownCompleted = {}", completed), Colors::Red);
  return *this;
}

// Only answers the question; the action is left as it was, and adding the method is up to the
// caller.
bool AdsManager::IsMethodRegistered(const Action<>& action, const Callback<>& method) {
  if (!action.Contains(method)) return false;
  Debug("IsMethodRegistered() 3. Method already present", Colors::Magenta);
  return true;
}

float AdsManager::convertPixelsToDp(float px) {
  // The quotient is the number of pixels in one dp: at three times the default density, 300 pixels
  // are 100 dp.
  return px / (Engine::Get().GetPlatform().GetDisplay().Density() / Display::kDefaultDensity);
}

Rect AdsManager::RectTransformToScreenSpace(const UiRect& rect) {
  const float screenHeight = static_cast<float>(Engine::Get().GetPlatform().GetDisplay().Size().y);
  const Rect area = rect.Area();
  const Vec2 bottomLeft = rect.LocalToScreen(area.min);
  const Vec2 topRight = rect.LocalToScreen(area.max);
  // Flips y so that it counts down from the top. On a screen 1920 high, a rectangle from y 1500 to
  // 1700 gets its top at 1920 - 1700 = 220 and, with its height of 200 kept, its bottom at 420.
  const Vec2 topLeft{bottomLeft.x, screenHeight - topRight.y};
  return {topLeft, topLeft + (topRight - bottomLeft)};
}

glm::ivec2 AdsManager::BannerCorner(const UiRect& placeholder) {
  // After the flip, min is the top left corner. The casts drop the fraction, so 57.9 dp becomes
  // 57.
  const Vec2 topLeft = RectTransformToScreenSpace(placeholder).min;
  return {static_cast<int>(convertPixelsToDp(topLeft.x)), static_cast<int>(convertPixelsToDp(topLeft.y))};
}

void AdsManager::ShowAdLoadingUi() {
  LogInfo("ShowAdLoadingUi() 1");
  // Raised first because both animations read it: set any later, the icon would not start and the
  // text would not be reset.
  _isLoadingUiOn = true;
  AnimateText();
  AnimateIcon();
  SetShown(_ui.CnvAdLoading, true);
}

void AdsManager::HideAdLoadingUi() {
  // Lowering the flag also stops OnFrame from turning the icon, which neither of the handles
  // controls.
  _isLoadingUiOn = false;
  m_TextAnimation.Stop();
  _handleIconAnimation.Stop();
  SetShown(_ui.CnvAdLoading, false);
}

void AdsManager::AnimateText() {
  if (_isLoadingUiOn && _ui.TxtAdLoading) _ui.TxtAdLoading->SetText(_ui.StrLoading);
  // The old routine is stopped before another starts, so two never write the text in turn. On an
  // inactive object none is started and the label stays without moving dots.
  m_TextAnimation.Stop();
  if (Owner().IsActiveInHierarchy()) m_TextAnimation = StartRoutine(StepText());
}

// Waits one delay on the bare text, then shows one, two and three dots for a delay each. A round
// takes four delays, so 0.5 s makes a cycle of 2 s.
Routine AdsManager::StepText() {
  if (!_isLoadingUiOn) co_await NextFrame();
  co_await RealSeconds(_txtChangeDelay);
  for (const char* dots : {".", "..", "..."}) {
    if (_ui.TxtAdLoading) _ui.TxtAdLoading->SetText(_ui.StrLoading + dots);
    co_await RealSeconds(_txtChangeDelay);
  }
  // AnimateText stops the handle of this very routine before starting the next round, so this has
  // to remain the last step.
  if (_isLoadingUiOn) AnimateText();
}

void AdsManager::AnimateIcon() {
  if (!_isLoadingUiOn || !_ui.TrnLoadingIcon) return;
  _handleIconAnimation.Stop();
  // In this mode the icon gets one turn here and OnFrame carries on; otherwise a scheduler task
  // does the turning, independent of this object being active.
  if (_ui.UseUpdateForAnimation) return TurnIcon();
  _handleIconAnimation = Scheduler::Start(TurnIconTask(this));
}

void AdsManager::TurnIcon() const {
  _ui.TrnLoadingIcon->RotateLocally(Euler(_ui.RotateAngle * _ui.RotateSpeed * Time::RealDelta()));
}

void AdsManager::OnFrame() {
  if (_isLoadingUiOn && _ui.UseUpdateForAnimation && _ui.TrnLoadingIcon) TurnIcon();
}

void AdsManager::ToggleAppOpenAdLoadingUI(bool isOn) {
  const Ref<Canvas> cover = _ui.CnvAppOpenAdLoading;
  // Compares the canvas's own state, so a repeated call with the same value touches neither the
  // canvas nor its object.
  if (!cover || cover->IsEnabled() == isOn) return;
  cover->Owner().SetActive(isOn);
  cover->SetEnabled(isOn);
}

void AdsManager::ShowBannerPlaceHolderUi() { SetShown(_ui.CnvBannerAdPlaceHolder, true); }

void AdsManager::HideBannerPlaceHolderUi() { SetShown(_ui.CnvBannerAdPlaceHolder, false); }

void AdsManager::OnCreate() {
  // The first manager becomes Instance and is kept across scenes; a later one destroys itself and
  // leaves Instance alone.
  if (Instance) {
    Destroy(this);
  } else {
    Instance = this;
    Owner().KeepAcrossScenes();
  }
  SO_JobsManager::Instance()->FncStart();
}

void AdsManager::OnStart() {
  // A reference already set on the component wins; the shared instance only fills a gap.
  if (!_soAdsManager) _soAdsManager = SO_AdsManager::Instance();
  SO_Ads& catalogue = *SO_Ads::Instance();
  if (catalogue.Interstitial_TutorialStart)
    catalogue.Interstitial_TutorialStart->_properties.IsOn = Is::TutorialNotPlayedAndSelectJetForTutorial();
  // Views are linked before the app-open placement wakes, so its view is already attached when
  // FncAwake runs.
  LinkViews();
  StoreBannerPosition();
  if (catalogue.AppOpen) catalogue.AppOpen->FncAwake();
}

void AdsManager::LinkViews() {
  const SO_Ads& catalogue = *SO_Ads::Instance();
  for (const Pair& pair : kLinkedPairs) {
    const Ref<Ad> view = _ads.*pair.view;
    const Ref<SO_Ad> placement = pair.placement(catalogue);
    // A pair with either half missing is passed over, so a scene may carry just some of the views.
    if (view && placement) placement->SetupLinkedAd(view);
  }
}

void AdsManager::OnBackgroundChanged(bool inBackground) { AppStateChanged->InvokeGuarded(inBackground); }

void AdsManager::OnDestroy() {
  SO_JobsManager::Instance()->FncDestroy();
  if (const Ref<SO_AppOpenAd> appOpen = SO_Ads::Instance()->AppOpen) appOpen->FncOnDestroy();
}

void AdsManager::StoreBannerPosition() {
  if (!_ui.RectBannerAd) return;
  // The placeholder is switched on for the measurement and off again afterwards; keep BannerCorner
  // between the two calls.
  ShowBannerPlaceHolderUi();
  const glm::ivec2 corner = BannerCorner(*_ui.RectBannerAd);
  // Stored in whole dp from the top left of the screen, not in pixels, and readers of these keys
  // must take them so.
  Prefs::Store().SetInt(kBannerLeftKey, corner.x);
  Prefs::Store().SetInt(kBannerTopKey, corner.y);
  HideBannerPlaceHolderUi();
}

}  // namespace zelmar
