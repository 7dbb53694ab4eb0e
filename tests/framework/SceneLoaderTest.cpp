/*
 * Tests the loading screen that carries the game from one scene to the next: the splash load that
 * waits for a release, loads behind timed progress, the ads asked for on the way and the animated
 * status text. The fixture stubs the scenes, restarts the engine and loads the app's own loader,
 * whose fields the tests read directly or by name. SO_SceneLoader is an asset that passes calls on
 * to the loader in the scene. Times are checked just before and just after the expected moment, so
 * the order and length of the RunSeconds calls matter.
 */
#include "engine/reflection/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/scenes/AnimateLoadingText.h"
#include "framework/scenes/SO_SceneLoader.h"
#include "framework/scenes/SceneLoader.h"
#include "services/ads/SO_Ad.h"
#include "services/ads/SO_AdsManager.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

// Numbers of the active scene as Scene() reports them; 0 is the splash.
constexpr int kTutorial = 1, kHangar = 2, kCampaign = 4;

class SceneLoaderTest : public EngineTest {
 protected:
  // The stubs have to be written before Begin, which restarts the engine and loads.
  SceneLoaderTest() {
    for (const std::string& scene : Engine::Get().Settings().scenes)
      WriteData("scenes/" + scene, R"(return object "Scene" { Scene_Manager {} })");
    Begin();
  }

  // Starts afresh in the splash. The loader is fetched again each time, as the one from before the
  // restart is no longer in use. Tests that write assets or go through several cases call this
  // again.
  void Begin() {
    Restart();
    LoadScene(R"(return instance "app/SceneLoader" {})", "Splash");
    loader = SceneLoader::Instance;
  }

  static int Scene() { return SceneManager::Active().number; }
  bool ScreenShows() const { return loader->_ui.LoadingCanvas->IsEnabled(); }
  float Bar() const { return loader->_ui.ImgLoadingProgressFill->FillAmount(); }

  Ref<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, TheSplashLoadIsHeldAtAFullBarUntilReleased) {
  int activations = 0;
  loader->_sceneLoadingEvents.OnActivated += [&activations] { ++activations; };
  loader->LoadNextSceneFromSplash();
  RunSeconds(1);
  EXPECT_EQ(Scene(), 0);
  // Loaded but not entered: the bar stands at 100 while the splash is still the active scene.
  EXPECT_EQ(*SceneLoader::SceneLoadState, EnmSceneLoadStates::Loaded);
  EXPECT_EQ(loader->_ui.TxtLoadingProgressFill->GetText(), "100");

  SO_SceneLoader::Instance()->ActivateLoadedScene();
  RunFrames(2);
  EXPECT_EQ(Scene(), kHangar);
  // One load raises this event twice, so a handler must bear being called again.
  EXPECT_EQ(activations, 2);
  EXPECT_FALSE(ScreenShows());

  // The splash has been left by now, so this call must not bring the screen back.
  loader->LoadNextSceneFromSplash();
  EXPECT_FALSE(ScreenShows());
}

