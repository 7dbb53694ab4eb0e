/*
 * Registers the ad unit ids by name, hands out the one asset that holds them, and writes them to a
 * record under the asset's name. The two `Describe` functions nest: the outer one names `Data`,
 * the inner one the ids within it. Nothing here reads the record back.
 */
#include "services/ads/DB_Ads.h"

#include "engine/data/Assets.h"
#include "engine/data/RecordFile.h"

namespace zelmar {

void DB_Ads::ClsData::Describe(TypeInfo<ClsData>& type) {
  // An id added to `ClsData` needs its own entry here too, or code that goes by this description
  // does not see it.
  type.Field("AppOpen", &ClsData::AppOpen)
      .Field("Banner_Small", &ClsData::Banner_Small)
      .Field("Banner_Large_Loading", &ClsData::Banner_Large_Loading)
      .Field("Banner_Large_LvlEnd", &ClsData::Banner_Large_LvlEnd)
      .Field("Interstitial", &ClsData::Interstitial)
      .Field("Interstitial_TutorialStart", &ClsData::Interstitial_TutorialStart)
      .Field("Interstitial_Splash", &ClsData::Interstitial_Splash)
      .Field("InterstitialAdId_LvlBtnClick", &ClsData::InterstitialAdId_LvlBtnClick)
      .Field("InterstitialAdId_BtnBattleClick", &ClsData::InterstitialAdId_BtnBattleClick)
      .Field("InterstitialAdId_LvlSelectLoadingEnd", &ClsData::InterstitialAdId_LvlSelectLoadingEnd)
      .Field("Native_Campaign_Levels", &ClsData::Native_Campaign_Levels)
      .Field("Native_SeaOffensive_Levels", &ClsData::Native_SeaOffensive_Levels)
      .Field("NativeOverlay_FakeLoading", &ClsData::NativeOverlay_FakeLoading)
      .Field("NativeOverlay_Loading", &ClsData::NativeOverlay_Loading)
      .Field("NativeOverlay_LvlEnd", &ClsData::NativeOverlay_LvlEnd)
      .Field("Rewarded", &ClsData::Rewarded)
      .Field("RewardedInterstitial", &ClsData::RewardedInterstitial);
}

void DB_Ads::Describe(TypeInfo<DB_Ads>& type) { type.Field("Data", &DB_Ads::Data); }

Ref<DB_Ads> DB_Ads::Instance() { return Assets::Singleton<DB_Ads>(); }

void DB_Ads::SaveData() { SaveRecord(Name(), Data); }

}  // namespace zelmar
