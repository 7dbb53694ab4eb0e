#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Flock = EngineTest;

// Hangar raiders register with the flock as they are enabled, and one of them is later destroyed.
TEST_F(Flock, FliesOnWhenOneOfItsRaidersIsDestroyed) {
  std::string raiders;
  for (int i = 1; i <= 3; ++i) {
    raiders += fmt::format(R"(object "Raider {0}" {{
      tag = "Enemy", position = {{ {1}, 500, 0 }}, RigidBody {{ kinematic = true }}, Swoop_FlyMovement {{}},
      AIFighterLifeSystem {{}}, NpcHandler {{ Scripts = {{ FighterLifeSystem = "." }} }},
      HangarAttackUnit {{ _npcHandler = ".", _flyMovement = "." }},
    }},)",
                           i, i * 100);
  }
  LoadScene(R"(return {
    object "Flock" {
      FlockHandler { _flockMovementType = "Swoop_FlyMovement", _areJetsSpawnedExternally = true, _flyingAreaBox = { 400, 100, 400 } },
    },
    )" + raiders +
            "}");
  Destroy(*FindObject("Raider 2"));
  const Vec3 before = FindObject("Raider 3")->Position();
  RunFrames(30);
  EXPECT_GT(Distance(FindObject("Raider 3")->Position(), before), 1);
}

}  // namespace
}  // namespace zelmar
