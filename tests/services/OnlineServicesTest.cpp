/*
 * Drives the online service plugins against headless services that write what they receive into
 * the profile, and compares those records line by line. A test starts a plugin, runs frames until
 * its answer has come, acts through the game's own interface and reads one member of each recorded
 * line in order. Input travels the other way through files for remote values and inbox messages,
 * which are also picked up during a run. Link trouble and the device's reachability decide whether
 * an answer fails, comes late or is not asked for. The order of starts matters, because an event
 * logged before a back end is ready does not reach it.
 */
#include <fstream>
#include <thread>

#include "framework/app/MainThreadRunner.h"
#include "platform/services/PushService.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/ads/SO_Ads.h"
#include "services/analytics/CrashReporter.h"
#include "services/analytics/SolarEngineEventLogger.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"
#include "services/plugins/SO_Firebase.h"
#include "services/plugins/SO_FirebaseManager.h"
#include "services/plugins/SO_SolarEngineManager.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"
#include "support/LoggedProblems.h"

namespace zelmar {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class OnlineServicesTest : public EngineTest {
 protected:
  // The frames are needed because a plugin's outcome is not known when Initialize returns.
  void Start(Ref<SO_Plugin> plugin) {
    plugin->Initialize();
    RunFrames(4);
  }

  // Makes the parent folder first, as "inbox/1.json" needs one, and overwrites an earlier file of
  // the same name.
  void WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = platform.GetProfile().PathOf(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // Takes raw text and not a JSON object, so that a test can also publish malformed JSON.
  void Publish(const std::string& json) { WriteFile("remote-config.json", json); }

  /// One member of each line of a service's file, as JSON text.
  std::vector<std::string> Column(const std::string& service, std::string_view member) {
    std::ifstream file(platform.GetProfile().PathOf(service + ".jsonl"));
    std::vector<std::string> column;
    for (std::string line; std::getline(file, line);) {
      const Json value = Json::Parse(line)[member];
      // Texts come back without their quotes and other values as JSON, so a parameters object
      // reads like {"result":true}. A file that does not exist gives an empty column.
      column.push_back(value.As<std::string>().value_or(value.Text()));
    }
    return column;
  }

  // Call it again after a restart; a reference kept from before belongs to the earlier run's
  // database.
  static DB_Firebase::ClsData& Remote() { return DB_Firebase::Instance()->Data; }
  ServiceLink& Link() { return platform.GetServices().Link(); }
};

// Three settings overlap: "*" covers all names, "ads" a service and "ads/show" one request. So
// "ads/load" fails, "ads/show" answers from another thread, and "games/sign-in" is left to the
// stall.
TEST_F(OnlineServicesTest, TheNarrowestTroubleDecidesAndAStalledAnswerComesLate) {
  std::vector<std::string> answers;
  // Records the name with how the answer came: " failed" on an error, nothing on the asking
  // thread, " elsewhere" on another one.
  const auto ask = [&](const std::string& name) {
    Link().Request(name, Route::Network,
                   [&answers, name, main = std::this_thread::get_id()](const ServiceError& error) {
                     answers.push_back(name + (error                                ? " failed"
                                               : std::this_thread::get_id() == main ? ""
                                                                                    : " elsewhere"));
                   });
  };
  Link().SetTrouble("*", Trouble::Stall);
  Link().SetTrouble("ads", Trouble::Fail);
  Link().SetTrouble("ads/show", Trouble::OtherThread);
  for (const char* name : {"games/sign-in", "ads/load", "ads/show"}) ask(name);
  // No answer may come from within Request itself, not even a failure.
  EXPECT_THAT(answers, IsEmpty());
  RunFrames(5);
  EXPECT_THAT(answers, ElementsAre("ads/load failed", "ads/show elsewhere"));
  // Lifting the stall releases the waiting request in the next frame; it is not lost.
  Link().SetTrouble("*", Trouble::None);
  RunFrames();
  EXPECT_EQ(answers.back(), "games/sign-in");
}

// "TooEarly" reaches neither back end and "Between" only attribution, which was ready first. An
// empty name is dropped. Starting Firebase twice repeats its initialized event but not
// AppOpenWithNetwork.
TEST_F(OnlineServicesTest, EachBackEndTakesVersionedEventsOnlyOnceItIsReady) {
  Analytics::LogEvent("TooEarly");
  Start(SO_SolarEngineManager::Instance());
  Analytics::LogEvent("Between");
  Start(SO_FirebaseManager::Instance());
  Start(SO_FirebaseManager::Instance());
  Analytics::LogEvent("");
  Analytics::LogEvent(std::string(42, 'x'));

  // The prefix counts towards the limit: "v1_" and 42 letters make 45 characters, cut to 40, which
  // leaves 37 letters.
  const std::string cut = "v1_" + std::string(37, 'x');
  EXPECT_THAT(Column("analytics", "event"),
              ElementsAre("v1_Firebase_Initialized", "AppOpenWithNetwork", "v1_Firebase_Initialized", cut));
  EXPECT_THAT(Column("attribution", "event"),
              ElementsAre("pre_initialize", "SolarEngine_Initialized", "v1_Between",
                          "v1_Firebase_Initialized", "v1_Firebase_Initialized", cut));
  // The long name is logged as an error once, although both back ends receive it.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Length:  45, v1_xxx")));
}

// Operations are called by name, as data does. No frame runs in between, so Initialize alone
// leaves the plugin unready, and each reported outcome replaces the one before.
TEST_F(OnlineServicesTest, DataCanReportAPluginsOutcomeAndAskWhetherItIsReady) {
  const Ref<SO_Plugin> plugin = SO_SolarEngineManager::Instance();
  const auto call = [&](const std::string& operation) {
    return plugin->ReflectedType().FindOperation(operation, 0)->Invoke(*plugin);
  };
  struct Case {
    const char* operation;
    bool ready;
  };
  for (const Case& step :
       {Case{"Initialize", false}, Case{"InitializePassed", true}, Case{"InitializeFailed", false},
        Case{"InitializePassed", true}, Case{"Terminate", false}}) {
    call(step.operation);
    EXPECT_EQ(FromValue<bool>(call("IsPluginInitialized")), step.ready) << step.operation;
    // A reader of the asset sees the state itself and in words.
    const auto read = [&plugin](const char* field) {
      return plugin->ReflectedType().FindField(field)->Get(*plugin);
    };
    EXPECT_EQ(FromValue<bool>(read("__isInitialized")), step.ready) << step.operation;
    EXPECT_EQ(read("_isInitializedString").AsText(), step.ready ? "True" : "False") << step.operation;
  }
}

// An unfinished task raises no event, a cancelled or faulted one raises the failure, and only a
// clean completion raises the pass.
TEST_F(OnlineServicesTest, AFinishedMessagingRequestIsThePluginsOutcome) {
  using Task = SO_FirebaseMessaging::ClsTask;
  const Ref<SO_FirebaseMessaging> messaging = Assets::Load<SO_FirebaseMessaging>("SO_FirebaseMessaging");
  EXPECT_EQ(messaging->topic, "/topics/Vantorix");
  int passes = 0, fails = 0;
  messaging->_events.OnInitializePass += [&] { ++passes; };
  messaging->_events.OnInitializeFail += [&] { ++fails; };
  struct Case {
    Task task;
    bool result;
    int passes, fails;
  };
  // The counts run on from row to row. The faulted task carries two errors yet adds a single
  // failure, from 1 to 2.
  const Case cases[] = {
      {{}, false, 0, 0},
      {{.IsCompleted = true, .IsCanceled = true}, false, 0, 1},
      {{.IsCompleted = true, .IsFaulted = true, .Errors = {"quota", "timeout"}}, false, 0, 2},
      {{.IsCompleted = true}, true, 1, 2},
  };
  const OperationInfo* log = messaging->ReflectedType().FindOperation("LogTaskCompletion", 2);
  for (const Case& c : cases) {
    const Value arguments[] = {ToValue(c.task), Value(std::string("Subscribe"))};
    EXPECT_EQ(FromValue<bool>(log->Invoke(*messaging, arguments)), c.result);
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(fails, c.fails);
  }
  EXPECT_EQ(messaging->IsPluginInitialized(), true);

  const Ref<SO_FirebaseCrashlytics> crashlytics =
      Assets::Load<SO_FirebaseCrashlytics>("SO_FirebaseCrashlytics");
  // EXPECT_THROW checks only the type, so the inner handler checks the text and throws the
  // exception on.
  EXPECT_THROW(
      {
        try {
          crashlytics->ReflectedType().FindOperation("ThrowExceptionForTest", 0)->Invoke(*crashlytics);
        } catch (const std::exception& error) {
          EXPECT_STREQ(error.what(), "test exception please ignore");
          throw;
        }
      },
      std::exception);
}

// The first four records are made before the SDK is started, so these calls do not wait for
// readiness.
TEST_F(OnlineServicesTest, TheAttributionSamplesSendWhatTheyNameAndThePlainStartNeedsNoAttribution) {
  const Ref<SO_SolarEngineManager> plugin = SO_SolarEngineManager::Instance();
  // The number of arguments is part of the lookup, so it has to match the operation's parameters.
  const auto call = [&](const std::string& operation, std::vector<Value> arguments = {}) {
    return plugin->ReflectedType()
        .FindOperation(operation, static_cast<int>(arguments.size()))
        ->Invoke(*plugin, arguments);
  };
  call("handleSchemeUrl", {Value("zelmar://hangar")});
  call("initRemoteConfig");
  call("setRemoteDefaultConfig");
  EXPECT_THAT(Column("attribution", "event"),
              ElementsAre("deep_link", "remote_config_event_properties", "remote_config_user_properties",
                          "remote_config_defaults"));
  EXPECT_THAT(Column("attribution", "parameters"),
              ElementsAre(R"({"url":"zelmar://hangar"})", R"({"event":"value1","k2":2})",
                          R"({"user":"value1","k2":2})",
                          R"({"test":"test","testjson":{"name":"test","age":1,"t":{"user_data":"test",)"
                          R"("account_id":"test2"},"list":[1,2,3]},"testbool":true,"testint":1})"));
  const Table properties = call("getCustomProperties").AsTable();
  ASSERT_EQ(properties.fields.size(), 3u);
  EXPECT_EQ(properties.fields[2].first, "K3");
  EXPECT_EQ(FromValue<int>(properties.fields[2].second), 2);

  call("InitSDK");
  RunFrames(4);
  EXPECT_TRUE(plugin->IsPluginInitialized());
  const std::vector<std::string> events = Column("attribution", "event");
  // The column holds the whole file, including the four earlier records, so only its last two
  // lines belong to InitSDK.
  EXPECT_THAT(std::vector(events.end() - 2, events.end()),
              ElementsAre("pre_initialize", "SolarEngine_Initialized"));
  EXPECT_EQ(Column("attribution", "parameters").back(), R"({"result":true})");
}

// Readiness belongs to the asset that reports: the second one stays silent although analytics is
// already running through the first.
TEST_F(OnlineServicesTest, ALevelReportGoesOutOnlyFromAReadyStartUpWhileOnline) {
  // Written before the first asset is used, or the second manager could not be loaded.
  WriteData("assets/test_firebase", R"(return SO_FirebaseManager "Second Firebase" {})");
  const Ref<SO_FirebaseManager> ready = SO_FirebaseManager::Instance();
  const Ref<SO_FirebaseManager> unstarted = Assets::Load<SO_FirebaseManager>("Second Firebase");
  Start(ready);
  unstarted->ReportLevelComplete(2);
  ready->ReportLevelComplete(3);
  // A report made offline is dropped and not queued: level 4 does not appear once the network is
  // back.
  platform.GetDevice().Facts().reachable = false;
  ready->ReportLevelFailed(4);
  platform.GetDevice().Facts().reachable = true;
  ready->ReportLevelFailed(5);
  const std::vector<std::string> events = Column("analytics", "event");
  // Skips the two events that the start itself logs.
  EXPECT_THAT(std::vector(events.begin() + 2, events.end()),
              ElementsAre("level_completed_3", "level_failed_5"));
}

// The boolean is left out for analytics but kept for attribution. An event with an empty parameter
// object is not recorded at all, so the last line of both files is still the reward.
TEST_F(OnlineServicesTest, AnalyticsTakesOnlyTextsAndNumbersAsParameters) {
  Start(SO_FirebaseManager::Instance());
  Start(SO_SolarEngineManager::Instance());
  Analytics::LogEvent("Reward", {{"AmmoName", "Flares"}, {"RewardValue", 10}, {"Doubled", true}});
  Analytics::LogEvent("Nothing", Json::Object{});
  EXPECT_EQ(Column("analytics", "parameters").back(), R"({"AmmoName":"Flares","RewardValue":10})");
  EXPECT_EQ(Column("attribution", "parameters").back(),
            R"({"AmmoName":"Flares","RewardValue":10,"Doubled":true})");
}

// After the failed start an ordinary event is dropped, while the ad impression still goes out. Its
// value of 1,234,567 becomes an ad_ecpm of 1234.0, a division by 1,000 with the fraction cut off,
// and an empty currency becomes "unknown_currency_type".
TEST_F(OnlineServicesTest, AdRevenueIsReportedEvenAfterAFailedStart) {
  Link().SetTrouble("attribution/initialize", Trouble::Fail);
  Start(SO_SolarEngineManager::Instance());
  Analytics::LogEvent("Dropped");
  SolarEngineEventLogger::TrackAdImpressionAdmob({1'234'567, ""}, {"House", "7"}, "unit",
                                                 EnmAdTypesSE::Banner);
  EXPECT_THAT(
      Column("attribution", "parameters"),
      ElementsAre("{}", R"({"result":false})",
                  HasSubstr(R"("ad_type":5,"ad_ecpm":1234.0,"currency_type":"unknown_currency_type")")));
}

// Counts before it throws, so `frames` shows whether the component is still run after its
// exception.
struct Faulty : Component {
  void OnFrame() override {
    if (++frames == 1) throw std::runtime_error("flame-out");
  }
  int frames = 0;
};

TEST_F(OnlineServicesTest, AnExceptionInAComponentIsReportedOnceAndTheGameGoesOn) {
  Start(SO_FirebaseManager::Instance());
  // The second start must not make an exception be reported twice.
  Start(SO_FirebaseManager::Instance());
  const Ref<Faulty> faulty = Spawn("Engine")->AddComponent<Faulty>();
  RunFrames(3);
  CrashReporter::LogException(std::runtime_error("caught"));
  // Three frames counted means that throwing in the first did not stop the component.
  EXPECT_EQ(faulty->frames, 3);
  EXPECT_THAT(Column("crash-reports", "report"), ElementsAre(HasSubstr("flame-out"), "caught"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// Also covers values that are not taken as published: the jet selection reads false while the
// tutorial scene is off, the 2.7 is cut to the index 2, and JetSpeedMultiplier stays at 0.3.
TEST_F(OnlineServicesTest, RemoteValuesArriveAtStartAndOnEveryEdit) {
  Publish(R"({"FlaresCount": 25, "IsTutorialSceneOn": false, "IsSelectJetForTutorial": true,
              "IsLvlResetAdOn_2025": false, "InHouseAd_LvlPass_Id": 2.7, "JetSpeedMultiplier": 9})");
  Start(SO_FirebaseRemoteConfig::Instance());
  EXPECT_EQ(Remote().FlaresCount, 25);
  EXPECT_FALSE(Remote().IsSelectJetForTutorial);
  EXPECT_FALSE(Remote().IsLvlResetAdOn);
  EXPECT_EQ(Remote().BundleVersionCode, 354);
  EXPECT_EQ(Remote().JetSpeedMultiplier, 0.3f);
  EXPECT_EQ(DB_InHouseAds::Instance()->AdIndexes.LvlPass, 2);

  Publish(R"({"level2x": "3,4"})");
  RunSeconds(1);
  EXPECT_EQ(Remote().level2x, "3,4");
  // The new text no longer holds FlaresCount, so it returns from 25 to its default of 10.
  EXPECT_EQ(Remote().FlaresCount, 10);

  // Ends the live updates; the edit below must go unnoticed.
  SO_FirebaseRemoteConfig::Instance()->Terminate();
  Publish(R"({"level2x": "5"})");
  RunSeconds(1);
  EXPECT_EQ(Remote().level2x, "3,4");
}

TEST_F(OnlineServicesTest, FaultyRemoteValuesAreLoggedAndLeaveTheDefaults) {
  // In turn: text that breaks off, an array in place of an object, a text for a number, and a
  // fraction for a whole number.
  for (const char* json :
       {R"({"FlaresCount": 25,)", "[25]", R"({"FlaresCount": "many"})", R"({"FlaresCount": 2.5})"}) {
    SCOPED_TRACE(json);
    // Each text gets a fresh run, so that no value from the round before can pass for a default.
    Restart();
    const LoggedProblems problems;
    Publish(json);
    Start(SO_FirebaseRemoteConfig::Instance());
    EXPECT_EQ(Remote().FlaresCount, 10);
    // Shows that the defaults were really applied, since after an offline start this reads false.
    EXPECT_TRUE(Remote().IsMustPassTutorial);
    EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("remote-config.json")));
  }
}

// An offline start does not apply the defaults. The first live update has to bring them along with
// the published keys, or SuperMissilesCount, which is not published, would not read 3.
TEST_F(OnlineServicesTest, ALiveUpdateAfterAnOfflineStartBlanksNothing) {
  platform.GetDevice().Facts().reachable = false;
  Start(SO_FirebaseRemoteConfig::Instance());
  EXPECT_EQ(SO_FirebaseRemoteConfig::Instance()->IsInitialized(), false);
  EXPECT_FALSE(Remote().IsMustPassTutorial);

  // There is no second Start: the edit alone makes the plugin ready.
  platform.GetDevice().Facts().reachable = true;
  Publish(R"({"ShieldsCount": 5})");
  RunSeconds(1);
  EXPECT_TRUE(SO_FirebaseRemoteConfig::Instance()->IsPluginInitialized());
  EXPECT_EQ(Remote().ShieldsCount, 5);
  EXPECT_EQ(Remote().SuperMissilesCount, 3);
}

// A placement with nothing but a name, which is what its remote keys are built from, as in
// "Full_CooldownTime".
struct NamedAd : SO_Ad {
  explicit NamedAd(std::string title) : name(std::move(title)) {}
  const std::string& Name() const override { return name; }
  void TryToLoadAd() override {}
  void TryToShowAd() override {}
  void HideAd() override {}
  void DestroyAd() override {}
  std::string name;
};

TEST_F(OnlineServicesTest, EachPlacementHasItsOwnRemoteKeys) {
  NamedAd full("Full"), banner("Banner");
  full._data.AdUnitId = "own";
  banner._properties.IsFullPageAd = banner._properties.IsOn = false;
  // The list now refers to two locals, so the shipped placements are put back before the test
  // ends.
  const List<Ref<SO_Ad>> shipped = std::exchange(SO_Ads::Instance()->AllAds, {full, banner});
  Publish(
      R"({"IsPreloadAds": false, "Full_IsPreload": true, "Full_IsImmortal": false, "Full_CooldownTime": 45,
              "Banner_IsOn": true, "Banner_IsImmortal": false, "Banner_AdId": "remote"})");
  Start(SO_FirebaseRemoteConfig::Instance());
  SO_Ads::Instance()->AllAds = shipped;

