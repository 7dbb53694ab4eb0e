#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/states/AIFighterConditions.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "support/EngineTest.h"
#include "weapons/health/LifeSystem.h"

namespace zelmar {
namespace {

class Coordinator : public EngineTest {
 protected:
  /// One enemy fighter, and the player's flight model when `withPlayer`.
  Ref<AIFighterCenterControlSystem> LoadFighter(bool withPlayer);
};

constexpr char kPatrol[] = "AIFighterPatrolState";
constexpr char kDie[] = "AIFighterDieState";

Ref<AIFighterCenterControlSystem> Coordinator::LoadFighter(bool withPlayer) {
  LoadScene(fmt::format(R"(return {{
    object "PoolManager" {{ PoolManager {{}} }},
    {}
    instance "units/fighters/Enemy Easy F4" {{ name = "Enemy 1", position = {{ 0, 1000, 0 }} }},
  }})",
                        withPlayer ? R"(object "Seat" { FighterFlightSystem { enabled = false } },)" : ""));
  return Find<AIFighterCenterControlSystem>("Enemy 1");
}

// Only a fighter that has started beside the player's jet begins again when it comes back from its pool; any
// other keeps its machine as it was and only notes a new difficulty.
TEST_F(Coordinator, BeginsAgainFromItsPoolOnlyBesideThePlayersJet) {
  for (const bool withPlayer : {false, true}) {
    SCOPED_TRACE(withPlayer ? "with the player's jet" : "alone");
    const auto pilot = LoadFighter(withPlayer);
    RunFrames(2);
    EXPECT_EQ(pilot->CurrentState(), kPatrol);
    const float cruising = pilot->AIFighterFlightSystem->flightCruisingSpeed;
    EXPECT_EQ(pilot->originalCruisingSpeed, withPlayer ? cruising : 0);

    pilot->AIFighterLifeSystem->ReduceLife(EnmDeathCauses::Missile, 100'000);
    RunFrames(2);
    EXPECT_EQ(pilot->CurrentState(), kDie);
    pilot->Owner().SetActive(false);
    pilot->Owner().SetActive(true);
    pilot->ResetDifficultyMode(AIDifficultyMode::Hard);
    EXPECT_EQ(pilot->difficultyMode, AIDifficultyMode::Hard);
    EXPECT_EQ(pilot->CurrentState(), withPlayer ? "FSMEntry" : kDie);
    TakeErrors();
  }
}

TEST_F(Coordinator, ShowsItsStateOnlyWhenAskedTo) {
  const auto pilot = LoadFighter(true);
  RunFrames(2);
  EXPECT_EQ(pilot->currentState, "");
  pilot->showCurrentState = true;
  RunFrames();
  EXPECT_EQ(pilot->currentState, kPatrol);
}

// The machine's complaints say which condition they mean.
TEST_F(Coordinator, NamesItsConditionsInTheMachinesMessages) {
  const auto pilot = LoadFighter(true);
  FSMEntry from;
  FSMExit to;
  const FSMConditions conditions{std::make_shared<AIFighterAnyToDieCondition>(*pilot),
                                 std::make_shared<AIFighterPatrolToChaseCondition>(*pilot),
                                 std::make_shared<AIFighterDieToExitCondition>(*pilot)};
  FSMTransition* way = from.AddTransition(&to, {conditions[0], conditions[1], conditions[0]});
  way->RemoveFSMTransitionCondition(conditions[2]);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                "The fsmTransition : FSMTransition aleady have the fSMTransitionCondition : "
                                "AIFighterAnyToDieCondition",
                                "The fsmTransition : FSMTransition do not have the fSMTransitionCondition : "
                                "AIFighterDieToExitCondition"));
}

}  // namespace
}  // namespace zelmar
