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

}  // namespace
}  // namespace zelmar
