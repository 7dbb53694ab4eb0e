#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/GameManager.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

/// A briefing of one short sentence. Its manager and the mission's are switched off until the test has
/// made the mission's manager the scene's.
class Briefing : public EngineTest {
 protected:
  void Load(bool hasGameManager, bool waypointLevel, const std::string& sentence = "Go") {
    std::string scene = R"(return {
      object "Show" { Animator { states = { { "Idle" } } } },
      object "Typed" { Text {} },
      object "Backdrop" { Image {} },
      object "Holder" {
        object "Game" { active = false, GameManager {} },
        object "MissionManager" {
          active = false,
          MissionManager {
            describeMission = true, figherAnimator = "/Show", BG = "/Backdrop", typeText = "/Typed",
            typeAudio = "ui/typing", sentenceArray = { "SENTENCE" },
          },
        },
      },
    })";
    LoadScene(scene.replace(scene.find("SENTENCE"), 8, sentence));
    const Ref<SceneObject> holder = FindObject("Holder");
    GameManager::Instance = {};
    if (hasGameManager) {
      const Ref<GameManager> game = holder->Child(0)->GetComponent<GameManager>();
      game->_isWaypointLevelOn = waypointLevel;
      GameManager::Instance = game;
    }
    holder->Child(1)->SetActive(true);
  }

  static std::string Typed() { return Find<Text>("Typed")->GetText(); }
};

// The describer begins with the interval that holds at creation, one second, so where the start raises it to
// five the first sentence waits the four seconds in between.
TEST_F(Briefing, TheFirstSentenceWaitsOutWhatTheStartAddsToTheInterval) {
  const struct {
    bool hasGameManager, waypointLevel;
    float wait;
  } cases[] = {{true, false, 0}, {false, false, 4}, {true, true, 4}};
  for (const auto& c : cases) {
    Load(c.hasGameManager, c.waypointLevel);
    if (c.wait > 0) {
      RunSeconds(c.wait - 0.3f);
      EXPECT_EQ(Typed(), "") << c.hasGameManager << c.waypointLevel;
    }
    RunSeconds(0.6f);
    EXPECT_EQ(Typed(), "Go") << c.hasGameManager << c.waypointLevel;
  }
}

// The pause screen silences every sound; the typing, which stands still behind it, does not start its sound
// again.
TEST_F(Briefing, TheTypingSoundStaysSilentBehindThePauseScreen) {
  Load(true, false, "Going on and on");
  RunSeconds(0.3f);
  const Ref<AudioSource> typing = Find<AudioSource>("MissionManager");
  ASSERT_TRUE(typing->IsPlaying());
  const std::string typed = Typed();
  MissionManager::PauseGame();
  RunFrames(3);
  EXPECT_FALSE(typing->IsPlaying());
  EXPECT_EQ(Typed(), typed);
  MissionManager::UnPauseGame();
  RunFrames(2);
  EXPECT_TRUE(typing->IsPlaying());
}

}  // namespace
}  // namespace zelmar
