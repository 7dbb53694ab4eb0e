/*
 * Runs the older services' components in a headless engine and checks what they leave in Prefs, in
 * their own members and in the profile's files. Scenes are Lua text, a component is started by a
 * scene handler or a direct call, and some frames are then run because the services answer during
 * later frames. Device facts, link trouble and the published remote values are set from outside
 * and must be in place before the step that reads them. A restart keeps the profile, so what one
 * start stored is what the next one finds.
 */
#include "framework/prefs/Prefs.h"
#include "platform/services/GamesService.h"
#include "services/legacy/FireBaseInitializationProcess.h"
#include "services/legacy/GPGS.h"
#include "services/legacy/RemoteConfigManager.h"
#include "support/EngineTest.h"
#include "support/TestHangar.h"

namespace zelmar {
namespace {

// Replaces the whole published set: a key left out of `values` is no longer published, and the
// component then falls back to its own value for it.
void WriteRemoteValues(HeadlessPlatform& platform, const Json::Object& values) {
  platform.GetProfile().Save("remote-config.json", values);
}

class OlderGames : public EngineTest {
 protected:
  // The asset file has to exist before Launch, since files under "assets/" count only if written
  // before the first asset is used.
  OlderGames() {
    WriteData("assets/test_missiles", kTestMissiles);
    Launch();
  }

  /// A start, with the hangar's catalogue known, and the games service's component brought up.
  void Launch() {
    Restart();
    LoadScene(R"(return {
      object "App" { MainThreadRunner },
      object "Games" { GPGS {}, BeginHandler { calls = call(".", "GPGS.FncAwake") } },
    })");
    EnterTestHangar();
    // Read again at each launch, because the restart above ended the run that the earlier
    // reference came from.
    games = GPGS::Instance;
  }

  Ref<GPGS> games;
};

// The player is not signed in here, so the save must be dropped. A missing file, not merely an
// empty one, is expected.
TEST_F(OlderGames, NothingTravelsUntilSomethingSignsThePlayerIn) {
  Prefs::SetInt("cash", 700);
  games->SaveToCloud();
  RunFrames(3);
  EXPECT_EQ(platform.GetProfile().Load("games-service/saved-games.json"), std::nullopt);
}

// Saves 700 in one start, blanks the device, then saves 5 in the next start before loading. The
// cloud's 700 must win, so a save made before the first load may not overwrite the stored game.
TEST_F(OlderGames, ProgressSavedUnderOneStartComesBackInTheNextEvenInADebugBuild) {
  platform.GetDevice().Facts().debugBuild = true;
  games->SetConnectedToGooglePlay(true);
  games->LoadFromCloud();
  Prefs::SetInt("cash", 700);
  Prefs::SetInt("Level1Played", 1);
  games->SaveToCloud();
  RunFrames(4);

  // Prefs outlive a restart. Without this the 700 checked at the end could come from the device
  // and not from the cloud.
  Prefs::Store().DeleteAll();
  Launch();
  games->SetConnectedToGooglePlay(true);
  Prefs::SetInt("cash", 5);
  games->SaveToCloud();
  games->LoadFromCloud();
  RunFrames(4);
  EXPECT_EQ(Prefs::Store().GetInt("cash"), 700) << "a blank device saved over the cloud before reading it";
  // The test stores only Level1Played, so this value has to be derived from it when the saved game
  // is loaded.
  EXPECT_EQ(Prefs::Store().GetInt("Level2Unlocked"), 1);
}

// With "7|5|x" the flag is logged before and after its field is read, and the third field then
// raises the error. With "x|5" the flag's own field cannot be read, so only the first flag line
// comes before the error.
TEST_F(OlderGames, ADebugBuildShowsTheFirstRunFlagOnEitherSideOfItsOwnField) {
  platform.GetDevice().Facts().debugBuild = true;
  games->SetConnectedToGooglePlay(true);
  struct Case {
    const char* payload;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"7|5|x", {"flag", "flag", "error"}},
      {"x|5", {"flag", "error"}},
  };
  for (const Case& c : cases) {
    // Writes the payload straight to the service, past GPGS, and lets the write finish before the
    // listener exists, so that only the load's lines are collected.
    platform.GetServices().Games().WriteSavedGame("MyFile", c.payload, "", [](ServiceError) {});
    RunFrames(3);
    std::vector<std::string> lines;
    const LogListener listener{[&lines](LogLevel level, std::string_view line) {
      if (line.find("game_Init :") != std::string_view::npos) lines.emplace_back("flag");
      if (level == LogLevel::Error) lines.emplace_back("error");
    }};
    games->LoadFromCloud();
    RunFrames(4);
    EXPECT_EQ(lines, c.lines) << c.payload;
    // Both payloads log an error on purpose, and the fixture fails on errors left untaken.
    TakeErrors();
  }
  // The 7 is from the first payload; the unreadable "x" of the second must not replace it.
  EXPECT_EQ(Prefs::Store().GetInt("game_Init"), 7);
}

