#include "ai/SpawnerRounds.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "missions/managers/GameManager.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Spawner = EngineTest;

constexpr char kTwoSides[] = R"(
  local function spawner(side)
    return object(side .. " Spawner") {
      AIFighterSpawner {
        faction = side,
        spawnAIFighterRoundArray = { { spawnNum = 1 }, { spawnNum = 2 }, { spawnNum = 3 }, { spawnNum = 4 },
                                     { spawnNum = 5 } },
      },
    }
  end
  return { spawner "Enemy", spawner "Ally" }
)";

std::vector<int> LastRounds(int count) {
  std::vector<int> sizes;
  for (int size = 5 - count + 1; size <= 5; ++size) sizes.push_back(size);
  return sizes;
}

// The mode stays stored after a survival game, when the splash may open the tutorial.
TEST_F(Spawner, DropsTheWavesPassedOnlyForTheEnemyInTheSurvivalScene) {
  const struct {
    const char* scene;
    int wavesPassed, enemyRoundsLeft;
  } cases[] = {
      {"Gameplay_Survival", 2, 3},
      {"Gameplay_Survival", 9, 0},
      {"Tutorial", 2, 5},
      {"Gameplay_Campaign", 2, 5},
  };
  Prefs::SetInt(PrefKeys::SelectedMode, zModes::Survival);
  for (const auto& c : cases) {
    Prefs::SetInt(PrefKeys::WavesPassed, c.wavesPassed);
    LoadScene(kTwoSides, c.scene);
    EXPECT_EQ(RoundSizes("Enemy Spawner"), LastRounds(c.enemyRoundsLeft)) << c.scene << ' ' << c.wavesPassed;
    EXPECT_EQ(RoundSizes("Ally Spawner"), LastRounds(5)) << c.scene;
  }
}

// Its spawn disc lies in its own frame, so that its rotation and scale shape it.
TEST_F(Spawner, SpawnsInsideItsOwnDisc) {
  LoadScene(
      R"(return { object "Spawner" { position = { 100, 50, 0 }, scale = { 2, 1, 1 }, AIFighterSpawner {} } })");
  float widest = 0;
  for (int i = 0; i < 200; ++i) {
    const Vec3 offset = SpawnPoint("Spawner", 10) - Vec3{100, 50, 0};
    EXPECT_EQ(offset.y, 0);
    EXPECT_LE(offset.x * offset.x / 4 + offset.z * offset.z, 100.01f);
    widest = std::max(widest, std::abs(offset.x));
  }
  EXPECT_GT(widest, 10) << "the disc is stretched along x";
}

// Without spawners of its side, the counter has nothing to wait for. A mission's manager, there before the
// counter and left asleep, says which mode is flown: the survival mode ends by its own waves.
TEST_F(Spawner, CounterSaysOnceThatAllRoundsAreOverInTheModesThatEndSo) {
  const struct {
    bool manager;
    int mode;
    bool raised;
  } cases[] = {
      {false, 0, true},
      {true, zModes::Campaign, true},
      {true, zModes::SeaOffensive, true},
      {true, zModes::Survival, false},
      {true, zModes::OneVsOne, true},
  };
  for (const auto& c : cases) {
    LoadScene(R"(return {
      object "Ally Spawner" { AIFighterSpawner { faction = "Ally", spawnAIFighterRoundArray = { {} } } },
      object "Rig" { object "Counter" {
        active = false,
        AIFighterSpawnerCounter { faction = "Enemy", allSpawnerRoundIsEndEvent = call("/Ended", "SetActive", true) },
      } },
      object "Ended" { active = false },
    })");
    if (c.manager) {
      const Ref<SceneObject> asleep = Spawn("Manager");
      asleep->SetActive(false);
      GameManager::Instance = asleep->AddComponent<GameManager>();
      GameManager::Instance->selectedMode = c.mode;
    }
    FindObject("Rig")->FindChild("Counter")->SetActive(true);
    RunFrames(3);
    const Ref<SceneObject> ended = FindObject("Ended");
    EXPECT_EQ(bool(ended), c.raised) << c.manager << ' ' << c.mode;
    if (!ended) continue;
    ended->SetActive(false);
    RunFrames(3);
    EXPECT_FALSE(FindObject("Ended")) << "once only";
  }
}

}  // namespace
}  // namespace zelmar
