/*
 * Translates between the remote configuration service and the game's own data. Defaults lists what
 * the service should answer before anything is fetched, and ReadFrom copies the service's answers
 * into the game's values, the ad placements and the in-house ad indexes. Both walk the same
 * tables, so a key added to a table is registered and read alike. Defaults takes some values from
 * the live assets, so it belongs before the first ReadFrom; later it would register fetched values
 * as defaults.
 */
#include "services/config/RemoteValues.h"

#include <limits>
#include <variant>

#include "framework/prefs/PrefKeys.h"
#include "framework/run/Constants.h"
#include "platform/services/RemoteConfigService.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/ads/SO_Ads.h"
#include "services/config/DB_Firebase.h"
#include "services/config/FirebaseKeys.h"

namespace zelmar {
namespace {

using Data = DB_Firebase::ClsData;
using Indexes = DB_InHouseAds::ClsAdIndexes;

struct GameKey {
  const char* name;
  // The member's type also chooses how the value is read: a bool member leads to GetBool, a
  // std::string member to GetText.
  std::variant<bool Data::*, int Data::*, std::int64_t Data::*, float Data::*, std::string Data::*> field;
  /// Null stands for the asset's value.
  Json fallback;
};

// Built on the first call and then shared by Defaults and ReadFrom. The order is that of
// registration. An entry without a third value has a null fallback; false and 0 are real fallbacks
// and are registered as they stand.
const std::vector<GameKey>& GameKeys() {
  static const std::vector<GameKey> keys = {
      {FirebaseKeys::IsSuperMissileShowAdPopupOn, &Data::IsSuperMissileShowAdPopupOn, true},
      {FirebaseKeys::IsAutoShowGraphicSettingsAtStart, &Data::IsAutoShowGraphicSettingsAtStart, true},
      {FirebaseKeys::IsGraphicsSettingsOn, &Data::IsGraphicsSettingsOn, true},
      {FirebaseKeys::RCAnalyticsPrefix2025, &Data::RCAnalyticsPrefix, ""},
      {FirebaseKeys::IsPreloadAds, &Data::IsPreloadAds, true},
      {FirebaseKeys::IsSplashInterstitialAdOn, &Data::IsSplashInterstitialAdOn, true},
      {FirebaseKeys::IsAdaptiveBnrAdOn, &Data::IsAdaptiveBnrAdOn, true},
      {FirebaseKeys::IsShowAppOpenAfterInterstitial, &Data::IsShowAppOpenAfterInterstitial, false},
      {FirebaseKeys::IsTutorialSceneOn, &Data::IsTutorialSceneOn, true},
      {FirebaseKeys::IsSelectJetForTutorial, &Data::IsSelectJetForTutorial, true},
      {FirebaseKeys::IsMustPassTutorial, &Data::IsMustPassTutorial, true},
      {FirebaseKeys::CanGotoGameplayFromTutorial, &Data::CanGotoGameplayFromTutorial, false},
      {FirebaseKeys::PauseAdCooldownTime, &Data::PauseAdCooldownTime},
      {FirebaseKeys::FullpageAdCooldownTime, &Data::FullpageAdCooldownTime},
      {FirebaseKeys::BuildVersionName, &Data::BuildVersionName, "3.5.4"},
      {FirebaseKeys::BundleVersionCode, &Data::BundleVersionCode, 354},
      {FirebaseKeys::SuperMissilesCount, &Data::SuperMissilesCount},
      {FirebaseKeys::FlaresCount, &Data::FlaresCount},
      {FirebaseKeys::ShieldsCount, &Data::ShieldsCount},
      {FirebaseKeys::BannerAdPosition, &Data::BannerAdPosition},
      {FirebaseKeys::BannerRectAdPosition, &Data::BannerRectAdPosition},
      {FirebaseKeys::IsInternetWarningOn, &Data::IsInternetWarningOn, false},
      {FirebaseKeys::IsForceUpdateMsgOn, &Data::IsForceUpdateMsgOn, false},
      {FirebaseKeys::IsShowAllLevels, &Data::IsShowAllLevels, true},
      {FirebaseKeys::IsShowAllLevelEnemies, &Data::IsShowAllLevelEnemies, false},
      {FirebaseKeys::IsLvlResetAdOn_2025, &Data::IsLvlResetAdOn, true},
      {FirebaseKeys::IncreasePlayerAttackDistanceBy, &Data::IncreasePlayerAttackDistanceBy},
      {FirebaseKeys::play_btn_ad, &Data::play_btn_ad, false},
      {FirebaseKeys::level2x, &Data::level2x, ""},
      {FirebaseKeys::showReviewPanel, &Data::showReviewPanel, false},
      {FirebaseKeys::showCampaignLevelNative, &Data::showCampaignLevelNative, false},
      {FirebaseKeys::showSeaOffensiveLevelNative, &Data::showSeaOffensiveLevelNative, false},
      {FirebaseKeys::showSmallBannerInGamePlay, &Data::showSmallBannerInGamePlay, false},
      {FirebaseKeys::showAdsInTutorialMode, &Data::showAdsInTutorialMode, false},
      {FirebaseKeys::ShowAdAfterLvl1IsON, &Data::ShowAdAfterLvl1IsON, true},
      {FirebaseKeys::ShowAdAfterLvlGapOF, &Data::ShowAdAfterLvlGapOF, 0},
      {FirebaseKeys::IsInhouseAdsOn, &Data::IsInhouseAdsOn, true},
  };
  return keys;
}

/// Registered as false here, but read only by the older layer.
constexpr const char* kOlderLayerKeys[] = {
    FirebaseKeys::show_level_selection_ad, FirebaseKeys::prefetch_large_banner,
    FirebaseKeys::prefetch_rewarded_ad, FirebaseKeys::showLargeBanner, FirebaseKeys::fakeLoading};

// Ties a key to the index it fills, so that both directions use the same four pairs.
constexpr std::pair<std::string_view, int Indexes::*> kInHouseKeys[] = {
    {InhouseAdKeys::MainMenu, &Indexes::MainMenu},
    {InhouseAdKeys::QuitPnl, &Indexes::QuitPnl},
    {InhouseAdKeys::LvlPass, &Indexes::LvlPass},
    {InhouseAdKeys::LvlFail, &Indexes::LvlFail},
};

// A placement named Foo and the suffix Bar give Foo_Bar. The name is part of the key, so renaming
// the asset makes it look for other remote values.
std::string KeyOf(const SO_Ad& ad, std::string_view suffix) { return ad.Name() + '_' + std::string(suffix); }

template <class T>
void Read(const RemoteConfigService& service, std::string_view key, T& field) {
  // Must come first, because bool also satisfies std::integral and would otherwise be read as a
  // whole number.
  if constexpr (std::same_as<T, bool>) {
    field = service.GetBool(key);
  } else if constexpr (std::integral<T>) {
    field = static_cast<T>(service.GetInteger(key));
  } else if constexpr (std::floating_point<T>) {
    field = static_cast<T>(service.GetReal(key));
  } else {
    field = service.GetText(key);
  }
}

void AddDefaults(const SO_Ad& ad, Json::Object& defaults) {
  defaults.emplace_back(KeyOf(ad, PrefKeys::AdId), ad._data.AdUnitId);
  defaults.emplace_back(KeyOf(ad, PrefKeys::IsOn), ad._data.IsOn);
  defaults.emplace_back(KeyOf(ad, PrefKeys::IsPreload), ad._data.IsPreload);
  // Full-page ads have no such key; ReadAd makes the same exception, and the two must stay in
  // step.
  if (!ad._properties.IsFullPageAd)
    defaults.emplace_back(KeyOf(ad, PrefKeys::IsImmortal), ad._data.IsImmortal);
  defaults.emplace_back(KeyOf(ad, PrefKeys::CooldownTime), ad._data.CooldownTime);
}

void ReadAd(const RemoteConfigService& service, SO_Ad& ad, bool preloadAds) {
  Read(service, KeyOf(ad, PrefKeys::AdId), ad._data.AdUnitId);
  // The remote switch can only turn a placement off: with the property off, a remote true still
  // gives false. The test uses the property and not the last result, so a later fetch can turn the
  // placement on again.
  ad._data.IsOn = ad._properties.IsOn && service.GetBool(KeyOf(ad, PrefKeys::IsOn));
  // One switch serves all placements; their own preload keys are never read.
  ad._data.IsPreload = preloadAds;
  if (!ad._properties.IsFullPageAd) Read(service, KeyOf(ad, PrefKeys::IsImmortal), ad._data.IsImmortal);
  Read(service, KeyOf(ad, PrefKeys::CooldownTime), ad._data.CooldownTime);
}

int Truncated(double number) {
  using Limits = std::numeric_limits<int>;
  // Converting a double that int cannot hold is undefined behaviour, so the number is limited
  // first: 3,000,000,000 becomes 2,147,483,647. The cast then drops the fraction towards zero, so
  // 2.9 gives 2.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace

Json::Object RemoteValues::Defaults() const {
  Json::Object defaults;
  for (const GameKey& key : GameKeys()) {
    // Reads the field as it is at this moment, whichever type the variant holds.
    const Json present = std::visit([this](auto field) { return Json(game.Data.*field); }, key.field);
    // SuperMissilesCount has no fallback, so an asset that holds 3 registers 3; BundleVersionCode
    // registers 354 whatever the asset holds.
    defaults.emplace_back(key.name, key.fallback.IsNull() ? present : key.fallback);
  }
  for (const char* key : kOlderLayerKeys) defaults.emplace_back(key, false);
  for (const Ref<SO_Ad>& ad : ads.AllAds) AddDefaults(*ad, defaults);
  for (const auto& [key, index] : kInHouseKeys) defaults.emplace_back(key, 0);
  return defaults;
}

// Being const covers only this object: the call overwrites the data that game, ads and inHouseAds
// refer to. It may run again after another fetch.
void RemoteValues::ReadFrom(const RemoteConfigService& service) const {
  Data& data = game.Data;
  for (const GameKey& key : GameKeys())
    std::visit([&](auto field) { Read(service, key.name, data.*field); }, key.field);
  // Has to follow the loop, which would otherwise write the server's value back. A jet selection
  // that reads true ends as false when the tutorial scene is off.
  if (!data.IsTutorialSceneOn) data.IsSelectJetForTutorial = false;

  // Comes after the game's keys because the placements take the IsPreloadAds just read, not the
  // one from an earlier fetch.
  for (const Ref<SO_Ad>& ad : ads.AllAds) ReadAd(service, *ad, data.IsPreloadAds);

  // The defaults are whole numbers, but the value is read as a real one and cut to an int, so a
  // fraction or a huge number on the server still gives a valid int.
  for (const auto& [key, index] : kInHouseKeys) inHouseAds.AdIndexes.*index = Truncated(service.GetReal(key));
  // Runs last, once the four indexes hold their new values.
  inHouseAds.SetupAdUrls();
}

}  // namespace zelmar
