/*
 * Pulls the older remote values from the service and spreads them to the preferences, the run-wide
 * ad unit ids, and this component's own fields and record. StartRemoteConfig registers for live
 * updates, hands over defaults and then fetches; a good fetch is activated, and both the first
 * activation and the later live ones end in ReadValues. The tables at the top decide which key
 * goes where, so a key's row must be in each table whose destination it needs. The static flag
 * getters read only the preferences, so they can answer before a fetch has finished or when it
 * fails.
 */
#include "services/legacy/RemoteConfigManager.h"

#include <fmt/format.h>

#include "engine/reflection/TypeInfo.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "services/OnlineServices.h"
#include "services/analytics/Analytics.h"
#include "services/config/FirebaseKeys.h"
#include "services/legacy/AdsEngineManager.h"

namespace zelmar {
namespace {

using Values = RemoteConfigManager::ClsRemoteConfigValues;

// Only the presence of this key matters: ReadValues writes it and StartRemoteConfig tests for it,
// so finding it means that some earlier activation has already filled the mirrors.
constexpr char kRemoteValuesKey[] = "remote_values";
constexpr char kLevel2xKey[] = "level2x";
// Marks a mirror that a first run leaves unstored; it lies outside 0 and 1, so it can't be
// mistaken for a flag. The row for prefetch_rewarded_ad uses it, so with nothing stored
// IsPreFetchRewardedAd() answers with StoredFlag's fallback, true.
constexpr int kNotOnFirstRun = -1;

/// A remote yes-or-no value and its mirror in the preferences, stored as 0 or 1.
struct Mirror {
  // Both the remote key and the preference key, so renaming it also cuts the getters off from the
  // value already stored.
  const char* key;
  // Given to the service as its default. It is independent of the first-run value, and the two may
  // disagree.
  bool remoteDefault;
  /// What a first run stores before any fetch.
  int firstRun;
};

// For example, showReviewPanel has the service default false but the first-run value 1, so after a
// first start ShowReviewPanel() answers true until an activation writes the service's own value.
// Keys with no row in kRecordFlags, such as IsShowAllLevels, reach the preferences but not the
// record.
constexpr Mirror kMirrors[] = {
    {"IsMustPassTutorial", true, 1},
    {"IsSelectJetForTutorial", true, 1},
    {FirebaseKeys::IsShow_LrgBnrAd_Loading, true, 1},
    {FirebaseKeys::IsShow_LrgBnrAd_LvlEnd, true, 1},
    {FirebaseKeys::IsImmortal_LrgBnrAd_Loading, true, 1},
    {"IsShowAllLevels", true, 1},
    {"IsShowAllLevelEnemies", false, 0},
    {"show_level_selection_ad", false, 0},
    {"prefetch_large_banner", false, 1},
    {"prefetch_rewarded_ad", false, kNotOnFirstRun},
    {"play_btn_ad", false, 1},
    {"showReviewPanel", false, 1},
    {"showLargeBanner", false, 1},
    {"fakeLoading", false, 1},
    {"showCampaignLevelNative", false, 1},
    {"showSeaOffensiveLevelNative", false, 1},
    {"showSmallBannerInGamePlay", false, 1},
    {"showAdsInTutorialMode", false, 1},
};

// Ties a key to a member of the record, so that one table serves both the reading in ReadValues
// and the names in Describe.
struct RecordFlag {
  const char* key;
  bool Values::*field;
};

// Each key here also has a row in kMirrors, which is where its service default comes from; a flag
// added only here would be read without one.
constexpr RecordFlag kRecordFlags[] = {
    {"IsMustPassTutorial", &Values::IsMustPassTutorial},
    {"IsSelectJetForTutorial", &Values::IsSelectJetForTutorial},
    {"prefetch_large_banner", &Values::prefetch_large_banner},
    {"prefetch_rewarded_ad", &Values::prefetch_rewarded_ad},
    {"show_level_selection_ad", &Values::show_level_selection_ad},
    {"showLargeBanner", &Values::showLargeBanner},
    {"fakeLoading", &Values::fakeLoading},
    {"play_btn_ad", &Values::play_btn_ad},
    {"showReviewPanel", &Values::showReviewPanel},
    {"showCampaignLevelNative", &Values::showCampaignLevelNative},
    {"showSeaOffensiveLevelNative", &Values::showSeaOffensiveLevelNative},
    {"showSmallBannerInGamePlay", &Values::showSmallBannerInGamePlay},
    {"showAdsInTutorialMode", &Values::showAdsInTutorialMode},
};

struct RecordText {
  const char* key;
  std::string Values::*field;
};

// Of these, only level2x is given a service default and a preference mirror.
// InterstitialAdId_TutorialStart has no row in kUnitIds, so its value is found in the record
// alone.
constexpr RecordText kRecordTexts[] = {
    {kLevel2xKey, &Values::level2x},
    {AdKeys::InterstitialAdId_TutorialStart, &Values::InterstitialAdId_TutorialStart},
    {AdKeys::interstitial, &Values::interstitial},
    {AdKeys::splashinterstitial, &Values::splashinterstitial},
    {AdKeys::largebanner, &Values::largebanner},
    {AdKeys::largeBanner_loading, &Values::largeBanner_loading},
    {AdKeys::smallBanner, &Values::smallBanner},
    {AdKeys::rewarded, &Values::rewarded},
    {AdKeys::appOpen, &Values::appOpen},
    {AdKeys::native_campaign_levels, &Values::native_campaign_levels},
    {AdKeys::native_seaOffensive_levels, &Values::native_seaOffensive_levels},
};

struct UnitId {
  const char* key;
  RunWide<std::string>* id;
};

// The targets are statics, not members of one component, so ReadValues changes them for the whole
// run. They are filled by an activation, not by the fetch or the defaults, so code that needs an
// id has to wait for that.
const UnitId kUnitIds[] = {
    {AdKeys::interstitial, &RemoteConfigManager::interstitial},
    {AdKeys::splashinterstitial, &RemoteConfigManager::splashInterstitial},
    {AdKeys::largebanner, &RemoteConfigManager::largeBanner},
    {AdKeys::largeBanner_loading, &RemoteConfigManager::largeBanner_loading},
    {AdKeys::smallBanner, &RemoteConfigManager::smallBanner},
    {AdKeys::rewarded, &RemoteConfigManager::rewarded},
    {AdKeys::appOpen, &RemoteConfigManager::appOpen},
    {AdKeys::native_campaign_levels, &RemoteConfigManager::native_campaign_levels},
    {AdKeys::native_seaOffensive_levels, &RemoteConfigManager::native_seaOffensive_levels},
};

RemoteConfigService& Service() { return OnlineServices().RemoteConfig(); }

void Debug(std::string_view line) { StaticMethods::DebugLog(line, Colors::Grey); }

const char* Words(bool flag) { return flag ? "True" : "False"; }

// With nothing stored the answer is the fallback, which is true unless the caller passes 0; any
// stored number other than 0 counts as true.
bool StoredFlag(const char* key, int fallback = 1) { return Prefs::Store().GetInt(key, fallback) != 0; }

}  // namespace

// Walks the same tables as ReadValues, so a new row is both exposed and filled without an edit
// here.
void RemoteConfigManager::ClsRemoteConfigValues::Describe(TypeInfo<ClsRemoteConfigValues>& type) {
  for (const RecordFlag& flag : kRecordFlags) type.Field(flag.key, flag.field);
  for (const RecordText& text : kRecordTexts) type.Field(text.key, text.field);
}

// IsInitialized is exposed through HasActivated, which flattens the optional: "no outcome yet" and
// "fetch failed" both show as false here, while the C++ getter tells them apart.
void RemoteConfigManager::Describe(TypeInfo<RemoteConfigManager>& type) {
  type.Field("showLargeBanner", &RemoteConfigManager::showLargeBanner)
      .Field("reviewPanel", &RemoteConfigManager::reviewPanel)
      .Field("playBtnAd", &RemoteConfigManager::playBtnAd)
      .Field("show_level_selection_ad", &RemoteConfigManager::show_level_selection_ad)
      .Field("prefetch_large_banner", &RemoteConfigManager::prefetch_large_banner)
      .Field("levels", &RemoteConfigManager::levels)
      .Field("_interstitial", &RemoteConfigManager::_interstitial)
      .Field("_splashInterstitial", &RemoteConfigManager::_splashInterstitial)
      .Field("_largeBanner", &RemoteConfigManager::_largeBanner)
      .Field("_largeBanner_loading", &RemoteConfigManager::_largeBanner_loading)
      .Field("_smallBanner", &RemoteConfigManager::_smallBanner)
      .Field("_rewarded", &RemoteConfigManager::_rewarded)
      .Field("_appOpen", &RemoteConfigManager::_appOpen)
      .Field("_soEvent", &RemoteConfigManager::_soEvent)
      .ReadOnly("Values", &RemoteConfigManager::Values)
      .ReadOnly("IsInitialized", &RemoteConfigManager::HasActivated)
      .Operation("StartRemoteConfig", &RemoteConfigManager::StartRemoteConfig)
      .Operation("LevelSelectionAd", &RemoteConfigManager::LevelSelectionAd)
      .Operation("ShowLargeBanner", &RemoteConfigManager::ShowLargeBanner)
      .Operation("ShowSmallBannerOnGamePlay", &RemoteConfigManager::ShowSmallBannerOnGamePlay)
      .Operation("ShowReviewPanel", &RemoteConfigManager::ShowReviewPanel)
      .Operation("PlayBtnAd", &RemoteConfigManager::PlayBtnAd)
      .Operation("ShowCampaignNativeAd", &RemoteConfigManager::ShowCampaignNativeAd)
      .Operation("ShowAdsInTutorialMode", &RemoteConfigManager::ShowAdsInTutorialMode)
      .Operation("ShowSeaOffensiveNativeAd", &RemoteConfigManager::ShowSeaOffensiveNativeAd)
      .Operation("IsPreFetchLargeBanner", &RemoteConfigManager::IsPreFetchLargeBanner)
      .Operation("IsPreFetchRewardedAd", &RemoteConfigManager::IsPreFetchRewardedAd)
      .Operation("levelsFor2x", &RemoteConfigManager::levelsFor2x)
      .Operation("IsShow_LrgBnrAd_LvlEnd", &RemoteConfigManager::IsShow_LrgBnrAd_LvlEnd)
      .Operation("IsShow_LrgBnrAd_Loading", &RemoteConfigManager::IsShow_LrgBnrAd_Loading)
      .Operation("IsImmortal_LrgBnrAd_Loading", &RemoteConfigManager::IsImmortal_LrgBnrAd_Loading)
      .Operation("ReportLevelFailed", &RemoteConfigManager::ReportLevelFailed)
      .Operation("ReportLevelComplete", &RemoteConfigManager::ReportLevelComplete);
}

void RemoteConfigManager::OnCreate() { Instance = this; }

// The name is what pairs this call with the Listen in StartRemoteConfig, so it has to be the same
// at both moments.
void RemoteConfigManager::OnDestroy() { Service().StopListening(Name()); }

// Works as a chain: the completion of SetDefaults starts the fetch, and the fetch reports to
// OnFetched. Callers learn the outcome from _soEvent or IsInitialized(), not from this method's
// return.
void RemoteConfigManager::StartRemoteConfig() {
  if (Is::DebugBuild()) LogInfo("------------------------------StartRemoteConfig()");
  Debug("StartRemoteConfig()");
  // Registered ahead of the fetch, so OnLiveUpdate must not count on OnActivated having run before
  // it.
  Service().Listen(Name(), OnMainThread<std::vector<std::string>, ServiceError>(
                               {this, &RemoteConfigManager::OnLiveUpdate}));

  Json::Object defaults;
  for (const Mirror& mirror : kMirrors) defaults.emplace_back(mirror.key, mirror.remoteDefault);
  defaults.emplace_back(kLevel2xKey, "");

  // Until a fetch has been activated once, every start begins from the first-run values.
  if (!Prefs::Store().Has(kRemoteValuesKey)) {
    // A failed fetch does not write kRemoteValuesKey, so the next start comes through here again
    // and overwrites these preferences once more.
    for (const Mirror& mirror : kMirrors) {
      if (mirror.firstRun != kNotOnFirstRun) Prefs::SetInt(mirror.key, mirror.firstRun);
    }
    Prefs::SetString(kLevel2xKey, "");
  }

  Debug("StartRemoteConfig(). Before Calling SetDefaultsAsync");
  Service().SetDefaults(
      defaults,
      OnMainThread<>({this, [this] {
                        Debug("FetchDataAsync()");
                        // Started from the completion of SetDefaults so that the defaults are in
                        // place before any fetched value is activated.
                        Service().Fetch(OnMainThread<FetchStatus>({this, &RemoteConfigManager::OnFetched}));
                        Debug("FetchDataAsync().fetchTask before return");
                      }}));
  Debug("StartRemoteConfig(). After Calling SetDefaultsAsync");
}

// Success goes on to activation and leaves _isInitialized alone until OnActivated; any other
// status records false and raises the failure event.
void RemoteConfigManager::OnFetched(FetchStatus status) {
  // Pending is the one status that counts as not completed: it logs False three times, gets its
  // own warning, and still ends as a failed start.
  const bool completed = status != FetchStatus::Pending;
  Debug(fmt::format("FetchComplete().fetchTask.IsCompleted:  {}", Words(completed)));
  Debug(fmt::format("FetchComplete().fetchTask.IsFaulted:  {}", Words(status == FetchStatus::Failure)));
  Debug(fmt::format("FetchComplete().fetchTask.IsCompletedSuccessfully:  {}",
                    Words(status == FetchStatus::Success)));
  if (status == FetchStatus::Success)
    return Service().Activate(OnMainThread<>({this, &RemoteConfigManager::OnActivated}));

  if (completed) {
    LogWarning("FetchComplete was unsuccessful\nLastFetchStatus: {}", EnumName(status));
  } else {
    LogWarning("Retrieval hasn't finished.");
  }
  _isInitialized = false;
  if (_soEvent) _soEvent->Failed();
}

void RemoteConfigManager::OnActivated() {
  LogInfo("Remote data loaded and ready for use. Last fetch time {}.",
          DateTime::FromTicks(Service().LastFetchTime()).Text());
  // Has to come first: it fills the unit ids and mirrors, which the ads manager and the listeners
  // of _soEvent may read as soon as they are called.
  ReadValues(false);
  LogInfo("Fetch Compelete Main");
  // Set before the two calls below, so code reached from either of them already sees
  // IsInitialized() as true.
  _isInitialized = true;
  if (AdsEngineManager::Instance) AdsEngineManager::Instance->StartAdsManager();
  if (_soEvent) _soEvent->Passed();
}

// The changed keys are only logged; after the activation every value is read again. This route
// does not touch _isInitialized, start the ads manager or raise _soEvent, which belong to the
// start alone.
void RemoteConfigManager::OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error) {
  if (error) return LogError("Error occurred while listening: {}", *error);
  LogInfo("Updated keys: {}", fmt::join(keys, ", "));
  Service().Activate(OnMainThread<>({this, [this] {
                                       ReadValues(true);
                                       LogInfo("Fetch Compelete");
                                     }}));
}

