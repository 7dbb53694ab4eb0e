/*
 * Describes the remote values to the reflection system, finds their shared asset and writes their
 * record. The values themselves are filled elsewhere, by RemoteValues, which uses member pointers
 * and not the names listed here. A new remote value therefore needs a member, an entry in this
 * table and an entry in the table of RemoteValues.
 */
#include "services/config/DB_Firebase.h"

#include "engine/data/Assets.h"
#include "engine/data/RecordFile.h"

namespace zelmar {

// These are the members' names, which are not always the server's. RCAnalyticsPrefix is fetched as
// RCAnalyticsPrefix2025 and IsLvlResetAdOn as IsLvlResetAdOn_2025, so renaming a key on the server
// does not call for a change here. BasicBulletsCount, BasicMissilesCount and
// MultiBasicMissilesCount are listed although no remote key fills them.
void DB_Firebase::ClsData::Describe(TypeInfo<ClsData>& type) {
  type.Field("IsPreloadAds", &ClsData::IsPreloadAds)
      .Field("IsInhouseAdsOn", &ClsData::IsInhouseAdsOn)
      .Field("IsAdaptiveBnrAdOn", &ClsData::IsAdaptiveBnrAdOn)
      .Field("IsShowAppOpenAfterInterstitial", &ClsData::IsShowAppOpenAfterInterstitial)
      .Field("IsSuperMissileShowAdPopupOn", &ClsData::IsSuperMissileShowAdPopupOn)
      .Field("IsAutoShowGraphicSettingsAtStart", &ClsData::IsAutoShowGraphicSettingsAtStart)
      .Field("IsGraphicsSettingsOn", &ClsData::IsGraphicsSettingsOn)
      .Field("IsSplashInterstitialAdOn", &ClsData::IsSplashInterstitialAdOn)
      .Field("IsTutorialSceneOn", &ClsData::IsTutorialSceneOn)
      .Field("IsSelectJetForTutorial", &ClsData::IsSelectJetForTutorial)
      .Field("IsMustPassTutorial", &ClsData::IsMustPassTutorial)
      .Field("CanGotoGameplayFromTutorial", &ClsData::CanGotoGameplayFromTutorial)
      .Field("IsInternetWarningOn", &ClsData::IsInternetWarningOn)
      .Field("IsForceUpdateMsgOn", &ClsData::IsForceUpdateMsgOn)
      .Field("IsShowAllLevels", &ClsData::IsShowAllLevels)
      .Field("IsShowAllLevelEnemies", &ClsData::IsShowAllLevelEnemies)
      .Field("IsLvlEndNativeAdOnRight", &ClsData::IsLvlEndNativeAdOnRight)
      .Field("IsLvlResetAdOn", &ClsData::IsLvlResetAdOn)
      .Field("play_btn_ad", &ClsData::play_btn_ad)
      .Field("showReviewPanel", &ClsData::showReviewPanel)
      .Field("showCampaignLevelNative", &ClsData::showCampaignLevelNative)
      .Field("showSeaOffensiveLevelNative", &ClsData::showSeaOffensiveLevelNative)
      .Field("showSmallBannerInGamePlay", &ClsData::showSmallBannerInGamePlay)
      .Field("showAdsInTutorialMode", &ClsData::showAdsInTutorialMode)
      .Field("PauseAdCooldownTime", &ClsData::PauseAdCooldownTime)
      .Field("FullpageAdCooldownTime", &ClsData::FullpageAdCooldownTime)
      .Field("IncreasePlayerAttackDistanceBy", &ClsData::IncreasePlayerAttackDistanceBy)
      .Field("JetSpeedMultiplier", &ClsData::JetSpeedMultiplier)
      .Field("BundleVersionCode", &ClsData::BundleVersionCode)
      .Field("SuperMissilesCount", &ClsData::SuperMissilesCount)
      .Field("BasicBulletsCount", &ClsData::BasicBulletsCount)
      .Field("BasicMissilesCount", &ClsData::BasicMissilesCount)
      .Field("MultiBasicMissilesCount", &ClsData::MultiBasicMissilesCount)
      .Field("FlaresCount", &ClsData::FlaresCount)
      .Field("ShieldsCount", &ClsData::ShieldsCount)
      .Field("BannerAdPosition", &ClsData::BannerAdPosition)
      .Field("BannerRectAdPosition", &ClsData::BannerRectAdPosition)
      .Field("RCAnalyticsPrefix", &ClsData::RCAnalyticsPrefix)
      .Field("BuildVersionName", &ClsData::BuildVersionName)
      .Field("level2x", &ClsData::level2x)
      .Field("ShowAdAfterLvl1IsON", &ClsData::ShowAdAfterLvl1IsON)
      .Field("ShowAdAfterLvlGapOF", &ClsData::ShowAdAfterLvlGapOF);
}

// Only Data is exposed; its own members come from the nested table above.
void DB_Firebase::Describe(TypeInfo<DB_Firebase>& type) { type.Field("Data", &DB_Firebase::Data); }

// The asset is looked up by its type, so callers share what a fetch has written into it.
Ref<DB_Firebase> DB_Firebase::Instance() { return Assets::Singleton<DB_Firebase>(); }

// Writes the whole of Data under the asset's name, including values that a fetch has replaced.
void DB_Firebase::SaveData() { SaveRecord(Name(), Data); }

}  // namespace zelmar
