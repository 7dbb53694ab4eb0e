/*
 * Tests services of the running app: work handed to the main thread, the verdict on the previous
 * run, the version check and the choice of a graphics quality. A test loads a small scene from
 * text or takes a settings asset, sets device facts or stored preferences, lets frames run, and
 * then reads fields, saved keys, logged events or reported errors. Facts and preferences have to
 * be set before the call that reads them. Restart separates one run of the app from the next,
 * while the settings asset and the preferences are shared by the steps of a test and are cleared
 * by hand where a step needs a fresh start.
 */
#include <thread>

#include "engine/reflection/Type.h"
#include "engine/render/Quality.h"
#include "engine/ui/Canvas.h"
#include "framework/app/BuildVersionCheck.h"
#include "framework/app/ForceCloseDetector.h"
#include "framework/app/GameQualityHandler.h"
#include "framework/app/MainThreadRunner.h"
#include "framework/app/SO_GameSettings.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using AppTest = EngineTest;

TEST_F(AppTest, WorkFromAThreadRunsInOrderInTheNextFrameDespiteAFailure) {
  for (const std::string mode : {"Hybrid", "ConcurrentQueue", "LockedThread"}) {
    Restart();
    // Only A names a mode; B keeps the default. With two runners in the scene each piece of work
    // must still run once, or the list would hold repeats.
    LoadScene("return { object 'A' { MainThreadRunner { _mainThreadMethod = '" + mode +
              "' } }, object 'B' { MainThreadRunner {} } }");
    std::vector<int> done;
    // Joining before going on fixes the order of the posts: 1, the failure and 2 are all handed
    // over before the main thread posts 0.
    std::jthread([&done] {
      MainThreadRunner::RunOnMainThread([&done] { done.push_back(1); });
      MainThreadRunner::RunOnMainThread([] { throw std::runtime_error("spoilt"); });
      MainThreadRunner::RunOnMainThread([&done] { done.push_back(2); });
    }).join();
    // Posted last but expected first: a call made on the main thread itself does not line up
    // behind the work that other threads have left.
    MainThreadRunner::RunOnMainThread([&done] { done.push_back(0); });
    RunFrames();
    EXPECT_THAT(done, ElementsAre(0, 1, 2)) << mode;
    // Exactly one error is allowed. The throw sits between 1 and 2, so finding 2 in the list shows
    // that a failure does not stop the work behind it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("spoilt")));
  }
}

TEST_F(AppTest, TheDispatcherBenchmarkRunsToItsEnd) {
  std::string last;
  // Keeps just the latest line, copied into a string because the view need not outlive the call.
  const LogListener listener([&last](LogLevel, std::string_view line) { last = line; });
  LoadScene("return object 'A' { MainThreadDispatcherBenchmark_GC {} }");
  // A limit in real time keeps a benchmark that never ends from hanging the test; the comparison
  // below then fails and prints the last line seen.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!last.ends_with("Complete =====") && std::chrono::steady_clock::now() < deadline) RunFrames();
  EXPECT_EQ(last, "===== Benchmark Complete =====");
}

TEST_F(AppTest, ThePreviousRunIsJudgedByItsFlagAndHeartbeat) {
  // Loading the detector is what makes the judgement. The verdict becomes words, so force-closed
  // plus killed by the system reads "closed killed".
  const auto judge = [this] {
    LoadScene("return object 'App' { ForceCloseDetector {} }");
    const ForceCloseDetector::Verdict& v = ForceCloseDetector::PreviousRun();
    return fmt::format("{}{}{}", v.WasForceClosed ? "closed" : "normal", v.WasCrashed ? " crashed" : "",
                       v.WasKilledByOS ? " killed" : "");
  };
  EXPECT_EQ(judge(), "closed killed");
  RunSeconds(3);
  Restart();
  EXPECT_EQ(judge(), "normal");
  // A second load with no Restart in between leaves the earlier run without a proper end, and no
  // time has passed since, which reads as a crash.
  EXPECT_EQ(judge(), "closed crashed");
  Restart();
  // The three seconds above ran before the Restart; these eight run between the Restart and the
  // next load, and the verdict turns from crashed to killed.
  RunSeconds(8);
  EXPECT_EQ(judge(), "closed killed");

  // One value is not a number, the other is the smallest 64-bit integer: subtracting that from a
  // present time of zero or more would overflow. Both must give the same verdict as a heartbeat
  // long past.
  for (const char* stored : {"yesterday", "-9223372036854775808"}) {
    Restart();
    Prefs::SetString("FCD_LastHeartbeat", stored);
    EXPECT_EQ(judge(), "closed killed");
  }
}