// The order matters: the mirrors are written before the fields are read back from them, and the
// run-wide ids are set before their designer copies are taken.
void RemoteConfigManager::ReadValues(bool isLiveUpdate) {
  Prefs::SetInt(kRemoteValuesKey, 1);
  for (const Mirror& mirror : kMirrors) Prefs::SetBool(mirror.key, Service().GetBool(mirror.key));
  Prefs::SetString(kLevel2xKey, Service().GetText(kLevel2xKey));

  // Reads back keys that the loop above has just written, so the fields show the same numbers the
  // static getters will work from.
  const auto stored = [](const char* key, int fallback) { return Prefs::GetInt(key, fallback); };
  playBtnAd = stored("play_btn_ad", 1);
  levels = Prefs::Store().GetString(kLevel2xKey, "");
  reviewPanel = stored("showReviewPanel", 0);
  showLargeBanner = stored("showLargeBanner", 0);
  // Only the field is held back on a live update. The mirror and the record do change, so
  // LevelSelectionAd() can turn true while this field still shows 0.
  if (!isLiveUpdate) show_level_selection_ad = stored("show_level_selection_ad", 0);
  // Whatever text the service returns is stored, an empty one included, so a reader should be
  // ready for an empty id.
  for (const UnitId& unit : kUnitIds) *unit.id = Service().GetText(unit.key);
  prefetch_large_banner = stored("prefetch_large_banner", 1);
  _interstitial = interstitial;
  _splashInterstitial = splashInterstitial;
  _largeBanner = largeBanner;
  _largeBanner_loading = largeBanner_loading;
  _smallBanner = smallBanner;
  _rewarded = rewarded;
  _appOpen = appOpen;

  // The record is filled straight from the service rather than from the mirrors, and on live
  // updates as well.
  for (const RecordFlag& flag : kRecordFlags) _remoteConfigValues.*flag.field = Service().GetBool(flag.key);
  for (const RecordText& text : kRecordTexts) _remoteConfigValues.*text.field = Service().GetText(text.key);
}

