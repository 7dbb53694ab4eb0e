/*
 * Spells the keys under which RemoteValues registers defaults and reads values back. A key is tied
 * to its field only in the table there, so the two names may differ, and a changed spelling here
 * asks the service for another value without any error from the compiler. Placement keys are not
 * listed, since they are put together from the placement's name.
 */
#pragma once

/// The names of the remote values. Each constant is its own name, as the server spells it.
namespace zelmar::FirebaseKeys {

// Registered, in this order, ahead of each placement's own keys
inline constexpr char IsSuperMissileShowAdPopupOn[] = "IsSuperMissileShowAdPopupOn";
inline constexpr char IsAutoShowGraphicSettingsAtStart[] = "IsAutoShowGraphicSettingsAtStart";
inline constexpr char IsGraphicsSettingsOn[] = "IsGraphicsSettingsOn";
// Fills the field RCAnalyticsPrefix, whose name lacks the year.
inline constexpr char RCAnalyticsPrefix2025[] = "RCAnalyticsPrefix2025";
// Decides preloading for the ad placements as a whole, not only for the game's own field.
inline constexpr char IsPreloadAds[] = "IsPreloadAds";
inline constexpr char IsSplashInterstitialAdOn[] = "IsSplashInterstitialAdOn";
inline constexpr char IsAdaptiveBnrAdOn[] = "IsAdaptiveBnrAdOn";
inline constexpr char IsShowAppOpenAfterInterstitial[] = "IsShowAppOpenAfterInterstitial";
// When this reads false, IsSelectJetForTutorial is turned off too, whatever the server says for
// it.
inline constexpr char IsTutorialSceneOn[] = "IsTutorialSceneOn";
inline constexpr char IsSelectJetForTutorial[] = "IsSelectJetForTutorial";
inline constexpr char IsMustPassTutorial[] = "IsMustPassTutorial";
inline constexpr char CanGotoGameplayFromTutorial[] = "CanGotoGameplayFromTutorial";
// Has no fixed default: the asset's present value is registered, as it is for the next key.
inline constexpr char PauseAdCooldownTime[] = "PauseAdCooldownTime";
inline constexpr char FullpageAdCooldownTime[] = "FullpageAdCooldownTime";
inline constexpr char BuildVersionName[] = "BuildVersionName";
inline constexpr char BundleVersionCode[] = "BundleVersionCode";
// Together with the two keys below, the only ammunition and defence counts that can be set
// remotely; those for basic bullets and missiles have no key.
inline constexpr char SuperMissilesCount[] = "SuperMissilesCount";
inline constexpr char FlaresCount[] = "FlaresCount";
inline constexpr char ShieldsCount[] = "ShieldsCount";
inline constexpr char BannerAdPosition[] = "BannerAdPosition";
inline constexpr char BannerRectAdPosition[] = "BannerRectAdPosition";
inline constexpr char IsInternetWarningOn[] = "IsInternetWarningOn";
inline constexpr char IsForceUpdateMsgOn[] = "IsForceUpdateMsgOn";
inline constexpr char IsShowAllLevels[] = "IsShowAllLevels";
inline constexpr char IsShowAllLevelEnemies[] = "IsShowAllLevelEnemies";
// Fills the field IsLvlResetAdOn, again without the year.
inline constexpr char IsLvlResetAdOn_2025[] = "IsLvlResetAdOn_2025";
inline constexpr char IncreasePlayerAttackDistanceBy[] = "IncreasePlayerAttackDistanceBy";
// This key and the next two have no field in DB_Firebase. They are registered as false after the
// game's keys, and RemoteValues does not read them back.
inline constexpr char show_level_selection_ad[] = "show_level_selection_ad";
inline constexpr char prefetch_large_banner[] = "prefetch_large_banner";
inline constexpr char prefetch_rewarded_ad[] = "prefetch_rewarded_ad";
inline constexpr char play_btn_ad[] = "play_btn_ad";
// Read as a text, unlike the switches around it.
inline constexpr char level2x[] = "level2x";
inline constexpr char showReviewPanel[] = "showReviewPanel";
// Also registered as false without a field, as is fakeLoading below.
inline constexpr char showLargeBanner[] = "showLargeBanner";
inline constexpr char fakeLoading[] = "fakeLoading";
inline constexpr char showCampaignLevelNative[] = "showCampaignLevelNative";
inline constexpr char showSeaOffensiveLevelNative[] = "showSeaOffensiveLevelNative";
inline constexpr char showSmallBannerInGamePlay[] = "showSmallBannerInGamePlay";
inline constexpr char showAdsInTutorialMode[] = "showAdsInTutorialMode";
inline constexpr char ShowAdAfterLvl1IsON[] = "ShowAdAfterLvl1IsON";
// A whole number, registered as 0, beside the switch above.
inline constexpr char ShowAdAfterLvlGapOF[] = "ShowAdAfterLvlGapOF";

// The in-house promotion switch, registered last
inline constexpr char IsInhouseAdsOn[] = "IsInhouseAdsOn";

// Kept by the older layer alone
inline constexpr char IsShow_LrgBnrAd_Loading[] = "IsShow_LrgBnrAd_Loading";
// RemoteValues neither registers nor reads this group.
inline constexpr char IsShow_LrgBnrAd_LvlEnd[] = "IsShow_LrgBnrAd_LvlEnd";
inline constexpr char IsImmortal_LrgBnrAd_Loading[] = "IsImmortal_LrgBnrAd_Loading";
inline constexpr char IsImmortal_LrgBnrAd_LvlEnd[] = "IsImmortal_LrgBnrAd_LvlEnd";

}  // namespace zelmar::FirebaseKeys