TEST_F(AppTest, DataReachesTheDetectorsKeysOperationsAndVerdict) {
  LoadScene("return object 'App' { ForceCloseDetector {} }");
  ForceCloseDetector& detector = *Find<ForceCloseDetector>("App");
  const Type& type = detector.ReflectedType();
  // Each row joins the field that holds a key, the operation that saves under it and the key's
  // text, all reached by name as data would.
  const std::tuple<const char*, const char*, const char*> kKeys[] = {
      {"KEY_LastLaunchTime", "SaveLaunchTime", "FCD_LastLaunchTime"},
      {"KEY_LastPauseTime", "SavePauseTime", "FCD_LastPauseTime"},
      {"KEY_NormalExitFlag", "SaveNormalExit", "FCD_NormalExit"},
      {"KEY_LastHeartbeat", "SaveHeartbeat", "FCD_LastHeartbeat"},
  };
  for (const auto& [constant, save, key] : kKeys) {
    ASSERT_TRUE(type.FindField(constant)) << constant;
    EXPECT_EQ(type.FindField(constant)->Get(detector).AsText(), key);
    // With the store emptied first, a key found afterwards can only come from the operation just
    // invoked.
    Prefs::Store().DeleteAll();
    type.FindOperation(save)->Invoke(detector);
    EXPECT_TRUE(Prefs::Store().Has(key)) << save;
  }

  const ForceCloseDetector::Verdict& verdict = ForceCloseDetector::PreviousRun();
  const std::pair<const char*, bool> kFlags[] = {{"WasForceClosed", verdict.WasForceClosed},
                                                 {"WasCrashed", verdict.WasCrashed},
                                                 {"WasKilledByOS", verdict.WasKilledByOS}};
  for (const auto& [flag, value] : kFlags) {
    ASSERT_TRUE(type.FindField(flag)) << flag;
    EXPECT_EQ(type.FindField(flag)->Get(detector).AsBool(), value);
  }
}

TEST_F(AppTest, TheApiLevelComesFromTheSystemVersionAndIsLoggedInDebugBuilds) {
  LoadScene("return object 'App' { Canvas {}, BuildVersionCheck { _cnvUpdateGame = '.' } }");
  std::vector<std::string> lines;
  // Listening starts after the load, so lines logged by loading are not counted.
  const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  platform.GetDevice().Facts().systemVersion = 29;
  for (const bool debug : {false, true}) {
    platform.GetDevice().Facts().debugBuild = debug;
    FindObject("App")->GetComponent<BuildVersionCheck>()->GetAPILevel();
  }
  // One line for two calls: the pass with debugBuild false logged nothing.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("Android API Level: 29")));
}

TEST_F(AppTest, TheVersionCheckKeepsTheRemoteValuesItReadAlsoWhenTheirSwitchIsOff) {
  LoadScene("return object 'App' { Canvas {}, BuildVersionCheck { _cnvUpdateGame = '.' } }");
  const Ref<BuildVersionCheck> check = Find<BuildVersionCheck>("App");
  ASSERT_TRUE(check->ReflectedType().FindField("_dbFirebaseData"));
  // A reference to the shared data, so the values written here are the ones the check reads.
  DB_Firebase::ClsData& remote = DB_Firebase::Instance()->Data;
  remote.BuildVersionName = "9.9";
  remote.BundleVersionCode = 99;
  check->ForceUpdateGame();
  EXPECT_EQ(check->_dbFirebaseData.BuildVersionName, "9.9");
  EXPECT_EQ(*BuildVersionCheck::_rcBundleVersionCode, 0) << "an off switch takes no published version";
  EXPECT_FALSE(Find<Canvas>("App")->IsEnabled());
}