// The first component stays the instance across the change of scene. The later object itself
// remains and loses only its GPGS.
TEST_F(OlderGames, ASecondComponentGivesWayToTheFirst) {
  LoadScene(
      R"(return object "Later Games" { GPGS {}, BeginHandler { calls = call(".", "GPGS.FncAwake") } })");
  EXPECT_EQ(GPGS::Instance, games);
  EXPECT_FALSE(FindObject("Later Games")->GetComponent<GPGS>());
}

class OlderRemoteValues : public EngineTest {
 protected:
  // Can be called repeatedly in a test: each call is a new start over the same Prefs and published
  // values. Eight frames leave room for the fetch and its activation.
  void Start() {
    Restart();
    LoadScene(R"(return object "Older Services" { MainThreadRunner, RemoteConfigManager {} })");
    Find<RemoteConfigManager>("Older Services")->StartRemoteConfig();
    RunFrames(8);
  }
};

// Goes through three starts: offline with nothing fetched, online with a live edit, and offline
// again. The stored `remote_values` mark tells the last from the first, so the fetched mirrors are
// not reset.
TEST_F(OlderRemoteValues, AnOfflineFirstRunMirrorsItsOwnValuesUntilAFetchHasBeenActivated) {
  platform.GetDevice().Facts().reachable = false;
  Start();
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(Prefs::Store().GetInt("showReviewPanel", -1), 1);
  EXPECT_EQ(Prefs::Store().GetInt("show_level_selection_ad", -1), 0);
  EXPECT_FALSE(Prefs::Store().Has("remote_values"));
  EXPECT_EQ(Find<RemoteConfigManager>("Older Services")->IsInitialized(), false);
  TakeErrors();

  platform.GetDevice().Facts().reachable = true;
  WriteRemoteValues(platform,
                    {{"showReviewPanel", false}, {"interstitial", "placeholder/older/Interstitial"}});
  Start();
  EXPECT_EQ(Prefs::Store().GetInt("remote_values"), 1);
  EXPECT_FALSE(RemoteConfigManager::ShowReviewPanel());
  EXPECT_EQ(*RemoteConfigManager::interstitial, "placeholder/older/Interstitial");

  WriteRemoteValues(
      platform,
      {{"showReviewPanel", false}, {"level2x", "3,5"}, {"interstitial", "placeholder/older/Other"}});
  // An edit made during a run is picked up after some real time, so this waits in seconds and not
  // in frames.
  RunSeconds(2);
  EXPECT_EQ(RemoteConfigManager::levelsFor2x(), "3,5") << "a live update did not reach the mirrors";
  EXPECT_EQ(*RemoteConfigManager::interstitial, "placeholder/older/Other");

  platform.GetDevice().Facts().reachable = false;
  Start();
  EXPECT_EQ(RemoteConfigManager::levelsFor2x(), "3,5") << "a later start wrote the first-run values again";
  EXPECT_FALSE(RemoteConfigManager::ShowReviewPanel());
  TakeErrors();
}

// Also covers keys whose names differ from their members, such as "level2x" filling `levels`.
TEST_F(OlderRemoteValues, AnActivationFillsTheUnitIdsAndALiveUpdateLeavesTheLevelSelectionSwitch) {
  WriteRemoteValues(platform, {{"show_level_selection_ad", true},
                               {"showLargeBanner", true},
                               {"level2x", "4"},
                               {"rewarded", "older/Rewarded"},
                               {"splashinterstitial", "older/Splash"},
                               {"native_seaOffensive_levels", "older/Native"}});
  Start();
  const Ref<RemoteConfigManager> manager = Find<RemoteConfigManager>("Older Services");
  EXPECT_EQ(manager->show_level_selection_ad, 1);
  EXPECT_EQ(manager->showLargeBanner, 1);
  EXPECT_EQ(manager->playBtnAd, 0);
  EXPECT_EQ(manager->levels, "4");
  EXPECT_EQ(manager->_rewarded, "older/Rewarded");
  EXPECT_EQ(manager->_splashInterstitial, "older/Splash");
  EXPECT_EQ(*RemoteConfigManager::native_seaOffensive_levels, "older/Native");

  // This set leaves out showLargeBanner, which drops to 0, while the level selection switch keeps
  // its 1 although it is now published as false.
  WriteRemoteValues(platform, {{"show_level_selection_ad", false}, {"rewarded", "older/Other"}});
  RunSeconds(2);
  EXPECT_EQ(manager->_rewarded, "older/Other");
  EXPECT_EQ(manager->showLargeBanner, 0);
  EXPECT_EQ(manager->show_level_selection_ad, 1) << "a live update read the level selection switch again";
}

