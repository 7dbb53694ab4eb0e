/*
 * Starts the remote-config service and copies what it holds into the game's assets. Initialize
 * registers for live updates, sets the defaults and, when online, starts a chain of callbacks:
 * FetchData, FetchComplete, ActivateData, OnActivated. OnActivated is the one step here that
 * writes the assets and reports success. A live update joins the chain at ActivateData, so success
 * can still follow an offline start that has already reported failure.
 */
#include "services/config/SO_FirebaseRemoteConfig.h"

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/run/Is.h"
#include "services/OnlineServices.h"
#include "services/ads/DB_Ads.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/ads/SO_Ads.h"
#include "services/config/DB_Firebase.h"
#include "services/config/RemoteValues.h"

namespace zelmar {
namespace {
RemoteConfigService& Service() { return OnlineServices().RemoteConfig(); }
}  // namespace

void SO_FirebaseRemoteConfig::Describe(TypeInfo<SO_FirebaseRemoteConfig>& type) {
  type.Base<SO_Plugin>()
      .Field("_dbFirebase", &SO_FirebaseRemoteConfig::_dbFirebase)
      .Field("_dbAds", &SO_FirebaseRemoteConfig::_dbAds)
      .Field("_soAds", &SO_FirebaseRemoteConfig::_soAds)
      .Field("_dbInHouseAdsIndexes", &SO_FirebaseRemoteConfig::_dbInHouseAdsIndexes)
      .Operation("GetAdIds", &SO_FirebaseRemoteConfig::GetAdIds)
      .Operation("GetOtherAdData", &SO_FirebaseRemoteConfig::GetOtherAdData)
      .Operation("PrintBools", &SO_FirebaseRemoteConfig::PrintBools);
}

Ref<SO_FirebaseRemoteConfig> SO_FirebaseRemoteConfig::Instance() {
  return Assets::Singleton<SO_FirebaseRemoteConfig>();
}

void SO_FirebaseRemoteConfig::Initialize() {
  SO_Firebase::Initialize();
  _remoteConfig = &Service();
  _dbInHouseAdsIndexes = DB_InHouseAds::Instance()->AdIndexes;
  Service().Listen(Name(), OnMainThread<std::vector<std::string>, ServiceError>(
                               {this, &SO_FirebaseRemoteConfig::OnLiveUpdate}));
  // FetchData runs as the callback of SetDefaults, so the fetch starts only once the defaults are
  // in place.
  if (Is::InternetReachable()) {
    Service().SetDefaults(Values().Defaults(), OnMainThread<>({this, &SO_FirebaseRemoteConfig::FetchData}));
    return;
  }
  // A live update may still come, and without defaults it would blank every key that the server lacks.
  Service().SetDefaults(Values().Defaults(), nullptr);
  InitializeFailed();
}

void SO_FirebaseRemoteConfig::Terminate() {
  Service().StopListening(Name());
  SO_Firebase::Terminate();
}

// Builds a short-lived bundle of references, so _dbFirebase and _soAds must be assigned before
// Initialize runs.
RemoteValues SO_FirebaseRemoteConfig::Values() const {
  return {*_dbFirebase, *_soAds, *DB_InHouseAds::Instance()};
}

void SO_FirebaseRemoteConfig::FetchData() {
  Trace("Fetching data...");
  Service().Fetch(OnMainThread<FetchStatus>({this, &SO_FirebaseRemoteConfig::FetchComplete}));
}

// Only Success leads on to activation. Pending ends the start as a failure too, and differs just
// in its error text.
void SO_FirebaseRemoteConfig::FetchComplete(FetchStatus status) {
  if (status == FetchStatus::Success) return ActivateData();
  TraceError(status == FetchStatus::Pending
                 ? "Retrieval hasn't finished."
                 : "FetchComplete was unsuccessful\nLastFetchStatus: " + EnumName(status));
  InitializeFailed();
}

void SO_FirebaseRemoteConfig::ActivateData() {
  Service().Activate(OnMainThread<>({this, &SO_FirebaseRemoteConfig::OnActivated}));
}

void SO_FirebaseRemoteConfig::OnActivated() {
  Trace(fmt::format("Remote data loaded and ready for use. Last fetch time {}.",
                    DateTime::FromTicks(Service().LastFetchTime()).Text()));
  // The index copy comes after ReadFrom, or it would keep the earlier values, and success is
  // reported once both are in place.
  Values().ReadFrom(Service());
  _dbInHouseAdsIndexes = DB_InHouseAds::Instance()->AdIndexes;
  InitializePassed();
  Trace("ActivateData(). Fetch Completed.");
}

// The keys serve the log alone: activation reads all the values again, not just these. On an error
// the assets stay as they are.
void SO_FirebaseRemoteConfig::OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error) {
  if (error) return Trace("Error occurred while listening: " + *error);
  Trace(fmt::format("Updated keys: {}", fmt::join(keys, ", ")));
  ActivateData();
}

}  // namespace zelmar
