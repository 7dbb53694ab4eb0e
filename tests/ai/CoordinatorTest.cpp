#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/states/AIFighterConditions.h"
#include "ai/states/AIFighterEvadeState.h"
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

// An enemy sees and shoots as far as its difficulty allows; one of no known difficulty, or without a pilot to
// ask, keeps what it had.
TEST_F(Coordinator, EnemiesSeeAsFarAsTheirDifficultyAllows) {
  const struct {
    int difficulty;
    float sight, attack, best;
  } cases[] = {
      {0, 1200, 600, 150}, {1, 1200, 900, 180}, {2, 1560, 1170, 225}, {3, 2400, 1800, 400}, {7, 1, 2, 3},
  };
  const auto pilot = LoadFighter(true);
  AIFighterAimSystem& aim = *pilot->AIFighterAimSystem;
  for (const auto& c : cases) {
    aim.sightViewDistance = 1, aim.attackViewDistance = 2, aim.attackBestDistance = 3;
    pilot->difficultyMode = static_cast<AIDifficultyMode>(c.difficulty);
    aim.AttackDistance();
    EXPECT_EQ(aim.sightViewDistance, c.sight) << c.difficulty;
    EXPECT_EQ(aim.attackViewDistance, c.attack) << c.difficulty;
    EXPECT_EQ(aim.attackBestDistance, c.best) << c.difficulty;
  }
  aim.AIFighterCenterControlSystem = {};
  aim.AttackDistance();
  EXPECT_EQ(aim.sightViewDistance, 1);
}

// An evading fighter turns for 2 s towards a point behind it and to its right, runs straight for 1 s, and
// then turns towards a point ahead and to its left; a jet facing +z has +x on its right.
TEST_F(Coordinator, EvadesWithTwoSecondTurnsToAlternateSidesAndOneSecondRunsBetween) {
  const auto pilot = LoadFighter(true);
  RunFrames(2);
  SceneObject& jet = pilot->Owner();
  AIFighterEvadeState evade(*pilot);
  evade.OnEnter();
  struct Case {
    float afterSeconds;
    Vec3 offset;
    float throttle;
  };
  const Vec3 side = Vec3(1, 0, -10) / std::sqrt(101.0f) * 10.0f;
  float elapsed = 0;
  for (const Case& c : {Case{0.5f, side, 1}, Case{2.5f, {0, 0, 10}, 0}, Case{3.6f, -side, 1}}) {
    SCOPED_TRACE(c.afterSeconds);
    RunSeconds(c.afterSeconds - elapsed);
    elapsed = c.afterSeconds;
    jet.SetPosition({0, 1000, 0});
    jet.SetRotation(Quat());
    evade.OnUpdate();
    const auto& controls = pilot->AIFighterFlightSystem->Controls();
    EXPECT_NEAR(Distance(controls.flightTargetPos, jet.Position() + c.offset), 0, 0.01f);
    EXPECT_EQ(controls.throttleControl, c.throttle);
  }
  evade.OnExit();
  TakeErrors();
}

// A target within half the sight cone and the attack distance is in missile range, and in gun range only
// within half the gun's cone; outside the sight cone it is let go. The cones are those the fighter was reset
// with.
TEST_F(Coordinator, AimsWithinTheHalfConesItWasResetWith) {
  const auto pilot = LoadFighter(true);
  pilot->AIFighterFlightSystem->SetEnabled(false);
  AIFighterAimSystem& aim = *pilot->AIFighterAimSystem;
  aim.fieldOfView = 120, aim.fireGunFieldOfView = 5;
  RunFrames();
  SceneObject& jet = pilot->Owner();
  const Ref<SceneObject> target = Spawn("Wingman");
  target->SetTag("Ally");
  struct Case {
    float degreesOffNose;
    bool locked, missiles, gun;
  };
  for (const bool widened : {false, true}) {
    // Cones widened after the reset change nothing.
    if (widened) aim.fieldOfView = 170, aim.fireGunFieldOfView = 30;
    for (const Case& c :
         {Case{2, true, true, true}, Case{10, true, true, false}, Case{70, false, false, false}}) {
      SCOPED_TRACE(fmt::format("{} degrees, widened {}", c.degreesOffNose, widened));
      jet.SetPosition({0, 1000, 0});
      jet.SetRotation(Quat());
      const float angle = c.degreesOffNose * kDegreesToRadians;
      target->SetPosition(jet.Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * 300.0f);
      aim.UnlockSingleTarget();
      RunFrames();
      const auto& lock = aim.singleTargetStateInfo;
      EXPECT_EQ(lock.target == target, c.locked);
      EXPECT_EQ(lock.isTargetInMissileAttackRange, c.missiles);
      EXPECT_EQ(lock.isTargetInFireGunRange, c.gun);
    }
  }
  TakeErrors();
}

}  // namespace
}  // namespace zelmar
