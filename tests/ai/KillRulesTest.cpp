#include "ai/units/AIFighterLifeSystem.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "missions/objectives/SpawnSequencer.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using KillRules = EngineTest;

struct Unit {
  const char* name;
  const char* tag;
  bool hidden;
  int counted;
};

// Units placed in the scene, with the words of their names that the kill rules read. Each has a sequencer of
// its own that expects nothing, so that its count can be read.
constexpr Unit kUnits[] = {
    {"Enemy Fighter", "Enemy", false, 0}, {"Gun Turret", "Enemy", true, 1}, {"Gun Turret", "Ally", true, 1},
    {"Cargo Ship", "Enemy", true, 1},     {"Battleship", "Enemy", true, 1}, {"PowerPlant", "Enemy", true, 1},
    {"Submarine", "Enemy", true, 1},      {"Army Base", "Enemy", true, 0},  {"Ally C17", "Ally", true, 0},
    {"Radar Tower", "Enemy", true, 0},
};

std::string Scene() {
  std::string units;
  for (const Unit& unit : kUnits) {
    units += fmt::format(R"(object "{0} {1}" {{ SpawnSequencer {{}}, object "Site" {{ object "{0}" {{
      tag = "{1}", AIFighterLifeSystem {{ lifeMax = 100, collideLossLayerMask = {{}} }} }} }} }},)",
                         unit.name, unit.tag);
  }
  return "return { " + units + " }";
}

Ref<AIFighterLifeSystem> LifeOf(const Unit& unit) {
  return FindObject(fmt::format("{} {}/Site/{}", unit.name, unit.tag, unit.name))
      ->GetComponent<AIFighterLifeSystem>();
}

// Two missiles and a bullet in one frame, and then more: the death is counted once, until life is given back.
TEST_F(KillRules, RunOnceForEachDeathHoweverManyHitsLandAtOnce) {
  LoadScene(Scene());
  std::vector<Ref<AIFighterLifeSystem>> lives;
  for (const Unit& unit : kUnits) lives.push_back(LifeOf(unit));
  for (const auto& life : lives) {
    life->ReduceLife(EnmDeathCauses::Missile, 99);
    EXPECT_EQ(life->LifeCurrent(), 1);
    life->ReduceLife(EnmDeathCauses::Missile, 150);
    life->ReduceLife(EnmDeathCauses::Bullet, 10);
  }
  RunFrames();
  for (const auto& life : lives) life->ReduceLife(EnmDeathCauses::Bullet, 10);
  RunFrames();

  for (int i = 0; i < std::ssize(kUnits); ++i) {
    const Unit& unit = kUnits[i];
    SCOPED_TRACE(fmt::format("{} {}", unit.tag, unit.name));
    EXPECT_EQ(lives[i]->LifeCurrent(), 0);
    EXPECT_EQ(!lives[i]->Owner().IsActiveInHierarchy(), unit.hidden);
    const SceneObject& group = *lives[i]->Owner().Parent()->Parent();
    EXPECT_EQ(group.GetComponent<SpawnSequencer>()->totalTargetsDestroyed, unit.counted);
  }
  // A tower's whole site goes, and only a unit called an enemy counts as a kill.
  EXPECT_FALSE(lives.back()->Owner().Parent()->IsActive());
  EXPECT_EQ(Prefs::GetInt(PrefKeys::EnemiesDestroyed), 1);

  lives[0]->AddLife(100);
  lives[0]->ReduceLife(EnmDeathCauses::Bullet, 100);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::EnemiesDestroyed), 2);
}

// The mission managers go on resetting the last fighter of a spawner after it has gone back to its pool.
TEST_F(KillRules, ResetLifeOnlyOncePerActivationAndNotInThePool) {
  LoadScene(Scene());
  AIFighterLifeSystem& life = *LifeOf(kUnits[0]);
  life.lifeMax = 300;
  life.ResetLifeToMax();
  life.ReduceLife(EnmDeathCauses::Bullet, 50);
  life.ResetLifeToMax();
  EXPECT_EQ(life.LifeCurrent(), 250);

  life.Owner().SetActive(false);
  life.lifeMax = 400;
  life.ResetLifeToMax();
  EXPECT_FALSE(life.IsNpcResetDone);
  life.Owner().SetActive(true);
  EXPECT_EQ(life.LifeCurrent(), 400);
  life.lifeMax = 500;
  life.ResetLifeToMax();
  EXPECT_EQ(life.LifeCurrent(), 500);
}

}  // namespace
}  // namespace zelmar
