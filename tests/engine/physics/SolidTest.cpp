/*
 * Sets a fast yes-or-no contact test between solids against the overlap test that returns
 * contacts. A table of solids is placed round one sphere of radius 100 and asked from both sides;
 * a flat triangle is then tried with a sphere alone.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/physics/detection/Solid.h"

namespace zelmar {
namespace {

// Hands ownership through, so that a placed solid can be built inside an initializer.
std::unique_ptr<Solid> Placed(std::unique_ptr<Solid> solid, Vec3 position, Quat rotation = Quat()) {
  solid->Place(position, rotation);
  return solid;
}

// The quick test for triggers must agree with the exact one: deep inside, just touching, just apart.
TEST(SolidTest, TouchingAgreesWithTheExactOverlap) {
  const struct {
    const char* what;
    std::unique_ptr<Solid> other;
    bool touches;
  } cases[] = {
      {"a jet at the heart of a great sphere", Placed(Solid::Box({10, 3, 15}), {5, 0, 0}), true},
      {"a box just inside its rim", Placed(Solid::Box({2, 2, 2}), {100.5f, 0, 0}), true},
      {"a box just past its rim", Placed(Solid::Box({2, 2, 2}), {101.5f, 0, 0}), false},
      {"a turned box reaching in with a corner",
       Placed(Solid::Box({2, 2, 2}), {100.9f, 0, 0}, AngleAxis(45, kUp)), true},
      {"a small sphere inside", Placed(Solid::Sphere(1), {0, -60, 0}), true},
      {"a small sphere outside", Placed(Solid::Sphere(1), {0, -101.5f, 0}), false},
      {"a capsule across the rim", Placed(Solid::Capsule(1, 10), {0, 0, 103}), true},
      {"a capsule far away", Placed(Solid::Capsule(1, 10), {0, 0, 500}), false},
  };
  const std::unique_ptr<Solid> zone = Placed(Solid::Sphere(100), {0, 0, 0});
  for (const auto& [what, other, touches] : cases) {
    EXPECT_EQ(zone->Touches(*other), touches) << what;
    EXPECT_EQ(other->Touches(*zone), touches) << what;
    // Box sizes are full lengths: at 100.5 the near face lies at 99.5, inside the rim, and at
    // 101.5 it lies at 100.5, outside.
    EXPECT_EQ(!zone->Overlap(*other).empty(), touches) << what;
  }
}

TEST(SolidTest, TouchingATriangleMeshIsTheExactTest) {
  const std::unique_ptr<Solid> ground =
      Placed(Solid::Triangles({{-50, 0, -50}, {50, 0, -50}, {0, 0, 50}}, {0, 1, 2}), {});
  EXPECT_TRUE(Placed(Solid::Sphere(2), {0, 1, 0})->Touches(*ground));
  // With radius 2, a centre at height 3 leaves a gap of 1.
  EXPECT_FALSE(Placed(Solid::Sphere(2), {0, 3, 0})->Touches(*ground));
}

}  // namespace
}  // namespace zelmar
