#include "engine/core/Text.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

TEST(Rotations, FollowTheLeftHandedConventions) {
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp)) << "positive pitch is nose down";
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp)) << "positive roll banks left";
  EXPECT_THAT(Euler(90, 90, 90) * kUp, IsNear(kForward)) << "roll, then pitch, then yaw";
  EXPECT_THAT(EulerAngles(Euler(-30, 200, -45)), IsNear({330, 200, 315}));
  EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear({90, 40, 0}, 0.05f));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
}

TEST(Rotations, StayFiniteForAwkwardDirections) {
  for (const Vec3& direction : {kUp, -kUp, -kForward, Vec3(1, 2, 3)}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
    EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction));
  }
  EXPECT_EQ(LookRotation(Vec3(0)), Quat());
  EXPECT_EQ(FromToRotation(Vec3(0), kUp), Quat());
  EXPECT_EQ(Angle(Vec3(0), kUp), 0);
  EXPECT_NEAR(Angle(RotateTowards(Quat(), Euler(0, 350, 0), 4), Euler(0, 356, 0)), 0, 1e-2f);
}

TEST(Smoothing, ArrivesWithoutOvershootAndStandsStillInAPause) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    value = SmoothDamp(value, 10, velocity, 0.3f, frame % 2 ? 1 / 60.0f : 0);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(Curves, HoldTheirEndsAndStayBetweenTheirKeys) {
  const Curve curve({{0, 0}, {1, 1}, {2, 1}, {3, 5}});
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(1.5f), 1);
  EXPECT_EQ(curve.Evaluate(9), 5);
  EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 4, 8).Evaluate(1), 2);
}

TEST(RandomNumbers, IntegerRangesExcludeTheTop) {
  RandomGenerator random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Numbers, RoundPrintAndParse) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(ToText(0.8f), "0.8");
  EXPECT_EQ(ToText(1.0f), "1");
  EXPECT_EQ(ToText(12.304f, 2), "12.3");
  EXPECT_EQ(ToText(-0.2f, 0), "0");
  EXPECT_EQ(ParseInt(" -12 "), -12);
  for (const char* bad : {"", "1.5", "12a", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace

}  // namespace zelmar
