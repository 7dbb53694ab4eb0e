/*
 * Loads and shows the older full-page ads. A unit asks the ad service for an interstitial through
 * RequestAd, and what becomes of it arrives on the main thread in OnAdEvent, which passes it to
 * the unit's own handlers. Showing runs through ShowAdAfterDelay: ad break up, banners told, a
 * wait, then the ad. When the ad closes or fails to show, the ad break comes down, FullpageAdClose
 * tells the banners and the ad is let go. The repeating units fetch their next ad from a timer
 * while it runs; the splash unit asks once per Initialize.
 */
#include "services/legacy/FullpageUnits.h"

#include <fmt/format.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/legacy/SplashManager.h"
#include "framework/run/Is.h"
#include "framework/scenes/SceneLoader.h"
#include "platform/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/DB_Ads.h"
#include "services/analytics/Analytics.h"
#include "services/legacy/AdsEngineManager.h"
#include "services/legacy/RemoteConfigManager.h"

namespace zelmar {
namespace {

// With the interval below, the load calls fall 1, 4 and 7 seconds after StartLoading, and so on.
constexpr float kFirstLoadSeconds = 1;
constexpr float kLoadIntervalSeconds = 3;
constexpr int kSplashScene = 0;
// Where the first jet is chosen, and the tutorial waits to come in.
constexpr int kHangarScene = 2;

void Debug(std::string_view line) { StaticMethods::DebugLog(line, Colors::Grey); }
void Fire(const Ref<SO_Event>& event, bool passed) {
  if (event) event->Completed(passed);
}

}  // namespace

// Assigning the new ad lets go of one still held, so callers that want to keep theirs check
// IsReady first.
void FullpageUnit::RequestAd(const std::string& unitId) {
  interstitialAd = OnlineServices().Ads().CreateAd(AdFormat::Interstitial, unitId,
                                                   OnMainThread<AdEvent>({this, &FullpageUnit::OnAdEvent}));
  // Load comes after the assignment because the handlers read interstitialAd, for instance for its
  // Source().
  interstitialAd->Load();
}

void FullpageUnit::Log(std::string_view line) const {
  // The line goes in as an argument, not as the format, so braces in an ad's source or error text
  // are printed as they are.
  if (!m_LogsInDebugBuildsOnly || Is::DebugBuild()) LogInfo("{}", line);
}

void FullpageUnit::HideAdBreak(const Ref<SceneObject>& adBreak) const {
  if (adBreak) adBreak->SetActive(false);
}

Routine FullpageUnit::ShowAdAfterDelay(Ref<SceneObject> adBreak, bool logs) {
  // Without an ad nothing is touched: no ad break goes up and the banners are not told, so there
  // is nothing to undo.
  if (!interstitialAd) co_return;
  if (logs && Is::DebugBuild()) LogInfo("{}.ShowAdAfterDelay()", Title());
  if (adBreak && !adBreak->IsActive()) adBreak->SetActive(true);
  // From here on a FullpageAdClose is owed, since the banners hide on this call and come back on
  // that one. OnClosed and OnShowFailed pay it.
  AdsEngineManager::FullpageAdOpen->InvokeGuarded();
  co_await RealSeconds(_preAdShowDelay);
  // Checked again because DestroyInterstitial can let the ad go during the wait.
  if (interstitialAd) interstitialAd->Show();
}

// For both failures the code is stored before the handler runs, since the splash unit's handlers
// put it in the name of an analytics event. Kinds without a case are ignored.
void FullpageUnit::OnAdEvent(AdEvent event) {
  switch (event.kind) {
    case AdEvent::Kind::Loaded: return OnLoaded();
    case AdEvent::Kind::LoadFailed: m_ErrorCode = event.code; return OnLoadFailed(event.text);
    case AdEvent::Kind::Paid: return Log(fmt::format("{} ad paid {} {}.", Title(), event.amount, event.text));
    case AdEvent::Kind::Impression: return OnImpression();
    case AdEvent::Kind::Clicked: return Log(Title() + " ad was clicked.");
    case AdEvent::Kind::Opened: return OnOpened();
    case AdEvent::Kind::Closed: return OnClosed();
    case AdEvent::Kind::ShowFailed: m_ErrorCode = event.code; return OnShowFailed(event.text);
    default: return;
  }
}

void RepeatingFullpageUnit::ShowAd() {
  Debug("ShowAd()");
  if (!IsReady()) return;
  Debug("ShowAd().Ad is ready");
  // Set before the delay, so isShowing already covers the second in which only the ad break is up.
  // CloseAd clears it.
  isShowing = true;
  StartRoutine(ShowAdAfterDelay(adBreak, true));
}

// isInitialized means that the timer runs. A second call is dropped, as replacing m_Repeat would
// otherwise start a second round of loads.
void RepeatingFullpageUnit::StartLoading(Callback<> load) {
  if (isInitialized) return;
  m_Repeat = CallRepeatedly(kFirstLoadSeconds, kLoadIntervalSeconds, std::move(load));
  isInitialized = true;
}

// Clearing the flag lets a later StartLoading begin again. An ad that is loading or held is not
// affected.
void RepeatingFullpageUnit::StopLoading() {
  m_Repeat.Stop();
  isInitialized = false;
}

// isLoading stays set after a successful load too, and only DestroyAd clears it. The timer's calls
// therefore ask for nothing from the request until the ad is gone.
void RepeatingFullpageUnit::Request(const std::string& unitId) {
  isLoading = true;
  RequestAd(unitId);
}

void RepeatingFullpageUnit::DestroyAd() {
  FullpageUnit::DestroyAd();
  isLoading = false;
}

// The ad break stays up under the ad until the impression is recorded, so the game does not show
// through between the two.
void RepeatingFullpageUnit::OnImpression() {
  HideAdBreak(adBreak);
  FullpageUnit::OnImpression();
}

void RepeatingFullpageUnit::CloseAd() {
  HideAdBreak(adBreak);
  AdsEngineManager::FullpageAdClose->InvokeGuarded();
  isShowing = false;
  // DestroyAd is virtual, so the tutorial unit's IsLoaded is cleared here as well. It also clears
  // isLoading, without which the timer could not ask for the next ad.
  DestroyAd();
}

void Interstitial::Describe(TypeInfo<Interstitial>& type) {
  type.Field("adBreak", &Interstitial::adBreak)
      .Field("isShowing", &Interstitial::isShowing)
      .Field("_adUnitId", &Interstitial::_adUnitId)
      .Field("isLoading", &Interstitial::isLoading)
      .Field("isInitialized", &Interstitial::isInitialized)
      .ReadOnly("IsReady", &Interstitial::IsReady)
      .Operation("IsReady", &Interstitial::IsReady)
      .Operation("Initialize", &Interstitial::Initialize)
      .Operation("StopInvokeRepeating", &Interstitial::StopInvokeRepeating)
      .Operation("LoadInterstitialAd", &Interstitial::LoadInterstitialAd)
      .Operation("LoadAndShow_InterstitialAd", &Interstitial::LoadAndShow_InterstitialAd)
      .Operation("ShowAd", &Interstitial::ShowAd)
      .Operation("DestroyInterstitial", &Interstitial::DestroyInterstitial);
}

void Interstitial::OnCreate() { _adUnitId = RemoteConfigManager::interstitial; }

void Interstitial::Initialize() { StartLoading({this, &Interstitial::LoadInterstitialAd}); }

void Interstitial::LoadInterstitialAd() {
  Debug("LoadInterstitialAd()");
  Load(false);
}

// The wish to show is stored only when a request really goes out. A timer call, which passes
// false, returns early while an ad is loading and so cannot cancel the wish of a
// LoadAndShow_InterstitialAd still under way.
void Interstitial::Load(bool showWhenLoaded) {
  const std::string& unitId = RemoteConfigManager::interstitial;
  if (!Is::PlaystoreVersion() || IsLoading() || IsReady() || unitId.empty()) return;
  m_ShowWhenLoaded = showWhenLoaded;
  Request(unitId);
}

void Interstitial::OnLoaded() {
  Log("Interstitial ad loaded with response : " + interstitialAd->Source());
  // The exchange uses the wish up, so it shows one ad and not those the timer loads later.
  if (std::exchange(m_ShowWhenLoaded, false)) ShowAd();
}

void Interstitial::OnLoadFailed(const std::string& error) {
  if (std::exchange(m_ShowWhenLoaded, false)) HideAdBreak(adBreak);
  LogError("interstitial ad failed to load an ad with error : {}", error);
  // Lets the failed ad go and clears isLoading, so the timer's next call tries again, at most
  // three seconds later.
  DestroyAd();
}

void Interstitial::OnClosed() {
  Log("Interstitial ad full screen content closed.");
  CloseAd();
}

void Interstitial_TutorialStart::Describe(TypeInfo<Interstitial_TutorialStart>& type) {
  type.Field("_isActivateNextSceneAsap", &Interstitial_TutorialStart::_isActivateNextSceneAsap)
      .Field("adBreak", &Interstitial_TutorialStart::adBreak)
      .Field("_isShowing", &Interstitial_TutorialStart::isShowing)
      .Field("_soEventInit", &Interstitial_TutorialStart::_soEventInit)
      .ReadOnly("IsLoading", &Interstitial_TutorialStart::IsLoading)
      .Field("_isLoading", &Interstitial_TutorialStart::isLoading)
      .Field("isInitialized", &Interstitial_TutorialStart::isInitialized)
      .Field("IsLoaded", &Interstitial_TutorialStart::IsLoaded)
      .Operation("Initialize", &Interstitial_TutorialStart::Initialize)
      .Operation("LoadAd", &Interstitial_TutorialStart::LoadAd)
      .Operation("LoadAndShow_InterstitialAd", &Interstitial_TutorialStart::LoadAndShow_InterstitialAd)
      .Operation("ShowAd", &Interstitial_TutorialStart::ShowAd)
      .Operation("DestroyInterstitial", &Interstitial_TutorialStart::DestroyInterstitial);
}

void Interstitial_TutorialStart::Initialize() {
  // A player who does not need this ad gets a pass at once and no timer, so whoever waits for the
  // event can go on.
  if (!Is::TutorialNotPlayedAndSelectJetForTutorial()) return Fire(_soEventInit, true);
  StartLoading({this, &Interstitial_TutorialStart::LoadAd});
}

void Interstitial_TutorialStart::LoadAd() {
  const std::string& unitId = DB_Ads::Instance()->Data.Interstitial_TutorialStart;
  // Tested on each call, since the timer calls this repeatedly: while ads are off or the unit id
  // is empty, the event reports failure and no request is made.
  if (!Is::CanShowAds() || unitId.empty()) return Fire(_soEventInit, false);
  if (IsLoading() || IsReady()) return;
  Debug("LoadAd()");
  Request(unitId);
}

void Interstitial_TutorialStart::LoadAndShow_InterstitialAd() { Debug("LoadAndShow_InterstitialAd()"); }

void Interstitial_TutorialStart::DestroyAd() {
  RepeatingFullpageUnit::DestroyAd();
  IsLoaded = false;
}

void Interstitial_TutorialStart::OnLoaded() {
  Log("InterstitialAdId_TutorialStart ad loaded with response : " + interstitialAd->Source());
  IsLoaded = true;
  // One ad is enough for the tutorial. The timer stops here and, unlike the plain interstitial's,
  // does not fetch another after this one closes; that takes a new Initialize.
  StopLoading();
  Fire(_soEventInit, true);
}

void Interstitial_TutorialStart::OnLoadFailed(const std::string& error) {
  if (Is::DebugBuild())
    LogError("InterstitialAdId_TutorialStart ad failed to load an ad with error : {}", error);
  // Clears isLoading while the timer goes on, so a failed load is followed by another try until
  // one succeeds.
  RepeatingFullpageUnit::DestroyAd();
  Fire(_soEventInit, false);
}

void Interstitial_TutorialStart::OnClosed() {
  // The held scene is let in only from the hangar and only while the tutorial is still ahead.
  // Closing the ad anywhere else just ends the ad.
  const bool letTutorialIn = _isActivateNextSceneAsap && Is::TutorialNotPlayedAndSelectJetForTutorial() &&
                             SceneManager::Active().number == kHangarScene;
  if (letTutorialIn && SceneLoader::Instance) SceneLoader::Instance->ActivateLoadedScene();
  Log("InterstitialAdId_TutorialStart ad full screen content closed.");
  CloseAd();
}

void SplashInterstitial::Describe(TypeInfo<SplashInterstitial>& type) {
  type.Field("_soEventInit", &SplashInterstitial::_soEventInit)
      .Field("_soEventAdDisplay", &SplashInterstitial::_soEventAdDisplay)
      .Field("_adBreak", &SplashInterstitial::_adBreak)
      .Field("isShowing", &SplashInterstitial::isShowing)
      .Field("_isAdShown", &SplashInterstitial::_isAdShown)
      .ReadOnly("IsReady", &SplashInterstitial::IsReady)
      .Operation("IsReady", &SplashInterstitial::IsReady)
      .Operation("Initialize", &SplashInterstitial::Initialize)
      .Operation("ShowAdAtSplash", &SplashInterstitial::ShowAdAtSplash)
      .Operation("LoadAndShowSplashAd", &SplashInterstitial::LoadAndShowSplashAd)
      .Operation("ShowAdAtHangerEnd", &SplashInterstitial::ShowAdAtHangerEnd)
      .Field("_splashManager", &SplashInterstitial::_splashManager)
      .Operation("DestroyInterstitial", &SplashInterstitial::DestroyInterstitial);
}

// A refusal is reported at once; otherwise the same event is raised later, by OnLoaded with true
// or by OnLoadFailed with false.
void SplashInterstitial::Initialize() {
  const std::string& unitId = DB_Ads::Instance()->Data.Interstitial_Splash;
  if (!AdsEngineManager::CanShowAds() || unitId.empty()) return Fire(_soEventInit, false);
  RequestAd(unitId);
}

void SplashInterstitial::ShowAdAtSplash() {
  // Outside the splash scene the call has no effect and raises no event.
  if (SceneManager::Active().number != kSplashScene) return;
  // Permission and unit id are read again, as either may have changed since the ad was requested.
  const bool ready =
      AdsEngineManager::CanShowAds() && !DB_Ads::Instance()->Data.Interstitial_Splash.empty() && IsReady();
  // When no ad can be shown, the event fails right away so that the splash need not wait.
  // Otherwise OnClosed or OnShowFailed raises it.
  ready ? ShowAd() : Fire(_soEventAdDisplay, false);
}

void SplashInterstitial::ShowAd() {
  isShowing = true;
  StartRoutine(ShowAdAfterDelay(_adBreak, false));
}

void SplashInterstitial::OnLoaded() {
  Log("Interstitial ad loaded with response : " + interstitialAd->Source());
  Fire(_soEventInit, true);
}

void SplashInterstitial::OnLoadFailed(const std::string& error) {
  HideAdBreak(_adBreak);
  LogError("interstitial ad failed to load an ad with error : {}", error);
  interstitialAd.reset();
  // The code becomes part of the event's name: code 3 is logged as "splashAd_failedToLoad_EC_3".
  Analytics::LogEvent(fmt::format("splashAd_failedToLoad_EC_{}", m_ErrorCode));
  Fire(_soEventInit, false);
}

// Here the ad break comes down as soon as the ad opens, where the repeating units wait for the
// impression.
void SplashInterstitial::OnOpened() {
  HideAdBreak(_adBreak);
  FullpageUnit::OnOpened();
}

void SplashInterstitial::OnClosed() {
  _isAdShown = true;
  // Listeners are told while isShowing is still true and the ad is still held; both are cleared
  // after the last of them has been called.
  Fire(_soEventAdDisplay, true);
  HideAdBreak(_adBreak);
  AdsEngineManager::FullpageAdClose->InvokeGuarded();
  actionOnAdShown->InvokeGuarded();
  DestroyAd();
  isShowing = false;
  Log("Interstitial ad full screen content closed.");
}

// Ends as a close does, so the banners return and listeners of actionOnAdShown carry on, but
// _soEventAdDisplay reports false and _isAdShown is left alone.
void SplashInterstitial::OnShowFailed(const std::string& error) {
  HideAdBreak(_adBreak);
  Fire(_soEventAdDisplay, false);
  AdsEngineManager::FullpageAdClose->InvokeGuarded();
  Analytics::LogEvent(fmt::format("SplashAd_FailedToDisplay_EC_{}", m_ErrorCode));
  actionOnAdShown->InvokeGuarded();
  DestroyAd();
  isShowing = false;
  LogError("Interstitial ad failed to open full screen content with error : {}", error);
}

}  // namespace zelmar
