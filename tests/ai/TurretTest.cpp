#include <set>

#include "ai/turrets/Gunvard_Turret.h"
#include "weapons/RangeTest.h"

namespace zelmar {
namespace {

using Turrets = EngineTest;

struct Weapon {
  const char* kind;
  EnmDeathCauses hits;
};

// A jet that makes runs past the turret: the turret follows it, fires and, leading it, hits it now and then.
TEST_F(Turrets, TrackFireAtAndHitAJetThatFliesPast) {
  for (const Weapon weapon :
       {Weapon{"Gun", EnmDeathCauses::Bullet}, Weapon{"Missile", EnmDeathCauses::Missile}}) {
    SCOPED_TRACE(weapon.kind);
    LoadScene(fmt::format(R"(return {{
      object "PoolManager" {{ PoolManager {{}} }},
      object "Ground" {{ layer = "Ground", position = {{ 0, -50, 0 }}, BoxCollider {{ size = {{ 9000, 100, 9000 }} }} }},
      instance "units/targets/Enemy {} Turret" {{}},
      object "Jet" {{
        tag = "Player", layer = "Player", position = {{ 1000, 350, 40 }}, rotation = {{ 0, -90, 0 }},
        RigidBody {{ usesGravity = false, velocity = {{ -150, 0, 0 }} }},
        -- The size of the player's own.
        BoxCollider {{ size = {{ 8, 2.6, 12 }} }},
      }},
    }})",
                          weapon.kind));
    const Ref<SceneObject> jet = FindObject("Jet");
    PracticeTarget& target = *jet->AddComponent<PracticeTarget>();
    const Gunvard_Turret& turret = *FindComponent<Gunvard_Turret>();

    float closestAim = 180;
    const float start = Time::Now();
    while (Time::Now() - start < 60) {
      // Runs past the turret at 150 units a second, from 1000 units out.
      if (jet->Position().x < -1000) jet->SetPosition({1000, 350, 40});
      RunFrames();
      if (turret.Target() != jet) continue;
      const SceneObject& head = *turret.turretHead;
      closestAim = std::min(closestAim, Angle(head.Forward(), jet->Position() - head.Position()));
    }
    EXPECT_EQ(turret.Target(), jet);
    EXPECT_LT(closestAim, 3);
    EXPECT_GT(target.hits[weapon.hits], 0);
  }
}

// The turret fires from each of its four launch rails in turn, and only the first has a recoil to play.
TEST_F(Turrets, FireFromMuzzlesThatHaveNoRecoilOfTheirOwn) {
  LoadScene(R"(return {
    object "PoolManager" { PoolManager {} },
    object "Recoil" { Animator {} },
    instance "units/targets/Enemy Missile Turret" { override "Missile Turret" { Gunvard_Turret { recoil = { "/Recoil" } } } },
    object "Jet" { tag = "Player", layer = "Player", position = { 600, 300, 0 }, RigidBody { kinematic = true }, BoxCollider { size = { 8, 2.6, 12 } } },
  })");
  RunSeconds(60);
  EXPECT_EQ(FindComponent<Gunvard_Turret>()->Target(), FindObject("Jet"));
}

// The first jet in the zone is the target until it leaves; the stay test then finds the one still inside.
// A jet shot down in the zone is retagged, and dropped though it is still there.
TEST_F(Turrets, HoldTheirTargetUntilItLeavesOrIsShotDown) {
  LoadScene(R"(return {
    object "PoolManager" { PoolManager {} },
    instance "units/targets/Enemy Gun Turret" {},
    object "North" { tag = "Player", layer = "Player", position = { 0, 300, 600 }, RigidBody { kinematic = true }, BoxCollider { size = { 8, 2.6, 12 } }, NpcHandler {} },
    object "East" { tag = "Player", layer = "Player", position = { 600, 300, 0 }, RigidBody { kinematic = true }, BoxCollider { size = { 8, 2.6, 12 } }, NpcHandler {} },
  })");
  const Gunvard_Turret& turret = *FindComponent<Gunvard_Turret>();
  RunFrames(3);
  const Ref<SceneObject> first = turret.Target();
  ASSERT_TRUE(first);
  const Ref<SceneObject> second = FindObject(first->Name() == "North" ? "East" : "North");

  const Vec3 place = first->Position();
  first->SetPosition({5000, 300, 5000});
  RunFrames(3);
  EXPECT_EQ(turret.Target(), second);

  second->SetTag("Destroyed");
  RunFrames(3);
  EXPECT_FALSE(turret.Target());
  first->SetPosition(place);
  RunFrames(3);
  EXPECT_EQ(turret.Target(), first);
}

// Without a target a turret picks a heading within its limits every so many seconds, and keeps it.
TEST_F(Turrets, PickIdleHeadingsWithinTheirLimits) {
  const struct { float interval, low, high; } cases[] = {{1, -30, 70}, {1, 0, 0}, {0, -30, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("every {} s within {} to {}", c.interval, c.low, c.high));
    LoadScene(fmt::format(R"(return {{ object "Turret" {{
      Gunvard_Turret {{ noTargetRandomMovementInterval = {}, minHorizontalAngle = {}, maxHorizontalAngle = {} }},
    }} }})",
                          c.interval, c.low, c.high));
    const Gunvard_Turret& turret = *Find<Gunvard_Turret>("Turret");
    std::set<float> headings;
    for (int second = 0; second < 20; ++second) {
      RunSeconds(1);
      const float heading = turret.IdleRotation();
      headings.insert(heading);
      const bool unlimited = c.low == 0 && c.high == 0;
      EXPECT_TRUE(heading >= 0 && heading < 360 && (unlimited || heading <= c.high || heading >= c.low + 360))
          << heading;
    }
    EXPECT_EQ(headings.size() > 1, c.interval > 0);
  }
}

}  // namespace
}  // namespace zelmar