TEST_F(SceneLoaderTest, DataGivesTheLoaderAnEventAssetsTriggerCallsAndReadsItsProgress) {
  // Written before Begin, so that the restarted engine finds the asset.
  WriteData("assets/test", R"(return SO_Event "Load Began" { _firebaseLogEvent = "Load_Began" })");
  Begin();
  const Ref<SO_Event> began = Assets::Load<SO_Event>("Load Began");
  SO_SceneLoader& relay = *SO_SceneLoader::Instance();
  // Picks the operation by its name and its number of arguments, as a call from data does.
  const auto call = [](Object& target, const char* operation, std::vector<Value> arguments = {}) {
    return target.ReflectedType()
        .FindOperation(operation, static_cast<int>(arguments.size()))
        ->Invoke(target, arguments);
  };
  const auto progress = [this] {
    return loader->ReflectedType().FindField("_asyncProgressPercentage")->Get(*loader).AsFloat();
  };
  LoggedEvents events;
  int starts = 0;
  call(relay, "Register_AsyncLoading_StartEvent", {Value(began)});
  // Added after the asset was registered: the loader must look up the asset's handlers when the
  // load starts, not when it is registered.
  began->OnTrigger() += [&starts] { ++starts; };

  loader->LoadNextSceneFromSplash();
  EXPECT_EQ(starts, 1) << "the asset's own trigger calls, also those added since";
  EXPECT_THAT(events.Take(), testing::Not(testing::Contains("Load_Began"))) << "but not its analytics";
  RunSeconds(1);
  EXPECT_EQ(progress(), 1);
  EXPECT_EQ(call(*loader, "GetActiveSceneIndex").AsInteger(), 0);

  call(relay, "UnRegister_AsyncLoading_StartEvent");
  relay.ActivateLoadedScene();
  RunFrames(2);
  EXPECT_EQ(progress(), 0);
  EXPECT_EQ(call(*loader, "GetActiveSceneIndex").AsInteger(), kHangar);
  loader->LoadScene(kCampaign, kLoadMission);
  // Still 1: the asset was unregistered before this second load began.
  EXPECT_EQ(starts, 1);
  const auto state = [this](const char* field) {
    return loader->ReflectedType().FindField(field)->Get(*loader);
  };
  EXPECT_EQ(state("_sceneId").AsInteger(), kCampaign);
  EXPECT_TRUE(state("_isSceneLoading").AsBool());
  EXPECT_TRUE(state("_isDummyLoading").AsBool()) << "a mission is loaded behind timed progress";
  EXPECT_FALSE(state("_isLoadScnCalledFromSplashScn").AsBool());
  RunSeconds(1);
  // The timed progress counts seconds: one of ten has passed, which makes 10 percent.
  EXPECT_NEAR(state("_curDummyLoadingProgress").AsFloat(), 1, 0.05f);
  EXPECT_NEAR(state("_progressPercentage").AsFloat(), 10, 0.5f) << "a tenth of the ten seconds";
  const Value registered = relay.ReflectedType().FindField("_sceneLoader")->Get(relay);
  ASSERT_TRUE(registered.If<Handle>());
  EXPECT_EQ(registered.If<Handle>()->Find(), loader.Get());
  for (const char* events : {"_sceneLoadingEvents", "_dummyLoadingEvents"}) {
    ASSERT_TRUE(relay.ReflectedType().FindField(events)) << events;
    EXPECT_FALSE(relay.ReflectedType().FindField(events)->Get(relay).IsNil()) << events;
  }
}

TEST_F(SceneLoaderTest, OnlyANewPlayerWithoutTheJetChoiceGoesStraightToTheTutorial) {
  struct Case {
    bool tutorialOn, selectJet;
    int gameInit, scene;
  };
  // The first row meets all three conditions for the tutorial; each further row breaks one of them
  // and leads to the hangar.
  for (const Case& c : {Case{true, false, 0, kTutorial},
                        {true, true, 0, kHangar},
                        {true, false, 1, kHangar},
                        {false, false, 0, kHangar}}) {
    Begin();
    // Set after Begin, so the restart cannot undo it, and before the load, which chooses the scene
    // by it.
    DB_Firebase::Instance()->Data.IsTutorialSceneOn = c.tutorialOn;
    DB_Firebase::Instance()->Data.IsSelectJetForTutorial = c.selectJet;
    Prefs::SetInt("game_Init", c.gameInit);
    loader->LoadNextSceneFromSplash();
    loader->ActivateLoadedScene();
    RunFrames(4);
    EXPECT_EQ(Scene(), c.scene);
  }
}

TEST_F(SceneLoaderTest, AMissionTakesTenRealSecondsAndStartsAtFullSpeed) {
  // Slowed and paused, game time would never reach ten seconds in this test. The bar at 0.95 after
  // 9.5 seconds shows that the load counts real time.
  Time::SetScale(0.3f);
  StaticMethods::PauseGame(true);
  loader->LoadScene(kCampaign, kLoadMission);
  RunSeconds(9.5f);
  EXPECT_NEAR(Bar(), 0.95f, 0.01f);
  EXPECT_EQ(Scene(), 0);
  RunSeconds(0.6f);
  EXPECT_EQ(Scene(), kCampaign);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(*Is::GamePaused);

  SO_SceneLoader::Instance()->FillProgressBarAndHideUI();
  RunSeconds(0.25f);
  EXPECT_FALSE(ScreenShows());
}

