#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"
#include "platform/services/RemoteConfigService.h"

namespace zelmar {

class SO_Event;

/// The older remote values: mirrored into the preferences, where the getters read them, and the ad unit ids
/// of the older ad layer. The first activation of the run starts that layer's manager.
class RemoteConfigManager : public Component {
 public:
  struct ClsRemoteConfigValues {
    static void Describe(TypeInfo<ClsRemoteConfigValues>& type);

    bool IsMustPassTutorial = false, IsSelectJetForTutorial = false, prefetch_large_banner = false,
         prefetch_rewarded_ad = false, show_level_selection_ad = false, showLargeBanner = false,
         fakeLoading = false, play_btn_ad = false, showReviewPanel = false, showCampaignLevelNative = false,
         showSeaOffensiveLevelNative = false, showSmallBannerInGamePlay = false,
         showAdsInTutorialMode = false;
    std::string level2x, InterstitialAdId_TutorialStart;
    std::string interstitial, splashinterstitial, largebanner, largeBanner_loading, smallBanner, rewarded,
        appOpen, native_campaign_levels, native_seaOffensive_levels;
  };

  static void Describe(TypeInfo<RemoteConfigManager>& type);

  void StartRemoteConfig();
  /// No value before the first outcome; false after a failed fetch, true after an activation.
  std::optional<bool> IsInitialized() const { return _isInitialized; }
  const ClsRemoteConfigValues& Values() const { return _remoteConfigValues; }

  // The mirrors, read from the preferences without storing anything.
  static bool LevelSelectionAd();
  static bool ShowLargeBanner();
  static bool ShowSmallBannerOnGamePlay();
  static bool ShowReviewPanel();
  static bool PlayBtnAd();
  static bool ShowCampaignNativeAd();
  static bool ShowAdsInTutorialMode();
  static bool ShowSeaOffensiveNativeAd();
  static bool IsPreFetchLargeBanner();
  static bool IsPreFetchRewardedAd();
  static std::string levelsFor2x();
  // These store false for a key that is absent.
  static bool IsShow_LrgBnrAd_LvlEnd();
  static bool IsShow_LrgBnrAd_Loading();
  static bool IsImmortal_LrgBnrAd_Loading();

  static void ReportLevelFailed(int levelNumber);
  static void ReportLevelComplete(int levelNumber);

  static inline Ref<RemoteConfigManager> Instance;
  // The older ad layer's unit ids, each from the remote key of the same name (in lower case where it
  // differs).
  static inline RunWide<std::string> interstitial, splashInterstitial, largeBanner, largeBanner_loading,
      smallBanner, rewarded, appOpen, native_campaign_levels, native_seaOffensive_levels;

  // What the latest activation left, for designers to see: mirrors as 0 or 1, and the unit ids.
  int showLargeBanner = 0, reviewPanel = 0, playBtnAd = 0, show_level_selection_ad = 0,
      prefetch_large_banner = 0;
  std::string levels;
  std::string _interstitial, _splashInterstitial, _largeBanner, _largeBanner_loading, _smallBanner, _rewarded,
      _appOpen;
  Ref<SO_Event> _soEvent;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  bool HasActivated() const { return _isInitialized.value_or(false); }
  void OnFetched(FetchStatus status);
  void OnActivated();
  void OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error);
  /// Copies the active values into the mirrors, the unit ids and the record. A live update leaves
  /// `show_level_selection_ad` as the start found it.
  void ReadValues(bool isLiveUpdate);

  std::optional<bool> _isInitialized;
  ClsRemoteConfigValues _remoteConfigValues;
};

}  // namespace zelmar