bool RemoteConfigManager::LevelSelectionAd() { return StoredFlag("show_level_selection_ad"); }
bool RemoteConfigManager::ShowLargeBanner() { return StoredFlag("showLargeBanner"); }
bool RemoteConfigManager::ShowSmallBannerOnGamePlay() { return StoredFlag("showSmallBannerInGamePlay"); }
bool RemoteConfigManager::ShowReviewPanel() { return StoredFlag("showReviewPanel"); }
bool RemoteConfigManager::PlayBtnAd() { return StoredFlag("play_btn_ad"); }
bool RemoteConfigManager::ShowCampaignNativeAd() { return StoredFlag("showCampaignLevelNative"); }
bool RemoteConfigManager::ShowAdsInTutorialMode() { return StoredFlag("showAdsInTutorialMode"); }
bool RemoteConfigManager::ShowSeaOffensiveNativeAd() { return StoredFlag("showSeaOffensiveLevelNative"); }
bool RemoteConfigManager::IsPreFetchLargeBanner() { return StoredFlag("prefetch_large_banner"); }
bool RemoteConfigManager::IsPreFetchRewardedAd() { return StoredFlag("prefetch_rewarded_ad"); }
std::string RemoteConfigManager::levelsFor2x() { return Prefs::Store().GetString(kLevel2xKey, ""); }
// Unlike the StoredFlag getters, this one and the next two answer false for an absent key. A first
// run stores 1 for all three, so the difference shows only when they are asked before
// StartRemoteConfig.
bool RemoteConfigManager::IsShow_LrgBnrAd_LvlEnd() {
  return Prefs::GetBool(FirebaseKeys::IsShow_LrgBnrAd_LvlEnd);
}
bool RemoteConfigManager::IsShow_LrgBnrAd_Loading() {
  return Prefs::GetBool(FirebaseKeys::IsShow_LrgBnrAd_Loading);
}
bool RemoteConfigManager::IsImmortal_LrgBnrAd_Loading() {
  return Prefs::GetBool(FirebaseKeys::IsImmortal_LrgBnrAd_Loading);
}

// The level number becomes part of the event name: level 12 is logged as Lvl_Failed_12, a separate
// event from level 13's.
void RemoteConfigManager::ReportLevelFailed(int levelNumber) {
  Analytics::LogEvent(fmt::format("Lvl_Failed_{}", levelNumber));
}

void RemoteConfigManager::ReportLevelComplete(int levelNumber) {
  Analytics::LogEvent(fmt::format("Lvl_Passed_{}", levelNumber));
}

}  // namespace zelmar
