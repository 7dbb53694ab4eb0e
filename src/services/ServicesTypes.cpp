/*
 * Passes the service layer's types to RegisterType, one call for each, from a single function
 * without conditions. The calls are grouped roughly by the folders of the headers above: plugins
 * and games, config, ads, placements, views and legacy. There are more types than headers, so some
 * headers supply several.
 */
#include "services/ServicesTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerFacade.h"
#include "services/ads/AdsTemp.h"
#include "services/ads/DB_Ads.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/ads/SO_AdGroup.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsConsent.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/SO_SceneLoaderAd.h"
#include "services/ads/SO_SplashAdChooser.h"
#include "services/ads/placements/SO_NativeAd.h"
#include "services/ads/views/Ad.h"
#include "services/ads/views/AdSurfaceView.h"
#include "services/ads/views/AnimationEvents.h"
#include "services/ads/views/BannerHolders.h"
#include "services/ads/views/PausePnlBannerHandler.h"
#include "services/ads/views/PlayableAdHandler.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "services/games/GamesSurfaceView.h"
#include "services/games/SO_GPGSManager.h"
#include "services/legacy/AdsEngineManager.h"
#include "services/legacy/AppOpenAdController.h"
#include "services/legacy/FireBaseInitializationProcess.h"
#include "services/legacy/FullpageUnits.h"
#include "services/legacy/GPGS.h"
#include "services/legacy/RemoteConfigManager.h"
#include "services/legacy/Rewarded.h"
#include "services/plugins/FirebaseHandlers.h"
#include "services/plugins/SO_EngineServices.h"
#include "services/plugins/SO_FirebaseManager.h"
#include "services/plugins/SO_SolarEngineManager.h"

namespace zelmar {

// The header declares nothing but this function, which keeps all the service headers out of the
// files that call it. A type added here needs its own header included above, since an undeclared
// name stops the build.
void RegisterServicesTypes() {
  RegisterType<SO_EngineServices>();
  RegisterType<SO_FirebaseAnalytics>();
  RegisterType<SO_FirebaseCrashlytics>();
  // SO_FirebaseManager is a different type from FirebaseManager in the last group. The messaging
  // and remote config names come in similar sets, so check the prefix and suffix before moving or
  // removing a line.
  RegisterType<SO_FirebaseManager>();
  RegisterType<FirebaseAnalyticsHandler>();
  RegisterType<FirebaseCrashlyticsHandler>();
  RegisterType<FirebaseMessagingHandler>();
  RegisterType<FirebaseRemoteConfigHandler>();
  RegisterType<SO_FirebaseMessaging>();
  RegisterType<SO_SolarEngineManager>();
  RegisterType<GamesSurfaceView>();
  RegisterType<SO_GPGSManager>();

  RegisterType<DB_Firebase>();
  RegisterType<SO_FirebaseRemoteConfig>();

  // AdsManager, SO_AdsManager and AdsManagerFacade are three types, and AdsEngineManager further
  // down is a fourth; each has its own registration.
  RegisterType<AdsManager>();
  RegisterType<AdsTemp>();
  RegisterType<DB_Ads>();
  RegisterType<DB_InHouseAds>();
  RegisterType<SO_Ads>();
  RegisterType<SO_AdsManager>();
  RegisterType<SO_SceneLoaderAd>();
  RegisterType<AdsManagerFacade>();
  RegisterType<SO_AdGroup>();
  RegisterType<SO_AdsConsent>();
  RegisterType<SO_SplashAdChooser>();

  RegisterType<SO_AdSize>();
  RegisterType<SO_AppOpenAd>();
  RegisterType<SO_BannerAd>();
  RegisterType<SO_InterstitialAd>();
  RegisterType<SO_NativeAd>();
  RegisterType<SO_NativeOverlayAd>();
  RegisterType<SO_RewardedAd>();
  RegisterType<SO_RewardedInterstitialAd>();
  RegisterType<SO_SplashAd>();

  RegisterType<AdSurfaceView>();
  RegisterType<AdsConsentHandler>();
  RegisterType<AnimationEvents>();
  RegisterType<GDPRScript>();
  RegisterType<NativeAdHandler>();
  RegisterType<NativeOverlayAdHandler>();
  RegisterType<PausePnlBannerHandler>();
  RegisterType<PlayableAdHandler>();
  RegisterType<PlayableAdsManager>();
  RegisterType<BannerContainer>();
  // ShowSmallBanner, smallBannerLevelSelection and the later SmallBanner are separate types. The
  // small first letter is part of the class's name and has to stay, as C++ tells the cases apart.
  RegisterType<ShowSmallBanner>();
  RegisterType<smallBannerLevelSelection>();

  RegisterType<AdsEngineManager>();
  RegisterType<AppOpenAdController>();
  RegisterType<FireBaseInitializationProcess>();
  RegisterType<FirebaseManager>();
  RegisterType<FirebaseNotificationMessaging>();
  RegisterType<GPGS>();
  RegisterType<Interstitial>();
  RegisterType<Interstitial_TutorialStart>();
  RegisterType<LargeBanner>();
  RegisterType<RemoteConfigManager>();
  // Rewarded is a class apart from SO_RewardedAd above, just as Interstitial is from
  // SO_InterstitialAd.
  RegisterType<Rewarded>();
  RegisterType<SmallBanner>();
  RegisterType<SplashInterstitial>();
}

}  // namespace zelmar
