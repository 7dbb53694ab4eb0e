/*
 * Declares the asset that keeps the game's remote values together in one plain struct.
 * RemoteValues takes some defaults from it before a fetch and overwrites its fields afterwards, so
 * a reader should take a value when it is needed and not keep a copy.
 */
#pragma once

#include "framework/database/SO_DB.h"

namespace zelmar {

/// The remote values: the asset's own until a fetch replaces them, which may happen again at any time.
class DB_Firebase : public SO_DB {
 public:
  struct ClsData {
    static void Describe(TypeInfo<ClsData>& type);

    // The initial values here can differ from the defaults registered with the service: this one
    // starts false but is registered as true. After a read it also sets the preloading of the ad
    // placements.
    bool IsPreloadAds = false;
    bool IsInhouseAdsOn = false;
    bool IsAdaptiveBnrAdOn = false;
    bool IsShowAppOpenAfterInterstitial = false;
    bool IsSuperMissileShowAdPopupOn = false;
    bool IsAutoShowGraphicSettingsAtStart = true;
    bool IsGraphicsSettingsOn = true;
    bool IsSplashInterstitialAdOn = true;
    bool IsTutorialSceneOn = false;
    // Forced to false after a read that leaves IsTutorialSceneOn off.
    bool IsSelectJetForTutorial = false;
    bool IsMustPassTutorial = false;
    bool CanGotoGameplayFromTutorial = false;
    bool IsInternetWarningOn = false;
    bool IsForceUpdateMsgOn = false;
    bool IsShowAllLevels = false;
    bool IsShowAllLevelEnemies = false;
    bool IsLvlEndNativeAdOnRight = false;
    bool IsLvlResetAdOn = false;
    bool play_btn_ad = false;
    bool showReviewPanel = false;
    bool showCampaignLevelNative = false;
    bool showSeaOffensiveLevelNative = false;
    bool showSmallBannerInGamePlay = false;
    bool showAdsInTutorialMode = false;
    float PauseAdCooldownTime = 3;
    float FullpageAdCooldownTime = 3;
    float IncreasePlayerAttackDistanceBy = 5000;
    float JetSpeedMultiplier = 0.3f;
    std::int64_t BundleVersionCode = 0;
    int SuperMissilesCount = 3;
    // No remote key fills this count or the two below it.
    int BasicBulletsCount = 500;
    int BasicMissilesCount = 200;
    int MultiBasicMissilesCount = 100;
    int FlaresCount = 10;
    int ShieldsCount = 2;
    int BannerAdPosition = 0;
    int BannerRectAdPosition = 2;
    std::string RCAnalyticsPrefix = "jet";
    std::string BuildVersionName;
    std::string level2x;
    bool ShowAdAfterLvl1IsON = true;
    int ShowAdAfterLvlGapOF = 0;
  };

  static void Describe(TypeInfo<DB_Firebase>& type);
  static Ref<DB_Firebase> Instance();

  /// The file is only a record: every run starts from the asset's values.
  void SaveData() override;

  ClsData Data;
};

}  // namespace zelmar
