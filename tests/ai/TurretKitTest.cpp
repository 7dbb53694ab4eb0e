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

// A second's worth of shots, and a spare projectile.
TEST_F(TurretKit, SizesItsPoolsByItsRateOfFire) {
  LoadScene(
      "return { object \"Shell\" { active = false }, object \"Flash\" { active = false }, "
      "object \"Spark\" { active = false }, " +
      KitTurret("Quick",
                R"(rateOfFire = 0.13, projectile = "/Shell", muzzleFlash = "/Flash", hitSpark = "/Spark")") +
      KitTurret("Slow",
                R"(rateOfFire = 500, projectile = "/Shell", muzzleFlash = "/Flash", hitSpark = "/Spark")") +
      " }");
  struct Case {
    const char* turret;
    int shells, flashes;
  };
  for (const Case& c : {Case{"Quick", 9, 8}, Case{"Slow", 2, 1}}) {
    SCOPED_TRACE(c.turret);
    const SceneObject& holder = *FindObject(fmt::format("{0}/Pool {0}", c.turret));
    EXPECT_EQ(CopiesOf(holder, "Shell"), c.shells);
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

}  // namespace
}  // namespace zelmar
