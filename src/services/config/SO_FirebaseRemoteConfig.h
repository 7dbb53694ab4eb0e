#pragma once

#include "platform/services/RemoteConfigService.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/plugins/SO_Firebase.h"

namespace zelmar {

class DB_Ads;
class DB_Firebase;
class SO_Ads;
struct RemoteValues;

/// Fetches the remote values and copies them into the assets. Every live update passes it once more.
class SO_FirebaseRemoteConfig : public SO_Firebase {
 public:
  static void Describe(TypeInfo<SO_FirebaseRemoteConfig>& type);
  static Ref<SO_FirebaseRemoteConfig> Instance();

  void Initialize() override;
  void Terminate() override;

  Ref<DB_Firebase> _dbFirebase;
  /// Set in data and not used.
  Ref<DB_Ads> _dbAds;
  Ref<SO_Ads> _soAds;
  /// The promotion points' indexes as the defaults had them, and then as the values were read.
  DB_InHouseAds::ClsAdIndexes _dbInHouseAdsIndexes;

 private:
  // Kept for older wiring; they do nothing.
  void GetAdIds() {}
  void GetOtherAdData() {}
  void PrintBools() {}

  RemoteValues Values() const;
  void FetchData();
  void FetchComplete(FetchStatus status);
  void ActivateData();
  void OnActivated();
  void OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error);

  /// The service, as it was when the plug-in last started.
  RemoteConfigService* _remoteConfig = nullptr;
};

}  // namespace zelmar
