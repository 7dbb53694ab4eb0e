#include "ai/ambient/FlockHandler.h"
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

// A drifting flock heads each body for a new point of its area every two seconds, switched off or not.
TEST_F(Flock, DriftsOnWhileItsHandlerIsSwitchedOff) {
  LoadScene(R"(return {
    object "Flock" { FlockHandler { _flyingObjects = { { Name = "Gull", Rb = "/Gull" } }, _flyingAreaRadius = 100 } },
    object "Gull" { RigidBody {} },
  })");
  FindObject("Flock")->SetActive(false);
  const Vec3 start = FindObject("Gull")->Position();
  RunSeconds(1.5f);
  EXPECT_EQ(FindObject("Gull")->Position(), start) << "not before the first two seconds";
  RunSeconds(5);
  EXPECT_GT(Distance(FindObject("Gull")->Position(), start), 1);
}

// Round areas are drawn within half their radius; a shape the flock does not know draws like a cylinder.
TEST_F(Flock, PicksItsPointsInsideItsArea) {
  using Shape = FlockHandler::FlyingAreaShapes;
  const struct {
    Shape shape;
    bool round, cylinder;
    float widest, highest;
  } cases[] = {
      {Shape::Circle, true, false, 50, 0},   {Shape::Square, false, false, 200 * 1.4143f, 0},
      {Shape::Sphere, true, false, 50, 50},  {Shape::Cube, false, false, 200 * 1.4143f, 100},
      {Shape::Cylinder, true, true, 50, 15}, {Shape(7), false, false, 50, 15},
  };
  LoadScene(R"(return { object "Flock" { position = { 10, 500, 20 },
    FlockHandler { _flyingAreaRadius = 100, _flyingAreaHeight = 30, _flyingAreaBox = { 400, 200, 400 } } } })");
  FlockHandler& flock = *Find<FlockHandler>("Flock");
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    flock._flyingAreaShape = c.shape;
    EXPECT_EQ(flock.IsShapeRound(), c.round);
    EXPECT_EQ(flock.IsShapeCylinder(), c.cylinder);
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
      const Vec3 offset = flock.GetRandomPointInFlyingArea() - Vec3(10, 500, 20);
      EXPECT_LE(Length(Vec3(offset.x, 0, offset.z)), c.widest + 1e-3f);
      highest = std::max(highest, std::abs(offset.y));
    }
    EXPECT_LE(highest, c.highest + 1e-3f);
    if (c.highest > 0) {
      EXPECT_GT(highest, c.highest / 2) << "the area has height";
    }
  }
}

}  // namespace
}  // namespace zelmar
