/*
 * Tests the older way into the game and some small scene helpers: the splash, the template loader,
 * debug-only objects, moving decorations and debug keys. The fixture puts a bare stub in place of
 * each scene in the engine's settings, so a load can finish and the number of the active scene
 * tells where it led. Tests set preferences or the build kind first, then restart and load,
 * because components act on those values once they are in a scene.
 */
#include "engine/ui/graphics/Image.h"
#include "framework/legacy/DebugTools.h"
#include "framework/legacy/TemplateSceneLoader.h"
#include "framework/prefs/Prefs.h"
#include "platform/PlatformEvent.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

// The splash must still show 0.2 seconds before this time and be done 0.8 seconds after it.
constexpr float kSplashSeconds = 12;

class OlderStart : public EngineTest {
 protected:
  OlderStart() {
    for (const std::string& scene : Engine::Get().Settings().scenes)
      WriteData("scenes/" + scene, R"(return object "Scene" { Scene_Manager {} })");
  }

  static int Scene() { return SceneManager::Active().number; }
};

TEST_F(OlderStart, TheOlderSplashGoesByTheFirstRunFlagAndStartsNoLoadForAnUnknownValue) {
  struct Case {
    int gameInit;
    bool testing;
    int scene;
  };
  // A flag of 0 leads to scene 1 and a flag of 1 to scene 2. The unknown 2 leaves the splash at
  // scene 0, unless testing is on, which leads to scene 2.
  for (const Case& c : {Case{0, false, 1}, Case{1, false, 2}, Case{2, false, 0}, Case{2, true, 2}}) {
    SCOPED_TRACE(fmt::format("game_Init {}, testing {}", c.gameInit, c.testing));
    Restart();
    Prefs::SetInt("game_Init", c.gameInit);
    // Doubled braces come out of the formatting as single ones; the bool is written as true or
    // false, which the scene text reads.
    LoadScene(fmt::format(R"(return object "Splash" {{
      Scene_Manager {{}}, Image {{}}, SplashManager {{ progressBar = ".", testing = {} }},
    }})",
                          c.testing),
              "Splash");
    RunSeconds(kSplashSeconds - 0.2f);
    EXPECT_EQ(Scene(), 0);
    RunSeconds(1);
    EXPECT_EQ(Scene(), c.scene);
  }
}

TEST_F(OlderStart, TheTemplateLoaderFakesAThirdAndThenFollowsTheLoad) {
  Restart();
  LoadScene(R"(return object "Scene" { Scene_Manager {} })", "Hangar_Aircraft_Carrier");
  TemplateSceneLoader::LoadScene("Gameplay_Campaign", false);
  RunFrames(1);
  const Ref<Image> bar = Find<Image>("SceneLoader(Clone)/Screen/Bar/Track/Fill");
  ASSERT_TRUE(bar) << "the game's own loader template";
  float shown = 0;
  // At most 200 frames, so a load that never ends fails the check below instead of hanging.
  for (int frame = 0; frame < 200 && Scene() != 4; ++frame) {
    // The loader removes itself when it is done, and the bar goes with it; `shown` then keeps the
    // last fill seen.
    if (bar) {
      EXPECT_GE(bar->FillAmount(), shown);
      shown = bar->FillAmount();
    }
    RunFrames(1);
  }
  EXPECT_EQ(Scene(), 4);
  // The faked part fills 0.3 and the real load the other 0.7. The last progress seen is 0.9, so
  // the bar ends at 0.3 + 0.63 = 0.93.
  EXPECT_NEAR(shown, 0.3f + 0.7f * 0.9f, 1e-4f);
  EXPECT_FALSE(FindObject("SceneLoader(Clone)"));
}

TEST_F(OlderStart, DebugOnlyObjectsLeaveAReleaseBuild) {
  Restart();
  LoadScene(R"(return {
    object "Gone" { IsDebugOnly { _debugModeAction = "Destroy" } },
    object "Off" { IsDebugOnly { _debugModeAction = "Deactivate" } },
    object "Counter" { FPSCounter { _showFps = true } },
  })");
  RunFrames(2);
  EXPECT_FALSE(FindObject("Gone"));
  // An object that was switched off is not found, just like a destroyed one.
  EXPECT_FALSE(FindObject("Off"));
  EXPECT_FALSE(FindObject("Counter")) << "the read-out shows in debug builds only";

  platform.GetDevice().Facts().debugBuild = true;
  Restart();
  LoadScene(R"(return { object "Kept" { IsDebugOnly {} }, object "Counter" { FPSCounter {} } })");
  RunFrames(2);
  EXPECT_TRUE(FindObject("Kept"));
  EXPECT_TRUE(FindObject("Counter"));
}

TEST_F(OlderStart, ADecorationMovesAlongItsOwnDirectionAndAZeroOneStandsStill) {
  Restart();
  // Turned by 90 degrees about the vertical axis, forward points along x. One second at speed 5
  // gives 5 and not 10, so the direction's length of 2 does not count. A zero direction has no
  // length to divide by and must leave the object in place.
  LoadScene(R"(return {
    object "Turned" { rotation = { 0, 90, 0 }, MoveTransform { _direction = { 0, 0, 2 }, _speed = 5 } },
    object "Still" { MoveTransform { _direction = { 0, 0, 0 } } },
  })");
  RunSeconds(1);
  EXPECT_THAT(FindObject("Turned")->Position(), IsNear({5, 0, 0}, 0.2f));
  EXPECT_THAT(FindObject("Still")->Position(), IsNear({0, 0, 0}));
}

TEST_F(OlderStart, TheDesignersDebugKeysAreTheBracketsAndTheirNeighboursAndDoNothing) {
  platform.GetDevice().Facts().debugBuild = true;
  Restart();
  LoadScene(
      R"(return object "Keys" { EditorInputHandler { _destroySingleAllyKey = "Backslash" }, SplashLoading {},
                                      Native {}, GeneralClasses {} })");
  const Ref<EditorInputHandler> keys = Find<EditorInputHandler>("Keys");
  // The data sets only the ally key; the others show their defaults, which is why Backslash
  // appears twice.
  const std::pair<Key, std::string_view> table[] = {
      {keys->_destroySingleEnemyKey, "O"},        {keys->_destroySingleAllyKey, "Backslash"},
      {keys->_destroyAllEnemyKey, "LeftBracket"}, {keys->_destroyAllAllyKey, "RightBracket"},
      {keys->_destroyAllNPCsKey, "Backslash"},    {keys->_destroyPlayerKey, "Minus"},
  };
  for (const auto& [key, name] : table) {
    EXPECT_EQ(KeyName(key), name);
    EXPECT_EQ(KeyNamed(name), key) << "a key reads back by its name";
  }
  for (const Key key : {keys->_destroyAllEnemyKey, keys->_destroyAllNPCsKey, keys->_destroyPlayerKey})
    platform.Post(KeyEvent{key, true});
  RunFrames(2);
  EXPECT_TRUE(FindObject("Keys")) << "the keys do nothing in the game";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zelmar