TEST_F(SceneLoaderTest, ADelayedTimedLoadIsReleasedToo) {
  // Half a second of delay and one second of timed progress end at 1.5: still the splash at 1.4,
  // the hangar at 1.6.
  loader->LoadScene(kHangar, {.useDummyLoading = true, .sceneLoadDelay = 0.5f});
  RunSeconds(1.4f);
  EXPECT_EQ(Scene(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Scene(), kHangar);
}

TEST_F(SceneLoaderTest, AnOvertakenLoadNeitherReleasesNorUncoversTheNext) {
  loader->LoadScene(kCampaign, kLoadHangar);
  RunSeconds(6);
  // The first load would end at 10 seconds, the second ends at 16. At 15 the first one's end is
  // past and must have changed nothing; at 16.2 the second is done.
  loader->LoadScene(kHangar, kLoadHangar);
  RunSeconds(9);
  EXPECT_EQ(Scene(), 0);
  EXPECT_TRUE(ScreenShows());
  RunSeconds(1.2f);
  EXPECT_EQ(Scene(), kHangar);
  EXPECT_FALSE(ScreenShows());
}

// Notes the real time of each request and does nothing else, so a test can check how often and
// when the loader asks.
struct WatchedAd : SO_Ad {
  void TryToLoadAd() override { loads.push_back(Time::RealNow()); }
  void TryToShowAd() override { shows.push_back(Time::RealNow()); }
  void HideAd() override {}
  void DestroyAd() override {}
  std::vector<float> loads, shows;
};

/// Reaches the plug-in's own report.
struct PluginAccess : SO_Plugin {
  // The member is named through the derived struct because C++ allows access to a protected member
  // only that way; the pointer then works on any plug-in.
  static void Pass(SO_Plugin& plugin) { (plugin.*&PluginAccess::InitializePassed)(); }
};

TEST_F(SceneLoaderTest, TheInterstitialIsAskedForOnceAtEachPointButNeverInTheSplash) {
  // The manager may be absent from the game's data. It is then written here, and the new start
  // lets the engine load it.
  if (!SO_AdsManager::Instance()) {
    WriteData("assets/test", R"(return SO_AdsManager "SO_AdsManager" {})");
    Begin();
  }
  PluginAccess::Pass(*SO_AdsManager::Instance());
  Prefs::SetBool("FirstAppOpen", false);
  WatchedAd ad;
  // Leaves the watched ad as the only one the loader can ask.
  loader->_ads.clear();
  loader->_sceneLoadingSoInterstitialAd = ad;
  // This load begins in the splash and must ask for nothing; a request would show up below as an
  // entry earlier than `start`.
  loader->LoadScene(kHangar, kLoadHangar);
  RunSeconds(11);

  const float start = Time::RealNow();
  loader->LoadScene(kCampaign, kLoadMission);
  RunSeconds(11);
  EXPECT_THAT(ad.loads, testing::ElementsAre(start));
  // Loading is asked for as the ten-second load begins, showing one second before it ends.
  EXPECT_THAT(ad.shows, testing::ElementsAre(testing::FloatNear(start + 9, 0.05f)));
}

TEST_F(SceneLoaderTest, TheDotsKeepCyclingInAPauseAtTheirOwnPace) {
  Time::SetScale(0);
  loader->StartDummyLoading(10, true);
  // Moves the samples to the middle of the steps: they fall at 0.15, 0.45, 0.75, 1.05 and 1.35
  // seconds, and the fifth is back at no dots.
  RunSeconds(0.15f);
  for (const char* expected : {"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}) {
    EXPECT_EQ(Find<Text>("Status")->GetText(), expected);
    RunSeconds(0.3f);
  }
  for (const auto& dots : FindComponents<AnimateLoadingText>()) dots->_txtChangeDelay = 1;
  // Lets the step already under way run out, so that the next reading falls within a slow one.
  RunSeconds(0.5f);
  const std::string before = Find<Text>("Status")->GetText();
  RunSeconds(0.3f);
  EXPECT_EQ(Find<Text>("Status")->GetText(), before) << "a slower step keeps the dots for a whole second";
  RunSeconds(0.7f);
  EXPECT_NE(Find<Text>("Status")->GetText(), before);
}

}  // namespace

}  // namespace zelmar
