#include "ai/turrets/Gunvard_Health.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using TurretKit = EngineTest;

std::string KitTurret(const std::string& name, const std::string& settings) {
  return fmt::format(R"(object "{0}" {{
    Gunvard_Turret {{ enemyTag = "Player", obstaclesLayerMask = {{ "Player" }}, shotRange = 500,
      turretPivot = "Pivot", turretHead = "Pivot/Head", errorAmount = 0, allowTiltingForward = true, {1} }},
    RigidBody {{ kinematic = true }},
    object "Range" {{ layer = "RangeCollider", SphereCollider {{ trigger = true }} }},
    object "Pivot" {{ object "Head" {{}} }},
  }},)",
                     name, settings);
}

int CopiesOf(const SceneObject& holder, std::string_view original) {
  return std::ranges::count_if(holder.Children(), [original](const Ref<SceneObject>& copy) {
    return copy->Name() == fmt::format("{}(Clone)", original);
  });
}

// A second's worth of shots, and a spare projectile, whatever the projectile's range; without a pause between
// shots, or with a range of 0, which leaves the count no number, no projectile is made ahead.
TEST_F(TurretKit, SizesItsPoolsByItsRateOfFire) {
  const std::string effects = R"(projectile = "/Shell", muzzleFlash = "/Flash", hitSpark = "/Spark")";
  LoadScene(
      "return { object \"Shell\" { active = false }, object \"Flash\" { active = false }, "
      "object \"Spark\" { active = false }, object \"Round\" { active = false, Gunvard_Projectile { range = "
      "40 } }, object \"Dud\" { active = false, Gunvard_Projectile { range = 0 } }, " +
      KitTurret("Quick", "rateOfFire = 0.13, " + effects) +
      KitTurret("Slow",
                R"(rateOfFire = 500, projectile = "/Round", muzzleFlash = "/Flash", hitSpark = "/Spark")") +
      KitTurret("Steady", "rateOfFire = 0, " + effects) +
      KitTurret("Blank",
                R"(rateOfFire = 0.13, projectile = "/Dud", muzzleFlash = "/Flash", hitSpark = "/Spark")") +
      " }");
  struct Case {
    const char* turret;
    const char* shell;
    int shells, flashes;
  };
  for (const Case& c : {Case{"Quick", "Shell", 9, 8}, Case{"Slow", "Round", 2, 1},
                        Case{"Steady", "Shell", 0, 0}, Case{"Blank", "Dud", 0, 8}}) {
    SCOPED_TRACE(c.turret);
    const SceneObject& holder = *FindObject(fmt::format("{0}/Pool {0}", c.turret));
    EXPECT_EQ(CopiesOf(holder, c.shell), c.shells);
    EXPECT_EQ(CopiesOf(holder, "Flash"), c.flashes);
    EXPECT_EQ(CopiesOf(holder, "Spark"), c.flashes);
  }
}

// A clip of 2 from 3 rounds in reserve: 2 shots, a reload to 2, then to the last 1, and then silence.
TEST_F(TurretKit, ReloadsFromItsReserveUntilItRunsDry) {
  LoadScene(
      "return { " +
      KitTurret("Battery", "isRaycast = true, damageAmount = 1, rateOfFire = 0.1, clipSize = 2, ammo = 3") +
      R"(object "Drone" { tag = "Player", layer = "Player", position = { 0, 0, 200 },
                 RigidBody { kinematic = true }, BoxCollider { size = { 20, 20, 20 } }, Gunvard_Health { health = 1000 } },
            })");
  RunSeconds(10);
  // Each hit is also logged as an error.
  TakeErrors();
  EXPECT_FLOAT_EQ(Find<Gunvard_Health>("Drone")->health, 995);
}

// A shock that cannot show its spark goes no further, and so hurts nothing: the gun mode makes no sparks.
TEST_F(TurretKit, EndsAShockThatHasNoSparkToShow) {
  const struct {
    const char* mode;
    bool hurts;
  } cases[] = {{"isGun = false", true}, {R"(isGun = true, bullet = template "weapons/TurretBullet")", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    LoadScene(
        R"(return { object "PoolManager" { PoolManager {} },
      object "Spark" { active = false }, object "Beam" { Line {} }, )" +
        KitTurret("Shocker", std::string(c.mode) + R"(, isLine = true, rateOfFire = 0.5, damageAmount = 10,
                hitSpark = "/Spark", lines = { "/Beam" },
                muzzlePositions = { "Pivot/Head", "Pivot/Head", "Pivot/Head", "Pivot/Head" })") +
        R"(object "Drone" { tag = "Player", layer = "Player", position = { 0, 0, 200 },
                 RigidBody { kinematic = true }, BoxCollider { size = { 20, 20, 20 } }, Gunvard_Health { health = 1000 } },
            })");
    RunSeconds(5);
    TakeErrors();
    EXPECT_EQ(Find<Gunvard_Health>("Drone")->health < 1000, c.hurts);
  }
}

}  // namespace
}  // namespace zelmar
