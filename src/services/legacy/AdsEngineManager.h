#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"
#include "platform/services/Reply.h"
#include "services/legacy/LargeBanner.h"

namespace zelmar {

class AppOpenAdController;
struct AdapterStatus;
class Interstitial;
class Interstitial_TutorialStart;
class Rewarded;
class SmallBanner;
class SO_Event;
class SplashInterstitial;

/// The older ad layer's one manager, kept for the run: consent, the start of the ad service, its own gate,
/// and the requests of the scenes routed to its units.
class AdsEngineManager : public Component {
 public:
  using Task = std::function<void()>;

  static void Describe(TypeInfo<AdsEngineManager>& type);

  /// Installed from the store, the remote values loaded, and the ad service started by this manager.
  static bool CanShowAds();

  void Initialize();
  void DisplayConsentForm();
  void Init();
  /// The stand-in ad service already answers on the main thread, so there is nothing to set.
  void SetupAdmob() {}
  /// Once the older remote values have arrived: brings the units up when the ad service has been
  /// requested but has not yet started.
  void StartAdsManager();

  void InitSplashInterstitialAd();
  void InitTutorialInterstitialAd();
  void InitAppOpenAd();
  void InitLargeBannerAd();
  void InitLargeBannerAd_Loading();
  void InitSmallBannerAd();
  void InitRewardedAd();

  bool SplashAdLoaded() const;
  void ShowSplashInterstitial();
  void DestroySplashInterstital();
  bool IsInterstitialAdReady() const;
  void ShowInterstitial();
  void ShowInterstitialAd();
  void ShowRewardedAD(Callback<> callback);
  /// The same for data, which names an event asset to trigger when the ad has been seen.
  void ShowRewardedAD(Ref<SO_Event> callback);
  void DestroyRewardedAd();
  void RequestRewarded();
  bool IsRewardedAdAvailable() const;

  bool isLargeBannerReady() const;
  void ShowLargeBanner(LargeBanner::BannerPos position, LargeBanner::Type type);
  void ShowLargeBannerAd_LevelComplete(LargeBanner::BannerPos position);
  void ShowLargeBannerAd_Loading(LargeBanner::BannerPos position);
  void LoadLargeBannerAd_Loading();
  void LoadLargeBannerAd_LevelComplete();
  void RequestLargeBanner(LargeBanner::Type type);
  // Kept for older wiring; neither does anything.
  void LoadLargeBannerAd(LargeBanner::Type /*type*/) {}
  void ShowLargeBannerAd(LargeBanner::BannerPos /*position*/, LargeBanner::Type /*type*/) {}
  void DestroyLargeBanner(LargeBanner::Type type);
  void CancelInvokes() { CancelCalls(); }

  bool IsAdmobInitialized() const { return _isAdmobInitialized; }
  /// Safe on any thread. The manager runs one of these a frame, in the order added.
  void AddTask(Task task);
  static bool IsMainThread() { return std::this_thread::get_id() == MainThread; }

  static inline Ref<AdsEngineManager> Instance;
  /// Raised by the full-page units and the app-open unit, for the banners to make way.
  static inline RunWide<Action<>> FullpageAdOpen;
  static inline RunWide<Action<>> FullpageAdClose;
  /// The thread that the game starts on.
  static inline const std::thread::id MainThread = std::this_thread::get_id();

  Ref<Interstitial> interstitial;
  Ref<Rewarded> rewarded;
  Ref<SmallBanner> smallBanner;
  Ref<LargeBanner> largeBanner;
  Ref<LargeBanner> largeBanner_loading;
  Ref<SplashInterstitial> splashInterstitial;
  Ref<AppOpenAdController> openAdController;
  Ref<Interstitial_TutorialStart> InterstitialAd_TutorialStart;
  /// Passed or failed when the ad service has started.
  Ref<SO_Event> _soEvent;
  /// Set once the consent has been dealt with, whatever the answer.
  bool AllowSceneActivation = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  /// The older gate, as the manager's own routing asks it.
  static bool _isAdsAllowed() { return CanShowAds(); }
  void OnConsentUpdated(ServiceError error);
  void OnConsentFormDismissed(ServiceError error);
  void OnAdsStarted(ServiceError error, const std::vector<AdapterStatus>& adapters);
  void InitializeUnits();
  /// Whether the large banner of that type is kept loaded between its shows.
  static bool KeepsAlive(LargeBanner::Type type);
  Ref<LargeBanner> LargeBannerOf(LargeBanner::Type type) const;
  void ShowLargeBannerIfOn(LargeBanner::BannerPos position, LargeBanner::Type type);

  /// No value until the start of the ad service is first requested in the run; false while it is on its
  /// way; no value again if it fails, which is not retried.
  static inline RunWide<std::optional<bool>> _isInitialized;

  bool admobInitialized = false;
  bool _isAdmobInitialized = false;
  bool _isAdmobInitializeAttempted = false;
  Callback<> _onAdmobInitialized;
  std::mutex m_TasksLock;
  std::vector<Task> Tasks;
};

}  // namespace zelmar
