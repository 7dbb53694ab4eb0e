#include "ai/fighter/AIFighterSensorSystem.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Sensors = EngineTest;

constexpr Vec3 kNose{0, 1000, 0};

// The nose looks along z. A contact outranks the ground, and the ground what is ahead.
TEST_F(Sensors, SteerClearOfWhatTheyNoticedLast) {
  LoadScene(
      R"(return { object "Enemy" { position = { 0, 1000, 0 }, AIFighterSensorSystem { detectStartPoint = "." } } })");
  AIFighterSensorSystem& sensor = *Find<AIFighterSensorSystem>("Enemy");
  const struct {
    bool hit, ground;
    Vec3 expected;
  } cases[] = {
      {false, false, kNose + Vec3(0, 0, -1)},
      {false, true, kNose + Vec3(0, 0, -100)},
      {true, true, Vec3(7, 8, 9)},
  };
  for (const auto& c : cases) {
    sensor.IsHitSomething = c.hit;
    sensor.WillHitGround = c.ground;
    sensor.IsHit_AvoidPos = {7, 8, 9};
    const Vec3 escape = sensor.GetAvoidHitPos();
    EXPECT_NEAR(Distance(escape, c.expected), 0, 1e-3f) << c.hit << c.ground;
  }
}

// A fighter back from its pool has forgotten its last contact.
TEST_F(Sensors, ForgetTheLastContactWhenEnabledAgain) {
  LoadScene(
      R"(return { object "Enemy" { position = { 0, 1000, 0 }, AIFighterSensorSystem { detectStartPoint = "." } } })");
  AIFighterSensorSystem& sensor = *Find<AIFighterSensorSystem>("Enemy");
  sensor.IsHitSomething = true;
  sensor.IsHit_AvoidPos = {7, 8, 9};
  sensor.Owner().SetActive(false);
  sensor.Owner().SetActive(true);
  EXPECT_FALSE(sensor.IsHitSomething);
  EXPECT_EQ(sensor.IsHit_AvoidPos, Vec3(0));
}

}  // namespace
}  // namespace zelmar
