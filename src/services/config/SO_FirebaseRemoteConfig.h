#pragma once

#include "platform/services/RemoteConfigService.h"
#include "services/plugins/SO_Firebase.h"

namespace zelmar {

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
  Ref<SO_Ads> _soAds;

 private:
  RemoteValues Values() const;
  void FetchData();
  void FetchComplete(FetchStatus status);
  void ActivateData();
  void OnActivated();
  void OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error);
};

}  // namespace zelmar