TEST_F(OlderRemoteValues, TheNetworksReturnStartsAFailedFetchAgain) {
  Restart();
  LoadScene(R"(return object "Older Services" {
    MainThreadRunner, FirebaseNotificationMessaging {}, RemoteConfigManager {},
    FireBaseInitializationProcess { Fcm = ".", RemoteConfigManager = ".", _isFbPluginsInitializationAttempted = true },
  })");
  const Ref<FireBaseInitializationProcess> start = Find<FireBaseInitializationProcess>("Older Services");
  const Ref<RemoteConfigManager> values = Find<RemoteConfigManager>("Older Services");
  start->OnInit();
  RunFrames(3);
  platform.GetServices().Link().SetTrouble("remote-config/fetch", Trouble::Fail);
  start->InitializeFirebasePlugins();
  RunFrames(5);
  // The steps below prove something only if the first fetch really failed.
  ASSERT_EQ(values->IsInitialized(), false);

  // The link is mended before the loss is reported, so a fetch wrongly started by that report
  // would succeed and show up in the check.
  platform.GetServices().Link().SetTrouble("remote-config/fetch", Trouble::None);
  start->InternectConnectionStateChanged(false);
  RunFrames(5);
  EXPECT_EQ(values->IsInitialized(), false) << "a lost network started the fetch";
  start->InternectConnectionStateChanged(true);
  RunFrames(5);
  EXPECT_EQ(values->IsInitialized(), true);
}

// Remote config is not started, so the getters meet an untouched store.
TEST_F(OlderRemoteValues, AMirrorReadBeforeAnyWriteIsOnAndStaysUnstoredButALargeBannerSwitchIsStoredAsOff) {
  Restart();
  LoadScene(R"(return object "Older Services" { RemoteConfigManager {} })");
  const Ref<RemoteConfigManager> manager = Find<RemoteConfigManager>("Older Services");
  struct Case {
    const char* getter;
    const char* key;
    bool read;
    int stored;
  };
  // Serves as GetInt's fallback: a `stored` of -1 means that the getter wrote nothing, and 0 that
  // it wrote the switch as off.
  constexpr int kAbsent = -1;
  const Case cases[] = {
      {"LevelSelectionAd", "show_level_selection_ad", true, kAbsent},
      {"ShowSmallBannerOnGamePlay", "showSmallBannerInGamePlay", true, kAbsent},
      {"IsPreFetchRewardedAd", "prefetch_rewarded_ad", true, kAbsent},
      {"IsShow_LrgBnrAd_LvlEnd", "IsShow_LrgBnrAd_LvlEnd", false, 0},
      {"IsImmortal_LrgBnrAd_Loading", "IsImmortal_LrgBnrAd_Loading", false, 0},
  };
  for (const Case& c : cases) {
    // The getter runs before the store is inspected, because reading the large banner switches is
    // itself what stores them.
    const Value read = manager->ReflectedType().FindOperation(c.getter, 0)->Invoke(*manager);
    EXPECT_EQ(FromValue<bool>(read), c.read) << c.getter;
    EXPECT_EQ(Prefs::Store().GetInt(c.key, kAbsent), c.stored) << c.getter;
  }
  EXPECT_EQ(
      FromValue<std::string>(manager->ReflectedType().FindOperation("levelsFor2x", 0)->Invoke(*manager)), "");
}

TEST_F(OlderRemoteValues, ASceneFirebaseManagerKeepsItsDefaultsWhenTheFetchFails) {
  Restart();
  EXPECT_FALSE(FirebaseManager::Instance());
  // Set before the scene is loaded, since LoadScene already runs the first frame.
  platform.GetServices().Link().SetTrouble("remote-config/fetch", Trouble::Fail);
  LoadScene(R"(return object "Firebase" { MainThreadRunner, FirebaseManager {} })");
  RunFrames(8);
  const FirebaseManager::ClsFirebaseData& data = FirebaseManager::Instance()->Data();
  EXPECT_EQ(data.FullpageAdCooldownTime, 5);
  EXPECT_EQ(data.BuildVersionName, "0.0.1");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("FetchComplete was unsuccessful")));
}

}  // namespace
}  // namespace zelmar
