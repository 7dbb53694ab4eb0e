#include "services/ServicesTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DB_Ads.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/SO_SceneLoaderAd.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "services/plugins/SO_EngineServices.h"
#include "services/plugins/SO_FirebaseManager.h"
#include "services/plugins/SO_SolarEngineManager.h"

namespace zelmar {

void RegisterServicesTypes() {
  RegisterType<SO_EngineServices>();
  RegisterType<SO_FirebaseAnalytics>();
  RegisterType<SO_FirebaseCrashlytics>();
  RegisterType<SO_FirebaseManager>();
  RegisterType<SO_FirebaseMessaging>();
  RegisterType<SO_SolarEngineManager>();

  RegisterType<DB_Firebase>();
  RegisterType<SO_FirebaseRemoteConfig>();

  RegisterType<AdsManager>();
  RegisterType<DB_Ads>();
  RegisterType<DB_InHouseAds>();
  RegisterType<SO_Ads>();
  RegisterType<SO_AdsManager>();
  RegisterType<SO_SceneLoaderAd>();
}

}  // namespace zelmar
