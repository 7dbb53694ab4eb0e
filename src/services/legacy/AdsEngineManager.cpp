/*
 * Takes the older ad layer from consent to a started ad service, then passes the scenes' requests
 * on to the ad units. Initialize asks for consent, Init starts the service once, and OnAdsStarted
 * opens the gate that CanShowAds reads. Many of the requests ask that gate first and are dropped,
 * not queued, while it is shut. Tasks from other threads take a separate path: AddTask stores them
 * under a lock and OnFrame runs them.
 */
#include "services/legacy/AdsEngineManager.h"

#include <fmt/format.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"
#include "services/ads/SO_Ads.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "services/legacy/AppOpenAdController.h"
#include "services/legacy/FullpageUnits.h"
#include "services/legacy/Rewarded.h"

namespace zelmar {
namespace {

void Debug(std::string_view line) { StaticMethods::DebugLog(line, Colors::Grey); }

}  // namespace

void AdsEngineManager::Describe(TypeInfo<AdsEngineManager>& type) {
  // ShowRewardedAD is overloaded, so its name alone would be ambiguous here; the static_cast in
  // its entry picks the version that takes an event asset.
  type.Field("interstitial", &AdsEngineManager::interstitial)
      .Field("rewarded", &AdsEngineManager::rewarded)
      .Field("smallBanner", &AdsEngineManager::smallBanner)
      .Field("largeBanner", &AdsEngineManager::largeBanner)
      .Field("largeBanner_loading", &AdsEngineManager::largeBanner_loading)
      .Field("splashInterstitial", &AdsEngineManager::splashInterstitial)
      .Field("openAdController", &AdsEngineManager::openAdController)
      .Field("InterstitialAd_TutorialStart", &AdsEngineManager::InterstitialAd_TutorialStart)
      .Field("_soEvent", &AdsEngineManager::_soEvent)
      .Field("AllowSceneActivation", &AdsEngineManager::AllowSceneActivation)
      .Field("admobInitialized", &AdsEngineManager::admobInitialized)
      .Field("_isAdmobInitialized", &AdsEngineManager::_isAdmobInitialized)
      .Field("_isAdmobInitializeAttempted", &AdsEngineManager::_isAdmobInitializeAttempted)
      .ReadOnly("IsAdmobInitialized", &AdsEngineManager::IsAdmobInitialized)
      .Operation("Initialize", &AdsEngineManager::Initialize)
      .Operation("DisplayConsentForm", &AdsEngineManager::DisplayConsentForm)
      .Operation("Init", &AdsEngineManager::Init)
      .Operation("SetupAdmob", &AdsEngineManager::SetupAdmob)
      .Operation("StartAdsManager", &AdsEngineManager::StartAdsManager)
      .Operation("CanShowAds", &AdsEngineManager::CanShowAds)
      .Operation("SplashAdLoaded", &AdsEngineManager::SplashAdLoaded)
      .Operation("IsInterstitialAdReady", &AdsEngineManager::IsInterstitialAdReady)
      .Operation("IsRewardedAdAvailable", &AdsEngineManager::IsRewardedAdAvailable)
      .Operation("isLargeBannerReady", &AdsEngineManager::isLargeBannerReady)
      .Operation("InitSplashInterstitialAd", &AdsEngineManager::InitSplashInterstitialAd)
      .Operation("InitTutorialInterstitialAd", &AdsEngineManager::InitTutorialInterstitialAd)
      .Operation("InitAppOpenAd", &AdsEngineManager::InitAppOpenAd)
      .Operation("InitLargeBannerAd", &AdsEngineManager::InitLargeBannerAd)
      .Operation("InitLargeBannerAd_Loading", &AdsEngineManager::InitLargeBannerAd_Loading)
      .Operation("InitSmallBannerAd", &AdsEngineManager::InitSmallBannerAd)
      .Operation("InitRewardedAd", &AdsEngineManager::InitRewardedAd)
      .Operation("ShowSplashInterstitial", &AdsEngineManager::ShowSplashInterstitial)
      .Operation("DestroySplashInterstital", &AdsEngineManager::DestroySplashInterstital)
      .Operation("ShowInterstitial", &AdsEngineManager::ShowInterstitial)
      .Operation("ShowInterstitialAd", &AdsEngineManager::ShowInterstitialAd)
      .Operation("ShowRewardedAD",
                 static_cast<void (AdsEngineManager::*)(Ref<SO_Event>)>(&AdsEngineManager::ShowRewardedAD))
      .Operation("DestroyRewardedAd", &AdsEngineManager::DestroyRewardedAd)
      .Operation("RequestRewarded", &AdsEngineManager::RequestRewarded)
      .Operation("ShowLargeBanner", &AdsEngineManager::ShowLargeBanner)
      .Operation("ShowLargeBannerAd_LevelComplete", &AdsEngineManager::ShowLargeBannerAd_LevelComplete)
      .Operation("ShowLargeBannerAd_Loading", &AdsEngineManager::ShowLargeBannerAd_Loading)
      .Operation("LoadLargeBannerAd_Loading", &AdsEngineManager::LoadLargeBannerAd_Loading)
      .Operation("LoadLargeBannerAd_LevelComplete", &AdsEngineManager::LoadLargeBannerAd_LevelComplete)
      .Operation("RequestLargeBanner", &AdsEngineManager::RequestLargeBanner)
      .Operation("LoadLargeBannerAd", &AdsEngineManager::LoadLargeBannerAd)
      .Operation("ShowLargeBannerAd", &AdsEngineManager::ShowLargeBannerAd)
      .Operation("DestroyLargeBanner", &AdsEngineManager::DestroyLargeBanner)
      .Operation("CancelInvokes", &AdsEngineManager::CancelInvokes);
}

bool AdsEngineManager::CanShowAds() {
  // The checks run from left to right, so Instance is tested before its flag is read and the
  // question can be asked before a manager exists. The flag is _isAdmobInitialized, set by
  // OnAdsStarted; admobInitialized is already true while the start is still under way.
  return Is::PlaystoreVersion() && SO_FirebaseRemoteConfig::Instance() && Instance &&
         Instance->_isAdmobInitialized;
}

void AdsEngineManager::OnStart() {
  Owner().KeepAcrossScenes();
  // Until a first manager gets here, CanShowAds answers false and AppOpenAdController ignores the
  // return to the foreground.
  Instance = this;
}

// Another thread may be adding while the list is drained, so only the lock's holder touches it.
void AdsEngineManager::AddTask(Task task) {
  const std::lock_guard lock(m_TasksLock);
  Tasks.push_back(std::move(task));
}

void AdsEngineManager::OnFrame() {
  // The task is moved out under the lock but run after its release. A task may therefore call
  // AddTask itself, which would otherwise lock the same non-recursive mutex twice. With three
  // tasks waiting, three frames pass before the list is empty.
  Task next;
  {
    const std::lock_guard lock(m_TasksLock);
    if (Tasks.empty()) return;
    next = std::move(Tasks.front());
    Tasks.erase(Tasks.begin());
  }
  if (next) next();
}

void AdsEngineManager::Initialize() {
  // The ad service raises its events on the main thread already: every answer goes through `OnMainThread`.
  try {
    // This only sends the request. The catch below covers an exception thrown while sending it; a
    // failure reported by the service reaches OnConsentUpdated as a ServiceError instead.
    DisplayConsentForm();
  } catch (const std::exception& error) {
    LogError("DisplayConsentForm Error {}", error.what());
  }
  // If ads may be requested already, the start does not wait for the consent reply. Init can then
  // be reached a second time from OnConsentFormDismissed, where admobInitialized keeps it from
  // starting the service again. If they may not, the scene and the start are left to the consent
  // callbacks.
  if (!OnlineServices().Ads().CanRequestAds()) return;
  AllowSceneActivation = true;
  Init();
}

void AdsEngineManager::DisplayConsentForm() {
  OnlineServices().Ads().UpdateConsent(
      OnMainThread<ServiceError>({this, &AdsEngineManager::OnConsentUpdated}));
}

// A consent error never keeps the game waiting on the splash screen.
void AdsEngineManager::OnConsentUpdated(ServiceError error) {
  if (error) {
    LogError("{}", *error);
    AllowSceneActivation = true;
    // No form is shown and Init is not called on this path, so the game goes on without this
    // callback starting the ads.
    return;
  }
  OnlineServices().Ads().ShowConsentFormIfRequired(
      OnMainThread<ServiceError>({this, &AdsEngineManager::OnConsentFormDismissed}));
}

void AdsEngineManager::OnConsentFormDismissed(ServiceError error) {
  if (error) LogError("{}", *error);
  AllowSceneActivation = true;
  // Dismissing the form is not consent in itself; the service must also say that ads may be
  // requested.
  if (!error && OnlineServices().Ads().CanRequestAds()) Init();
}

void AdsEngineManager::Init() {
  Debug("AdsManager.Init()");
  // Set even if the store check below stops the start, because StartAdsManager reads it as "a
  // start has been tried".
  _isAdmobInitializeAttempted = true;
  if (!Is::PlaystoreVersion()) {
    if (Is::DebugBuild()) LogInfo("AdsManager.Init(). This is not a PlayStore version");
    return;
  }
  Debug("AdsManager.Init() 1");
  Debug(fmt::format("AdsManager.Init() 1 : {}", admobInitialized ? "True" : "False"));
  if (!admobInitialized) {
    Debug("AdsManager.Init() 2");
    // admobInitialized belongs to this object while _isInitialized is shared for the run, so a
    // second manager with a fresh flag still stops here. The test is for a value, not for true:
    // the optional(false) stored below is enough to stop it.
    if (_isInitialized->has_value()) return Debug("AdsManager.Init() 2 a");
    _isInitialized = std::optional(false);
    Debug("AdsManager.Init() 2 b");
    // Stays true after a failed start, so this manager does not ask again even though OnAdsStarted
    // empties _isInitialized.
    admobInitialized = true;
    OnlineServices().Ads().Start(
        OnMainThread<ServiceError, std::vector<AdapterStatus>>({this, &AdsEngineManager::OnAdsStarted}));
  }
  Debug("AdsManager.Init() end");
}

void AdsEngineManager::OnAdsStarted(ServiceError error, const std::vector<AdapterStatus>& adapters) {
  Debug("AdsManager.Init() 3");
  if (error) {
    LogError("Google Mobile Ads initialization failed.");
    _isInitialized = std::optional<bool>();
    if (_soEvent) _soEvent->Failed();
    return;
  }
  // An adapter that is not ready is only logged; the service still counts as started.
  for (const AdapterStatus& adapter : adapters) {
    const bool ready = adapter.state == AdapterStatus::State::Ready;
    LogInfo("Adapter: {}{}", adapter.name, ready ? " is initialized." : " not ready.");
  }
  // Must come before the callback: InitializeUnits asks the gate for each unit, and with this flag
  // still false none of them would be initialized.
  _isAdmobInitialized = true;
  // The exchange empties the member before the call, so a stored callback runs once at most and
  // may store a new one while it runs.
  if (const Callback<> initialized = std::exchange(_onAdmobInitialized, {})) initialized();
  if (_soEvent) _soEvent->Passed();
}

void AdsEngineManager::StartAdsManager() {
  // Nothing happens if no start was tried, or if the service is already up; in that second case
  // the units are not initialized from here.
  if (!_isAdmobInitializeAttempted || _isAdmobInitialized) return;
  Initialize();
  // OnAdsStarted runs this when the service answers. If an earlier request is still on its way,
  // Initialize does not start another and the callback waits for that answer.
  _onAdmobInitialized = {this, &AdsEngineManager::InitializeUnits};
}

// The splash interstitial and the loading screen's banner are left out; they have calls of their
// own, InitSplashInterstitialAd and LoadLargeBannerAd_Loading among them.
void AdsEngineManager::InitializeUnits() {
  InitTutorialInterstitialAd();
  InitAppOpenAd();
  InitLargeBannerAd();
  InitSmallBannerAd();
  InitRewardedAd();
}

void AdsEngineManager::InitSplashInterstitialAd() {
  if (_isAdsAllowed()) splashInterstitial->Initialize();
}

void AdsEngineManager::InitTutorialInterstitialAd() {
  if (_isAdsAllowed()) InterstitialAd_TutorialStart->Initialize();
}

void AdsEngineManager::InitAppOpenAd() {
  if (_isAdsAllowed()) openAdController->Initialize();
}

void AdsEngineManager::InitLargeBannerAd() {
  if (_isAdsAllowed()) largeBanner->Initialize();
}

void AdsEngineManager::InitLargeBannerAd_Loading() {
  if (_isAdsAllowed()) largeBanner_loading->Initialize();
}

void AdsEngineManager::InitSmallBannerAd() {
  if (_isAdsAllowed()) smallBanner->Initialize();
}

void AdsEngineManager::InitRewardedAd() {
  // The gate is asked first, so the ad settings are only read once it is open. With IsPreload off
  // the unit stays untouched here, and RequestRewarded can load an ad later.
  if (_isAdsAllowed() && SO_Ads::Instance()->Rewarded->_data.IsPreload) rewarded->Initialize();
}

bool AdsEngineManager::SplashAdLoaded() const { return splashInterstitial->IsReady(); }

void AdsEngineManager::ShowSplashInterstitial() {
  Debug("AdsManager.ShowSplashInterstitial()");
  splashInterstitial->ShowAdAtSplash();
}

void AdsEngineManager::DestroySplashInterstital() { splashInterstitial->DestroyInterstitial(); }

bool AdsEngineManager::IsInterstitialAdReady() const { return interstitial->IsReady(); }

void AdsEngineManager::ShowInterstitial() {
  if (_isAdsAllowed()) interstitial->ShowAd();
}

void AdsEngineManager::ShowInterstitialAd() {
  Debug("ShowInterstitialAd()");
  if (_isAdsAllowed()) interstitial->ShowAd();
}

void AdsEngineManager::ShowRewardedAD(Callback<> callback) {
  // Only the store check is made here, not the whole gate. Outside a store install the callback is
  // dropped without being called.
  if (Is::PlaystoreVersion()) rewarded->ShowRewardedAd(std::move(callback));
}

void AdsEngineManager::ShowRewardedAD(Ref<SO_Event> callback) {
  // Naming Callback<> selects the other overload, so both share one path. The Ref is captured by
  // value and tested when the callback runs, which lets data leave the event empty.
  ShowRewardedAD(Callback<>([callback] {
    if (callback) callback->TriggerEvent();
  }));
}

void AdsEngineManager::DestroyRewardedAd() { rewarded->DestroyRewarded(); }

void AdsEngineManager::RequestRewarded() {
  // An ad that is ready is kept rather than requested again.
  if (!rewarded->IsReady()) rewarded->LoadRewardedAd();
}

bool AdsEngineManager::IsRewardedAdAvailable() const { return rewarded->IsReady(); }

bool AdsEngineManager::isLargeBannerReady() const { return largeBanner && largeBanner->IsReady(); }

// The level end's switch is its own placement's: a banner has no business with the rewarded ad's preloading.
bool AdsEngineManager::KeepsAlive(LargeBanner::Type type) {
  const SO_Ads& ads = *SO_Ads::Instance();
  // LevelComplete reads its own switch and any other type reads the loading one, the same split
  // that LargeBannerOf makes. The two must stay in step, or one banner would follow the other's
  // switch.
  return (type == LargeBanner::Type::LevelComplete ? ads.Banner_Large_LvlEnd : ads.Banner_Large_Loading)
      ->_data.IsOn;
}

Ref<LargeBanner> AdsEngineManager::LargeBannerOf(LargeBanner::Type type) const {
  return type == LargeBanner::Type::LevelComplete ? largeBanner : largeBanner_loading;
}

void AdsEngineManager::ShowLargeBanner(LargeBanner::BannerPos position, LargeBanner::Type type) {
  // Asks neither the full gate nor the placement's switch; ShowLargeBannerIfOn is the stricter
  // version.
  if (!Is::PlaystoreVersion()) return;
  smallBanner->Hide();
  LargeBannerOf(type)->Show(position);
}

void AdsEngineManager::ShowLargeBannerIfOn(LargeBanner::BannerPos position, LargeBanner::Type type) {
  // Both tests come before the small banner is hidden, so it stays on the screen when no large one
  // is going to replace it.
  if (!_isAdsAllowed() || !KeepsAlive(type)) return;
  smallBanner->Hide();
  LargeBannerOf(type)->Show(position);
}

void AdsEngineManager::ShowLargeBannerAd_LevelComplete(LargeBanner::BannerPos position) {
  Debug("ShowLargeBannerAd_LevelComplete()");
  ShowLargeBannerIfOn(position, LargeBanner::Type::LevelComplete);
}

void AdsEngineManager::ShowLargeBannerAd_Loading(LargeBanner::BannerPos position) {
  Debug("ShowLargeBannerAd_Loading()");
  ShowLargeBannerIfOn(position, LargeBanner::Type::Loading);
}

void AdsEngineManager::LoadLargeBannerAd_Loading() {
  Debug("LoadLargeBannerAd_Loading()");
  // Goes straight to the unit, whereas the level end's version goes through RequestLargeBanner and
  // so leaves a ready banner alone.
  if (_isAdsAllowed() && KeepsAlive(LargeBanner::Type::Loading)) largeBanner_loading->Initialize();
}

void AdsEngineManager::LoadLargeBannerAd_LevelComplete() {
  Debug("LoadLargeBannerAd_LevelComplete()");
  if (_isAdsAllowed() && KeepsAlive(LargeBanner::Type::LevelComplete))
    RequestLargeBanner(LargeBanner::Type::LevelComplete);
}

void AdsEngineManager::RequestLargeBanner(LargeBanner::Type type) {
  const Ref<LargeBanner> banner = LargeBannerOf(type);
  // With the switch on, a ready banner is reused and one that is not ready is initialized. With
  // the switch off, the banner is initialized afresh even if it is ready.
  if (KeepsAlive(type) && banner->IsReady()) return;
  banner->Initialize();
}

void AdsEngineManager::DestroyLargeBanner(LargeBanner::Type type) {
  const Ref<LargeBanner> banner = LargeBannerOf(type);
  // A banner whose switch is on is only hidden, so its loaded ad can serve the next show. With the
  // switch off it is destroyed, and RequestLargeBanner has to set it up again.
  KeepsAlive(type) ? banner->Hide() : banner->Destroy();
}

}  // namespace zelmar