TEST_F(AppTest, AScenesQualityTableHasRowsOfItsOwnAndChangesNothing) {
  // The empty first row shows the defaults of each field; the second replaces only Ram.
  LoadScene("return object 'Quality' { GameQualityHandler { _qualitySettings = { {}, { Ram = 2000 } } } }");
  const Ref<GameQualityHandler> handler = Find<GameQualityHandler>("Quality");
  const GameQualityHandler::GameQualitySetting& row = handler->_qualitySettings[0];
  EXPECT_EQ(std::tuple(row.Name, row.Ram, row.QualityLevel, row.RenderScale),
            std::tuple("High quality", 4000, 2, 0.75f));
  EXPECT_EQ(handler->_qualitySettings[1].Ram, 2000);
  EXPECT_TRUE(handler->_showDebugLogs);
  EXPECT_FALSE(handler->_isQualitySet);
  const int level = Quality::Level();
  // The asset's form of this operation complains in debug builds only, so silence would prove
  // nothing without this.
  platform.GetDevice().Facts().debugBuild = true;
  // The 0 is the number of arguments and picks the form that takes none.
  handler->ReflectedType().FindOperation("SetGameQuality", 0)->Invoke(*handler, {});
  EXPECT_EQ(Quality::Level(), level);
  EXPECT_FALSE(Prefs::Store().Has("QualityLevel"));
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "unlike the asset's, the scene's form says nothing";
}

TEST_F(AppTest, AFirstRunPicksTheFirstQualityWithMoreMemoryThanTheDevice) {
  SO_GameSettings& settings = *SO_GameSettings::Instance();
  // Rows rise by memory, and the last column is the frame rate. The first row above the device's
  // memory wins: 1999 is below 2000 and gives row 0, 2000 is not below 2000 and gives row 1, and
  // 64000 exceeds them all, so the last row serves and the memory counts as not listed.
  settings._qualitySettings = {{"", 2000, 0, 0.5f, 30}, {"", 4000, 1, 0.8f, 45}, {"", 8000, 2, 1, 60}};
  for (const auto& [memory, level, scale, listed] :
       {std::tuple(1999, 0, "0.5", true), {2000, 1, "0.8", true}, {64000, 2, "1", false}}) {
    LoggedEvents events;
    // Both the saved level and the flag must go, or the level chosen in the round before would be
    // used again.
    Prefs::Store().DeleteAll();
    settings._isQualitySet = false;
    platform.GetDevice().Facts().memoryMegabytes = memory;
    settings.AutoSetupGameQuality();
    EXPECT_EQ(settings._isRamListed, listed) << memory;
    EXPECT_TRUE(settings._isQualitySet);
    settings.AutoSetupGameQuality();
    EXPECT_FALSE(settings._isRamListed) << "a saved level needs no search";
    EXPECT_EQ(Quality::Level(), level);
    EXPECT_EQ(platform.GetDisplay().TargetFrameRate(), 30 + 15 * level);
    // One pair of names after two calls: applying the saved level the second time logs nothing.
    EXPECT_THAT(events.names, ElementsAre(fmt::format("Auto_SetGraphicsQuality_{}", level),
                                          fmt::format("Auto_SetRenderScale_{}", scale)));
  }
}

TEST_F(AppTest, AQualityWithoutARowChangesNothing) {
  SO_GameSettings& settings = *SO_GameSettings::Instance();
  LoggedEvents events;
  // Level 7 has no row in the table. The request is refused with one error, and nothing is saved.
  settings.SetQualityLevel(7, 1, false);
  EXPECT_FALSE(Prefs::Store().Has("QualityLevel"));
  EXPECT_EQ(TakeErrors().size(), 1u);

  bool failed = false;
  settings._onGameQualitySetEvent->OnFail() += [&failed] { failed = true; };
  // Now the bad level comes from the store, as if saved earlier; the failure is told through the
  // event and no analytics are logged.
  Prefs::SetInt("QualityLevel", 7);
  settings.AutoSetupGameQuality();
  EXPECT_TRUE(failed);
  EXPECT_THAT(events.names, IsEmpty());
}

TEST_F(AppTest, TheQualityResetAndTheEmptyQualityOperationChangeNothing) {
  SO_GameSettings& settings = *SO_GameSettings::Instance();
  const int level = Quality::Level();
  settings.ResetQualitySettingsToDefault();
  EXPECT_FALSE(Prefs::Store().Has("QualityLevel")) << "reading does not store a default";
  for (const bool debug : {false, true}) {
    platform.GetDevice().Facts().debugBuild = debug;
    settings.SetGameQuality();
  }
  // The single error belongs to the debug pass; the release pass stays silent.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("SetGameQuality(). No implementation available for this method.")));
  EXPECT_EQ(Quality::Level(), level);
}

}  // namespace

}  // namespace zelmar
