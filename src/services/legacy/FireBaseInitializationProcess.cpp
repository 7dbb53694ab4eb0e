/*
 * Holds two start-ups that run independently of each other. FireBaseInitializationProcess checks
 * the dependencies and turns on crash reports, and on a later call starts push messages and remote
 * values, again if the connection returns before both are through. FirebaseManager makes its own
 * check when it starts, then follows a chain of replies: defaults, fetch, activation and the copy
 * into _firebaseData. A live update joins that chain at activation.
 */
#include "services/legacy/FireBaseInitializationProcess.h"

#include <fmt/format.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "platform/Log.h"
#include "platform/services/BackendService.h"
#include "platform/services/PushService.h"
#include "services/OnlineServices.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/CrashReporter.h"
#include "services/analytics/FirebaseEventLogger.h"
#include "services/legacy/RemoteConfigManager.h"

namespace zelmar {
namespace {
constexpr char kTopic[] = "/topics/Vantorix";

RemoteConfigService& RemoteConfig() { return OnlineServices().RemoteConfig(); }

/// Failed, or started and not yet through.
bool NotThrough(const std::optional<bool>& state) { return state.has_value() && !*state; }
}  // namespace

void FirebaseNotificationMessaging::Describe(TypeInfo<FirebaseNotificationMessaging>& type) {
  type.Field("_soEvent", &FirebaseNotificationMessaging::_soEvent)
      .Operation("FCM", &FirebaseNotificationMessaging::FCM)
      .Operation("Subscribe", &FirebaseNotificationMessaging::Subscribe);
}

void FirebaseNotificationMessaging::OnCreate() {
  instance = Owner().GetComponent<FirebaseNotificationMessaging>();
}

// A token is the device's secret address: it is never written to the log.
void FirebaseNotificationMessaging::FCM() {
  LogInfo("Starting FCM");
  // False means started but not finished, which is what NotThrough looks for. If a call below
  // throws before Subscribe sets it to true, the return of the connection can start the whole step
  // again.
  _isInitialized = false;
  OnlineServices().Push().Listen(
      OnMainThread<std::string>({this, [](const std::string&) { LogInfo("Token Received"); }}),
      OnMainThread<std::string>(
          {this, [](const std::string& message) { LogInfo("Notification Received{}", message); }}));
  // The listeners are in place before the topic is joined, so its first message finds someone to
  // take it.
  Subscribe();
}

void FirebaseNotificationMessaging::Subscribe() {
  OnlineServices().Push().Subscribe(kTopic);
  // Subscribe passes no callback, so true means that the request was made, not that the service
  // confirmed it.
  _isInitialized = true;
  if (_soEvent) _soEvent->Passed();
}

void FireBaseInitializationProcess::Describe(TypeInfo<FireBaseInitializationProcess>& type) {
  type.Field("Fcm", &FireBaseInitializationProcess::Fcm)
      .Field("RemoteConfigManager", &FireBaseInitializationProcess::remoteConfig)
      .Field("_soEvent", &FireBaseInitializationProcess::_soEvent)
      .Field("_isFbPluginsInitializationAttempted",
             &FireBaseInitializationProcess::_isFbPluginsInitializationAttempted)
      .Field("_isDependOnInternet", &FireBaseInitializationProcess::_isDependOnInternet)
      .Operation("OnInit", &FireBaseInitializationProcess::OnInit)
      .Operation("InitializeFirebasePlugins", &FireBaseInitializationProcess::InitializeFirebasePlugins)
      .Operation("InternectConnectionStateChanged",
                 &FireBaseInitializationProcess::InternectConnectionStateChanged);
}

void FireBaseInitializationProcess::OnCreate() { Owner().KeepAcrossScenes(); }

void FireBaseInitializationProcess::OnInit() {
  StaticMethods::DebugLog("FireBaseInitializationProcess.OnInit", Colors::Grey);
  Analytics::LogEvent("FireBaseInitialization_Started");
  OnlineServices().Backend().CheckDependencies(
      OnMainThread<ServiceError>({this, &FireBaseInitializationProcess::OnDependenciesChecked}));
}

void FireBaseInitializationProcess::OnDependenciesChecked(ServiceError error) {
  if (error) {
    LogError("Could not resolve all Firebase dependencies: {}", *error);
    if (_soEvent) _soEvent->Failed();
    return;
  }
  // Set before the event is raised, because a listener may go straight on to
  // InitializeFirebasePlugins, which turns back while this is false.
  _isInitialized = true;
  CrashReporter::ReportUncaughtExceptions();
  if (_soEvent) _soEvent->Passed();
}

void FireBaseInitializationProcess::InitializeFirebasePlugins() {
  // Both are needed: the dependencies have passed, and the flag that Describe opens to data has
  // been set. A call that comes too early does nothing and is not remembered, so it has to be made
  // again.
  if (!_isInitialized || !_isFbPluginsInitializationAttempted) return;
  LogInfo("Remote config ready!");
  Fcm->FCM();
  remoteConfig->StartRemoteConfig();
  isInit = true;
}

void FireBaseInitializationProcess::InternectConnectionStateChanged(bool isInternetAvailable) {
  if (!isInternetAvailable) return;
  // A state without a value means never started and does not count, so a connection alone does not
  // make the first attempt. With one state at true and the other at false, both parts are started
  // again, not just the unfinished one.
  if (NotThrough(remoteConfig->IsInitialized()) || NotThrough(Fcm->IsInitialized()))
    InitializeFirebasePlugins();
}

void FirebaseManager::ClsFirebaseData::Describe(TypeInfo<ClsFirebaseData>& type) {
  type.Field("IsPreloadAds", &ClsFirebaseData::IsPreloadAds)
      .Field("CanGotoGameplayFromTutorial", &ClsFirebaseData::CanGotoGameplayFromTutorial)
      .Field("PauseAdCooldownTime", &ClsFirebaseData::PauseAdCooldownTime)
      .Field("FullpageAdCooldownTime", &ClsFirebaseData::FullpageAdCooldownTime)
      .Field("BundleVersionCode", &ClsFirebaseData::BundleVersionCode)
      .Field("BannerAdPosition", &ClsFirebaseData::BannerAdPosition)
      .Field("BannerRectAdPosition", &ClsFirebaseData::BannerRectAdPosition)
      .Field("SuperMissilesCount", &ClsFirebaseData::SuperMissilesCount)
      .Field("BuildVersionName", &ClsFirebaseData::BuildVersionName);
}

void FirebaseManager::Describe(TypeInfo<FirebaseManager>& type) {
  type.ReadOnly("_firebaseData", &FirebaseManager::Data)
      .Operation("InitializeFirebaseRemoteConfig", &FirebaseManager::InitializeFirebaseRemoteConfig)
      .Operation("Destroy", &FirebaseManager::Destroy)
      .Operation("FirebaseInitializationPassed", &FirebaseManager::FirebaseInitializationPassed)
      .Operation("FirebaseInitializationFailed", &FirebaseManager::FirebaseInitializationFailed)
      .Operation("FirebaseRCInitializationPassed", &FirebaseManager::FirebaseRCInitializationPassed)
      .Operation("FirebaseRCInitializationFailed", &FirebaseManager::FirebaseRCInitializationFailed)
      .Operation("GetAdIds", &FirebaseManager::GetAdIds);
}

Ref<FirebaseManager> FirebaseManager::Instance() {
  // The scene is searched only while nothing is cached. If none is found the result is empty, and
  // the next call searches again.
  if (!_instance) _instance = FindComponent<FirebaseManager>();
  return _instance;
}

void FirebaseManager::OnStart() {
  OnlineServices().Backend().CheckDependencies(
      OnMainThread<ServiceError>({this, &FirebaseManager::OnDependenciesChecked}));
}

void FirebaseManager::OnDependenciesChecked(ServiceError error) {
  // An error ends the chain here: no listener is registered, nothing is fetched, and _firebaseData
  // keeps the values it had.
  if (error) return LogError("Could not resolve all Firebase dependencies: {}", *error);
  FirebaseEventLogger::LogEvent("Firebase_Initialized");
  InitializeFirebaseRemoteConfig();
}

void FirebaseManager::InitializeFirebaseRemoteConfig() {
  _remoteConfig = &RemoteConfig();
  // Name() is the key of this listener, and Destroy has to pass the same name to remove it.
  // Listening begins before the fetch, so an update may activate values before OnFetched is
  // called.
  RemoteConfig().Listen(
      Name(), OnMainThread<std::vector<std::string>, ServiceError>({this, &FirebaseManager::OnLiveUpdate}));
  // Of the nine fields that OnActivated copies, only IsPreloadAds has a default here; the others
  // rely on what the service returns for a key without one.
  const Json::Object defaults{
      {"IsSuperMissileShowAdPopupOn", true}, {"StringKey", ""}, {"IsPreloadAds", true}};
  // The fetch waits for the reply to SetDefaults, so the defaults are in place before fetched
  // values can be activated over them.
  RemoteConfig().SetDefaults(
      defaults,
      OnMainThread<>({this, [this] {
                        LogInfo("Fetching data...");
                        RemoteConfig().Fetch(OnMainThread<FetchStatus>({this, &FirebaseManager::OnFetched}));
                      }}));
}

void FirebaseManager::Destroy() { RemoteConfig().StopListening(Name()); }

void FirebaseManager::OnFetched(FetchStatus status) {
  // Only Success goes on to activation. The other outcomes are logged and not retried here, and
  // they leave _firebaseData as it was.
  if (status == FetchStatus::Success) return ActivateData();
  if (status == FetchStatus::Pending) return LogError("Retrieval hasn't finished.");
  LogError("FetchComplete was unsuccessful\nLastFetchStatus: {}", EnumName(status));
}

void FirebaseManager::ActivateData() {
  // Fetched values do not show in the getters until they are activated, so the copying waits for
  // OnActivated.
  RemoteConfig().Activate(OnMainThread<>({this, &FirebaseManager::OnActivated}));
}

void FirebaseManager::OnActivated() {
  LogInfo("Remote data loaded and ready for use. Last fetch time {}.",
          DateTime::FromTicks(RemoteConfig().LastFetchTime()).Text());
  const RemoteConfigService& values = RemoteConfig();
  // All the fields are copied on each activation, even if a live update named a single key. The
  // casts narrow the service's numbers to the float and int that the fields hold.
  _firebaseData.IsPreloadAds = values.GetBool("IsPreloadAds");
  _firebaseData.CanGotoGameplayFromTutorial = values.GetBool("CanGotoGameplayFromTutorial");
  _firebaseData.PauseAdCooldownTime = static_cast<float>(values.GetReal("PauseAdCooldownTime"));
  _firebaseData.FullpageAdCooldownTime = static_cast<float>(values.GetReal("FullpageAdCooldownTime"));
  _firebaseData.BundleVersionCode = static_cast<int>(values.GetInteger("BundleVersionCode"));
  _firebaseData.BannerAdPosition = static_cast<int>(values.GetInteger("BannerAdPosition"));
  _firebaseData.BannerRectAdPosition = static_cast<int>(values.GetInteger("BannerRectAdPosition"));
  _firebaseData.SuperMissilesCount = static_cast<int>(values.GetInteger("SuperMissilesCount"));
  _firebaseData.BuildVersionName = values.GetText("BuildVersionName");
  LogInfo("ActivateData(). Fetch Completed.");
}

void FirebaseManager::OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error) {
  // An error skips this activation but does not remove the listener, so later updates can still
  // arrive.
  if (error) return LogInfo("Error occurred while listening: {}", *error);
  LogInfo("Updated keys: {}", fmt::join(keys, ", "));
  // The keys serve the log only. An update needs no fetch of its own here, just the activation
  // that makes its values readable.
  ActivateData();
}

}  // namespace zelmar
