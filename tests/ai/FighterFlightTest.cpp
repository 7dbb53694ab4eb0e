#include "ai/fighter/AIFighterFlightSystem.h"
#include "engine/effects/Trail.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Controls = AIFighterFlightSystem::Fighter_Controls;

/// Degrees a second, about all three axes.
constexpr float kTurnRate = 30;
constexpr float kSpacing = 10000;

/// Level jets side by side, far enough apart never to meet, each with its nose along z.
class FighterFlight : public EngineTest {
 protected:
  void LoadJets(int count, const std::string& settings = {}) {
    std::string jets;
    for (int i = 0; i < count; ++i) {
      jets += fmt::format(R"(object "Jet {}" {{ position = {{ {}, 1000, 0 }}, AIFighterFlightSystem {{
        pitchMaxSpeed = {}, yawMaxSpeed = {}, rollMaxSpeed = {}, {} }} }},)",
                          i, i * kSpacing, kTurnRate, kTurnRate, kTurnRate, settings);
    }
    LoadScene("return { " + jets + " }");
    // Without a pilot the jet keeps its own values, and says so.
    TakeErrors();
  }

  static Ref<AIFighterFlightSystem> Jet(int i) {
    return Find<AIFighterFlightSystem>(fmt::format("Jet {}", i));
  }
  /// Full rates towards a point that lies `offset` from the jet.
  static void Steer(int i, float throttle, Vec3 offset) {
    const Ref<AIFighterFlightSystem> jet = Jet(i);
    jet->FlightSystemInterface(Controls{throttle, 1, 1, 1, jet->Owner().Position() + offset});
  }
};

// Off the nose the jet banks until its canopy faces the target, or its belly when the target lies well
// below, and only then pulls; straight above it pulls at once.
TEST_F(FighterFlight, BanksTowardsTheTargetBeforeItPulls) {
  LoadJets(3);
  Steer(0, 0, {1000, 0, 0});
  Steer(1, 0, {0, 1000, 0});
  Steer(2, 0, {300, -1000, 300});
  // A sixth of a right angle of bank.
  RunSeconds(0.5f);

  const SceneObject &right = Jet(0)->Owner(), &above = Jet(1)->Owner(), &below = Jet(2)->Owner();
  EXPECT_LT(Angle(right.Forward(), kForward), 0.5f) << "pulled before the bank was done";
  EXPECT_GT(right.Up().x, 0.2f);
  EXPECT_GT(above.Forward().y, 0.2f);
  EXPECT_LT(Angle(above.Right(), kRight), 0.5f) << "rolled for a target straight above";
  EXPECT_LT(below.Up().x, -0.2f) << "rolled its canopy, not its belly, towards a target below";

  // The bank takes three seconds; then the nose comes round.
  RunSeconds(5);
  EXPECT_GT(right.Forward().x, 0.3f);
}

// Any throttle is full throttle; without one the jet eases back to cruise at three quarters of its braking
// rate, so that its speed's distance from the goal shrinks by the power 0.75 of what braking leaves.
TEST_F(FighterFlight, EasesTowardsTheSpeedThatTheSignOfTheThrottleChooses) {
  LoadJets(4);
  for (int i = 0; i < 4; ++i) Jet(i)->m_CurrentFlightSpeed = 1000;
  Steer(0, 0.4f, kForward * 5000.0f);
  Steer(1, 1, kForward * 5000.0f);
  Steer(2, 0, kForward * 5000.0f);
  Steer(3, -1, kForward * 5000.0f);
  RunSeconds(1);

  const AIFighterFlightSystem& jet = *Jet(0);
  EXPECT_GT(Jet(0)->m_CurrentFlightSpeed, 1000);
  EXPECT_FLOAT_EQ(Jet(0)->m_CurrentFlightSpeed, Jet(1)->m_CurrentFlightSpeed);
  const float coasted =
      (Jet(2)->m_CurrentFlightSpeed - jet.flightCruisingSpeed) / (1000 - jet.flightCruisingSpeed);
  const float braked = (Jet(3)->m_CurrentFlightSpeed - jet.flightMinSpeed) / (1000 - jet.flightMinSpeed);
  EXPECT_NEAR(std::log(coasted) / std::log(braked), 0.75f, 0.01f);
}

// A jet held to its height climbs no higher while it pulls up; with no speed from the remote values every
// jet stands where it is, and still turns.
TEST_F(FighterFlight, KeepsItsHeightOrItsPlaceWhenToldTo) {
  LoadJets(1, "_isVerticalMovementAllowed = false");
  Steer(0, 1, {0, 1000, 1000});
  RunSeconds(2);
  const SceneObject& held = Jet(0)->Owner();
  EXPECT_GT(held.Forward().y, 0.3f);
  EXPECT_FLOAT_EQ(held.Position().y, 1000);
  EXPECT_GT(held.Position().z, 0);

  LoadJets(1);
  DB_Firebase::Instance()->Data.JetSpeedMultiplier = 0;
  Steer(0, 1, {1000, 0, 0});
  const SceneObject& still = Jet(0)->Owner();
  const Vec3 place = still.Position();
  RunSeconds(2);
  EXPECT_THAT(still.Position(), IsNear(place));
  EXPECT_GT(still.Up().x, 0.5f);
}

// A pull draws vapour from the wing tips, which goes on for the trail's own length once the jet flies
// straight.
TEST_F(FighterFlight, WingTrailsLastATrailsLengthAfterThePull) {
  LoadScene(R"(return {
    object "PoolManager" { PoolManager {} },
    object "Jet" {
      position = { 0, 1000, 0 },
      AIFighterFlightSystem { wingTrail = template "units/WingTrail", WingTrailInfoArray = { { "Tip" } } },
      object "Tip" { position = { 5, 0, 0 } },
    },
  })");
  TakeErrors();
  AIFighterFlightSystem& jet = *Find<AIFighterFlightSystem>("Jet");
  const AIFighterFlightSystem::WingTrailInfo& tip = jet.WingTrailInfoArray[0];
  ASSERT_TRUE(tip.TrailRenderer);
  const float length = tip.TrailRenderer->time;
  EXPECT_EQ(tip.RemainTimeBeforeHide, length);

  // Straight above, so that it pulls at once.
  jet.FlightSystemInterface(Controls{0, 1, 1, 1, jet.Owner().Position() + Vec3{0, 5000, 100}});
  RunSeconds(0.2f);
  EXPECT_TRUE(tip.TrailRenderer->emitting);
  jet.FlightSystemInterface(Controls{0, 1, 1, 1, jet.Owner().Position() + jet.Owner().Forward() * 50000.0f});
  RunSeconds(length * 0.8f);
  EXPECT_TRUE(tip.TrailRenderer->emitting) << "stopped before the trail had run its length";
  RunSeconds(length * 0.4f);
  EXPECT_FALSE(tip.TrailRenderer->emitting);
}

}  // namespace
}  // namespace zelmar
