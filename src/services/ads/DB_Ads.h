#pragma once

#include "framework/database/SO_DB.h"

namespace zelmar {

/// The ad unit ids of the older ad layer.
class DB_Ads : public SO_DB {
 public:
  struct ClsData {
    static void Describe(TypeInfo<ClsData>& type);

    std::string AppOpen;
    std::string Banner_Small;
    std::string Banner_Large_Loading;
    std::string Banner_Large_LvlEnd;
    std::string Interstitial;
    std::string Interstitial_TutorialStart;
    std::string Interstitial_Splash;
    std::string InterstitialAdId_LvlBtnClick;
    std::string InterstitialAdId_BtnBattleClick;
    std::string InterstitialAdId_LvlSelectLoadingEnd;
    std::string Native_Campaign_Levels;
    std::string Native_SeaOffensive_Levels;
    std::string NativeOverlay_FakeLoading;
    std::string NativeOverlay_Loading;
    std::string NativeOverlay_LvlEnd;
    std::string Rewarded;
    std::string RewardedInterstitial;
  };

  static void Describe(TypeInfo<DB_Ads>& type);
  static Ref<DB_Ads> Instance();

  /// The file is only a record: every run starts from the asset's values.
  void SaveData() override;

  ClsData Data;
};

}  // namespace zelmar
