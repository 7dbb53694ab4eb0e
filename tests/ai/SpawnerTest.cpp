/*
 * Loads scenes with fighter spawners and checks, through the helpers of SpawnerRounds, which
 * rounds are left to them and where they would launch. The five rounds have sizes 1 to 5, so the
 * sizes left also tell which rounds were dropped.
 */
#include "ai/SpawnerRounds.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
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

// The sizes of the last `count` of the five rounds: 3 gives 3, 4, 5, while 0 starts the loop at 6
// and gives an empty list.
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
    // Stored before the scene loads, so that the spawners find it when they start. Passing 9
    // waves, more than there are rounds, must leave none.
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
    // The scale of 2 along x turns the circle of radius 10 into an ellipse, x²/4 + z² <= 100; the
    // extra 0.01 allows for rounding.
    EXPECT_LE(offset.x * offset.x / 4 + offset.z * offset.z, 100.01f);
    widest = std::max(widest, std::abs(offset.x));
  }
  EXPECT_GT(widest, 10) << "the disc is stretched along x";
}

}  // namespace
}  // namespace zelmar
