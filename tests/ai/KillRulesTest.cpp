#include "ai/units/AIFighterLifeSystem.h"
#include "engine/physics/colliders/Collider.h"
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

// The mission managers go on resetting the last fighter of a spawner after it has gone back to its pool:
// there the first call gives it the life that it comes back with.
TEST_F(KillRules, ResetLifeOnlyOncePerActivation) {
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
  EXPECT_TRUE(life.IsNpcResetDone);
  EXPECT_EQ(life.LifeCurrent(), 400);
  life.lifeMax = 500;
  life.Owner().SetActive(true);
  life.ResetLifeToMax();
  EXPECT_EQ(life.LifeCurrent(), 400);
}

// A stage comes on once as life falls to it, and only a reset puts it out; a stage added to the list after
// the start plays no part.
TEST_F(KillRules, DamageStagesComeOnOnceUntilLifeIsReset) {
  LoadScene(R"(return { object "Enemy Tank" {
    tag = "Enemy",
    AIFighterLifeSystem {
      lifeMax = 100, collideLossLayerMask = {},
      damageEffectInfos = { { triggerLife = 60, effect = "Smoke" }, { triggerLife = 20, effect = "Fire" } },
    },
    object "Smoke" { active = false }, object "Fire" { active = false }, object "Sparks" { active = false },
  } })");
  AIFighterLifeSystem& life = *Find<AIFighterLifeSystem>("Enemy Tank");
  const SceneObject& tank = life.Owner();
  const Ref<SceneObject> smoke = tank.FindChild("Smoke"), fire = tank.FindChild("Fire");
  const Ref<SceneObject> sparks = tank.FindChild("Sparks");
  life.damageEffectInfos.push_back({.triggerLife = 100, .effect = sparks});

  life.ReduceLife(EnmDeathCauses::Bullet, 40);
  EXPECT_TRUE(smoke->IsActive());
  EXPECT_FALSE(fire->IsActive());
  smoke->SetActive(false);
  life.ReduceLife(EnmDeathCauses::Bullet, 10);
  EXPECT_FALSE(smoke->IsActive()) << "a stage that is on is not switched on again";
  EXPECT_FALSE(sparks->IsActive());

  life.ReduceLife(EnmDeathCauses::Bullet, 30);
  EXPECT_TRUE(fire->IsActive());
  life.AddLife(100);
  EXPECT_TRUE(fire->IsActive()) << "only a reset puts a stage out";
  life.ResetLifeToMax();
  EXPECT_FALSE(fire->IsActive());
  EXPECT_FALSE(life.damageEffectInfos[0].triggerLock);
  life.ReduceLife(EnmDeathCauses::Bullet, 40);
  EXPECT_TRUE(smoke->IsActive());
}

// The colliders that a sequencer switches are the unit's own, hidden ones too, but not those of its turrets.
TEST_F(KillRules, GatherTheUnitsCollidersButNotItsTurrets) {
  LoadScene(R"(return { object "Enemy Battleship" {
    tag = "Enemy", AIFighterLifeSystem { collideLossLayerMask = {} }, BoxCollider {},
    object "Deck" { active = false, BoxCollider {} },
    object "Gun Turret" { Gunvard_Turret {}, object "Barrel" { BoxCollider {} } },
  } })");
  AIFighterLifeSystem& life = *Find<AIFighterLifeSystem>("Enemy Battleship");
  life.GetMyColliders();
  ASSERT_EQ(life._myColliders.size(), 2u);
  EXPECT_EQ(life._myColliders[0]->Owner().Name(), "Enemy Battleship");
  EXPECT_EQ(life._myColliders[1]->Owner().Name(), "Deck");
}

}  // namespace
}  // namespace zelmar