  const auto fields = [](const ClsAdData& d) {
    return std::tuple(d.AdUnitId, d.IsOn, d.IsPreload, d.IsImmortal, d.CooldownTime);
  };
  // "own" stays because no id is published for it. The general IsPreloadAds beats the placement's
  // own preload key, and a full page ad stays immortal although its key says false.
  EXPECT_EQ(fields(full._data), fields({"own", true, false, true, 45}));
  // Being off in its own properties outweighs the published Banner_IsOn, while the published id is
  // taken.
  EXPECT_EQ(fields(banner._data), fields({"remote", false, false, false, 0}));
}

// The message for a topic not yet subscribed is kept and arrives after the subscription. The first
// is not delivered a second time.
TEST_F(OnlineServicesTest, AMessageInTheInboxArrivesOnceIfItsTopicIsSubscribed) {
  WriteFile("inbox/1.json", R"({"text": "To you"})");
  WriteFile("inbox/2.json", R"({"text": "To all", "topic": "/topics/News"})");
  std::vector<std::string> messages;
  PushService& push = platform.GetServices().Push();
  push.Listen([](const std::string&) {}, [&](const std::string& text) { messages.push_back(text); });
  RunSeconds(2);
  EXPECT_THAT(messages, ElementsAre("To you"));
  push.Subscribe("/topics/News");
  RunSeconds(2);
  EXPECT_THAT(messages, ElementsAre("To you", "To all"));
}

TEST_F(OnlineServicesTest, DatabasesAreSavedAtTheEndButNeverReadBack) {
  Analytics::LogEvent("LoadsTheDatabases");
  // A value that is not a default, so that the record written at the end can be told from an
  // untouched one.
  Remote().FlaresCount = 77;
  // Ending the run writes the record. The new run starts from 10 again although the file holds 77.
  Restart();
  EXPECT_EQ((*platform.GetProfile().Load("records/DB_Firebase.json"))["FlaresCount"], Json(77));
  EXPECT_EQ(Remote().FlaresCount, 10);
}

}  // namespace

}  // namespace zelmar
