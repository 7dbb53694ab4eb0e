/*
 * A jet is flown by inputs set straight on its flight system, and its speed, attitude and position
 * after one or more frames are compared with rates worked out by hand. An input stays in force
 * until the next one is given, so a single call can steer many frames. Most tests start from the
 * fixture's jet with default figures, changing just those they are about. Speeds are in km/h and
 * distances in metres, hence the factor 3.6. The last test drives the whole jet with random keys
 * instead.
 */
#include "engine/core/Time.h"
#include "engine/effects/DebugLines.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/controls/Button.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "support/JetTest.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

// The length of a frame in these tests, in seconds. Rates per second are multiplied by it to give
// the change in one RunFrames().
constexpr float kStep = 1.0f / 60;

/// The model with its default figures, at 600 km/h, taking its input from the test.
class FlightModel : public JetTest {
 protected:
  void SetUp() override {
    TakeOff(R"(FighterSwitcher { fighterType = "Mirage2000" })");
    // Left on, the control system would pass its own input to the flight system over the test's.
    Get<FighterCenterControlSystem>().SetEnabled(false);
    flight = Get<FighterFlightSystem>();
    // Taking off has filled these with the Mirage2000's figures, so they are reset afterwards. The
    // figures expected below, such as 2.4 for thrust and 0.04 for braking, are the defaults.
    flight->speed_Settings = {};
    flight->accelerate_Settings = {};
    flight->rotate_Settings = {};
  }

  // The input stays set and the speed stays changed afterwards, so calls in a row build on each
  // other.
  float SpeedChangeInAStep(float speedInput) {
    const float before = flight->Get_Speed_KMPH();
    flight->FlightSystemInterface(speedInput, 0, 0, 0);
    RunFrames();
    return flight->Get_Speed_KMPH() - before;
  }

  Ref<FighterFlightSystem> flight;
};

// A jet's build copies these from its configuration; a scene without one can set them, and the rest keep
// their defaults.
TEST_F(JetTest, DataSetsTheFiguresThatAJetsBuildOtherwiseCopies) {
  LoadScene(R"(return object "Hangar" { object "Spare" { active = false, FighterFlightSystem {
    speed_Settings = { speedCruising = 900 }, accelerate_Settings = { thrustMinWait = 5 },
    rotate_Settings = { addRotR = { 1, 2, 3 } }, tailFlameMaxSpeed = 40, lowG_Vortexes = { { rateOverTime = 12 } },
    highSpeedEffectInfo = { maxRate = 30 }, engineSoundInfo = { neutralPitch = 1.3 },
  } } })");
  ASSERT_THAT(TakeErrors(), testing::IsEmpty());
  // The spare is inactive, and a search passes over such objects unless told to include them.
  const FighterFlightSystem& spare =
      *FindObject("Hangar")->GetComponentInChildren<FighterFlightSystem>(Inactive::Include);
  EXPECT_EQ(spare.speed_Settings.speedCruising, 900);
  EXPECT_EQ(spare.speed_Settings.speedMax, 2850);
  EXPECT_EQ(spare.accelerate_Settings.thrustMinWait, 5);
  EXPECT_EQ(spare.accelerate_Settings.acceleR, 2.4f);
  EXPECT_EQ(spare.rotate_Settings.addRotR, Vec3(1, 2, 3));
  EXPECT_EQ(spare.rotate_Settings.pitchUpToDownR, 0.8f);
  EXPECT_EQ(spare.tailFlameMaxSpeed, 40);
  ASSERT_EQ(spare.lowG_Vortexes.Count(), 1);
  EXPECT_EQ(spare.lowG_Vortexes[0].rateOverTime, 12);
  EXPECT_EQ(spare.highSpeedEffectInfo.maxRate, 30);
  EXPECT_EQ(spare.highSpeedEffectInfo.maxColorAlpha, 0.2f);
  EXPECT_EQ(spare.engineSoundInfo.neutralPitch, 1.3f);
  EXPECT_EQ(spare.engineSoundInfo.pitchFadeDamping, 0.6f);
}

TEST_F(FlightModel, CruisesLevelAtThreeTenthsOfItsSpeedWhateverTheRudder) {
  const Vec3 start = jet->Position();
  flight->FlightSystemInterface(0, 1, 0, 0);
  RunFrames(60);
  // 600 km/h is 166.7 m/s, and three tenths of that is 50 metres in the 60 frames. The full rudder
  // input must not bend the path.
  EXPECT_THAT(jet->Position() - start, IsNear({0, 0, 600 / 3.6f * 0.3f}, 0.01f));
}

TEST_F(FlightModel, ThrustBrakeAndTheReturnToCruiseFollowTheirRates) {
  // Thrust adds 2.4 * 50 = 120 km/h a second, or 2 in a step.
  EXPECT_NEAR(SpeedChangeInAStep(1), 2.4f * 50 * kStep, 0.01f);
  // Braking grows with the speed, which is 602 after the step of thrust above. The loss is about
  // 3.8 km/h.
  EXPECT_NEAR(SpeedChangeInAStep(-1), -0.04f * 602 * 9.5f * kStep, 0.01f);

  // Without input the speed drifts to the cruising speed. From above it does so at a tenth of the
  // braking rate, and from below, as with the 800 further down, at half the thrust.
  flight->speed_Settings.speedCruising = 400;
  const float speed = flight->Get_Speed_KMPH();
  EXPECT_NEAR(SpeedChangeInAStep(0), -0.1f * 0.04f * speed * 9.5f * kStep, 0.01f);
  flight->speed_Settings.speedCruising = 800;
  EXPECT_NEAR(SpeedChangeInAStep(0), 0.5f * 2.4f * 50 * kStep, 0.01f);

  for (const Vec2& inputAndLimit : {Vec2(-1, 150), Vec2(1, 2850)}) {
    flight->FlightSystemInterface(inputAndLimit.x, 0, 0, 0);
    // The brake stops at 150 km/h, from where the second pass starts. At 120 km/h a second the
    // 2700 up to the top speed would take 22.5 seconds, so it is the afterburner that fits the
    // climb into 20.
    RunSeconds(20);
    EXPECT_NEAR(flight->Get_Speed_KMPH(), inputAndLimit.y, 0.01f);
  }
}

TEST_F(FlightModel, TheAfterburnerLightsAfterItsWaitAndGoesOutAtOnce) {
  flight->FlightSystemInterface(1, 0, 0, 0);
  // The wait is 3 seconds, so this stops just short of it and the next run goes just past it.
  RunSeconds(2.9f);
  EXPECT_FALSE(flight->Get_AB());
  RunSeconds(0.2f);
  EXPECT_TRUE(flight->Get_AB());
  EXPECT_NEAR(SpeedChangeInAStep(1), 1.5f * 2.4f * 50 * kStep, 0.01f);
  RunSeconds(1);
  const ParticleSystem& flame = *flight->tailFlameArray[0].tailFlameParticleSystem;
  EXPECT_GT(flame.tint.a, 0.9f);

  // Called for its input alone. The afterburner is out after this one step, while the flame is
  // given a second to fade.
  SpeedChangeInAStep(0);
  EXPECT_FALSE(flight->Get_AB());
  RunSeconds(1);
  EXPECT_EQ(flame.tint.a, 0);
}

TEST_F(FlightModel, WithoutAWaitThrustFollowsTheFlames) {
  flight->accelerate_Settings.thrustMinWait = 0;
  EXPECT_FALSE(flight->Get_AB());
  // With no wait set, thrust reads a half at neutral input and reaches 1 in a single step of full
  // input, with the afterburner lit in the same step.
  EXPECT_NEAR(flight->Get_Thrust(), 0.5f, 1e-3f);
  SpeedChangeInAStep(1);
  EXPECT_TRUE(flight->Get_AB());
  EXPECT_NEAR(flight->Get_Thrust(), 1, 1e-3f);
}

TEST_F(FlightModel, EachAxisTurnsAtItsRate) {
  // High enough for the turn to reach its full rate within the one step that each case runs.
  flight->rotate_Settings.addRotR = Vec3(1000);
  struct Case {
    float speed, pitch, roll;
    Vec3 degrees;
  };
  // A negative pitch input raises the nose: 350 * 0.13 / 60 is 0.76 degrees in a step. Pushing
  // down turns at 0.8 of that, and braking makes the pitch 1.5 times as fast. A roll also brings a
  // degree of yaw with it.
  const Case cases[] = {
      {0, -1, 0, {-350 * 0.13f * kStep, 0, 0}},
      {0, 1, 0, {350 * 0.13f * 0.8f * kStep, 0, 0}},
      // The bank loses a fifteenth to levelling in the same step.
      {0, 0, 1, {0, -1, 255 * 0.7f * kStep * (1 - 4 * kStep)}},
      {-1, -1, 0, {-350 * 0.13f * 1.5f * kStep, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case has to start level, as the angles read afterwards are taken as the change itself.
    jet->SetRotation({});
    flight->FlightSystemInterface(c.speed, 0, c.pitch, c.roll);
    RunFrames();
    const Vec3 angles = jet->EulerAngles();
    // Euler angles may come back as 359.24 for -0.76, and DeltaAngle brings them to the signed
    // value.
    EXPECT_THAT(Vec3(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)),
                IsNear(c.degrees, 0.02f));
  }
}

// The velocity swings a twelfth of the way to the nose in a step, and loses to gravity by how far the
// wings are off level: nothing upright, twice as much upside down as on edge.
TEST_F(FlightModel, GravityPullsHarderTheFurtherTheWingsAreFromLevel) {
  for (const float bank : {0.0f, 90.0f, 180.0f}) {
    jet->SetEulerAngles({0, 0, bank});
    const Vec3 before = flight->Get_Velocity_KMPH();
    // With the cruising speed equal to the present one, there is no drift towards it to mix with
    // the pull of gravity.
    flight->speed_Settings.speedCruising = Length(before);
    RunFrames();
    // 9.81 m/s² is 0.59 km/h in a step. The factor is 0 when level, 1 on edge and 2 upside down,
    // where the loss is 1.18.
    const float loss = 9.81f * 3.6f * kStep * (1 - std::cos(bank * kDegreesToRadians));
    const Vec3 expected = Lerp(before, jet->Forward() * Length(before), 5 * kStep) - Vec3(0, loss, 0);
    EXPECT_THAT(flight->Get_Velocity_KMPH(), IsNear(expected, 0.01f)) << bank;
  }
}

TEST_F(FlightModel, SteepAttitudesAreDrawnBack) {
  jet->SetEulerAngles({0, 0, 60});
  RunFrames();
  // Levelling first takes a fifteenth, from 60 to 56 degrees. The limit then draws the bank a
  // sixth of the way to 39.9, which gives about 53.3.
  EXPECT_NEAR(jet->EulerAngles().z, Lerp(60 * (1 - 4 * kStep), 39.9f, 10 * kStep), 0.2f);

  // The limits differ: the nose may point 44.9 degrees down and 50.1 up. One step takes a sixth of
  // the excess, so 70 becomes about 65.8.
  for (const Vec2& pitchAndLimit : {Vec2(70, 44.9f), Vec2(-70, -50.1f)}) {
    jet->SetEulerAngles({pitchAndLimit.x, 0, 0});
    RunFrames();
    EXPECT_NEAR(flight->GetRotationX(), Lerp(pitchAndLimit.x, pitchAndLimit.y, 10 * kStep), 0.2f);
  }
}

TEST_F(FlightModel, StaysAboveTheGroundAndBelowTheCeiling) {
  jet->SetPosition({0, 500, 0});
  flight->FlightSystemInterface(1, 0, 1, 0);
  float lowest = kInfinity;
  // Twenty seconds of full thrust with the nose held down. The height is taken every frame, as a
  // dip between two longer runs would go unseen.
  for (int i = 0; i < 1200; ++i, RunFrames()) lowest = std::min(lowest, jet->Position().y);
  EXPECT_GT(lowest, 240);
  EXPECT_TRUE(Temp::IsPlayerNearGround);

  jet->SetPosition({0, 4950, 0});
  flight->FlightSystemInterface(0, 0, -1, 0);
  RunSeconds(5);
  EXPECT_NEAR(jet->Position().y, 5000, 2);

  // The switch that keeps the jet off the ground also holds it under the ceiling. With it off, the
  // climb input still in force carries the jet past 5000.
  flight->_isAvoidGroundCollision = false;
  RunSeconds(1);
  EXPECT_GT(jet->Position().y, 5050);
}

TEST_F(FlightModel, TheEvasiveRollTurnsAQuarterCircleTowardsTheLowerWing) {
  for (const Vec2& bankAndTurn : {Vec2(0, 0), Vec2(10, -90), Vec2(-10, 90)}) {
    jet->SetEulerAngles({0, 0, bankAndTurn.x});
    flight->PerformEVS();
    RunSeconds(1);
    // With the wings level there is no turn, and the button can be used again within the first
    // second. A turn still has it locked then and gives it back by the end of the next.
    EXPECT_EQ(flight->Evasive->interactable, bankAndTurn.y == 0);
    RunSeconds(1);
    EXPECT_NEAR(DeltaAngle(0, jet->EulerAngles().y), bankAndTurn.y, 0.5f);
    EXPECT_TRUE(flight->Evasive->interactable);
    EXPECT_FALSE(FighterFlightSystem::evadingCam);
  }
}

// A roll either way starts the clock again at the pace it had before a pause, whatever slowed it since.
TEST_F(FlightModel, AnEvasiveRollEitherWayResumesTheGame) {
  for (const float bank : {10.0f, -10.0f}) {
    jet->SetEulerAngles({0, 0, bank});
    // The game was not paused here, so the pace to go back to is the normal 1.
    Time::SetScale(0.3f);
    flight->PerformEVS();
    RunSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1) << bank;
    // Lets the roll finish before the next pass sets a new bank.
    RunSeconds(2);
  }
}

TEST_F(FlightModel, TheGroundChecksAskForAvoidanceAndTheirOwnSwitches) {
  struct Case {
    bool avoid, checkDown, turnDown, checkFront, turnFront;
    // The answers expected for the five switches above, in the order in which they are asked for.
    bool downCheck, downTurn, frontCheck, frontTurn;
  };
  for (const Case& c : {
           // A turn needs its own switch, its check's switch and avoidance. In the third case the
           // front turn is allowed but its check is off, so both front answers are no; the fourth
           // shows the same for the turn below.
           Case{true, true, true, true, true, true, true, true, true},
           Case{false, true, true, true, true, false, false, false, false},
           Case{true, true, false, false, true, true, false, false, false},
           Case{true, false, true, true, false, false, false, true, false},
       }) {
    flight->_isAvoidGroundCollision = c.avoid;
    flight->_isCheckDownHit = c.checkDown;
    flight->_isJetDownHitManeuverAllowed = c.turnDown;
    flight->_isCheckFrontHit = c.checkFront;
    flight->_isJetFrontHitManeuverAllowed = c.turnFront;
    EXPECT_EQ(flight->_isDownHitCheckAllowed(), c.downCheck);
    EXPECT_EQ(flight->_isDownHitRotationAllowed(), c.downTurn);
    EXPECT_EQ(flight->_isFrontHitCheckAllowed(), c.frontCheck);
    EXPECT_EQ(flight->_isFrontHitRotationAllowed(), c.frontTurn);
  }
}

// The ray below reaches at least a tenth past the hover height; only a debug build draws the two probes.
TEST_F(FlightModel, ADebugBuildDrawsTheGroundProbesAndTheRayBelowOutreachesTheHover) {
  const struct {
    float hoverHeight;
    bool debugBuild;
    float rayBelow;
    int linesDrawn;
  } cases[] = {{300, false, 500, 0}, {600, false, 660, 0}, {300, true, 500, 2}};
  for (const auto& c : cases) {
    // The frame may write a longer ray back into this field, so it is set anew for each case. A
    // hover height of 600 makes it 660, while 300 needs just 330 and leaves the 500 alone.
    flight->_downCheckDistance = 500;
    flight->_hoverHeight = c.hoverHeight;
    platform.GetDevice().Facts().debugBuild = c.debugBuild;
    RunFrames();
    EXPECT_FLOAT_EQ(flight->_downCheckDistance, c.rayBelow) << c.hoverHeight;
    EXPECT_EQ(DebugLines::CountThisFrame(), c.linesDrawn) << c.debugBuild;
  }
}

// Below its hover height the body is pushed up by the share of the height it lacks; above it, not at all.
TEST_F(FlightModel, TheBodyHoverLiftsOnlyBelowTheHoverHeight) {
  RigidBody& body = *flight->Fighter;
  for (const Vec2& heightAndLift : {Vec2(150, 50), Vec2(450, 0), Vec2(700, 0)}) {
    jet->SetPosition({0, heightAndLift.x, 0});
    body.SetVelocity({});
    // Called directly and read with no frame in between, so the velocity holds this push alone:
    // the lift times one physics step.
    flight->HoverOverGroundRB();
    EXPECT_NEAR(body.Velocity().y, heightAndLift.y * Time::PhysicsStep(), 1e-4f) << heightAndLift.x;
  }
}

TEST_F(FlightModel, ARollThatIsCutShortLeavesNothingLocked) {
  jet->SetEulerAngles({0, 0, 10});
  flight->PerformEVS();
  RunSeconds(0.5f);
  flight->FlareAction();
  jet->SetActive(false);
  // These flags are static and outlive the jet. Left set by a roll or flare that was cut short,
  // they would still hold for the next jet.
  EXPECT_FALSE(FighterFlightSystem::evadingCam || FighterFlightSystem::flareaction);
  EXPECT_TRUE(flight->Evasive->interactable);
}

TEST_F(FlightModel, TheAssistTurnsToACloseLockedEnemyUntilLockAndRangeAreBothLost) {
  // Switched off so that it does not replace the lock that the test writes into it by hand.
  flight->targetInfo->SetEnabled(false);
  const Ref<SceneObject> enemy = Spawn("Enemy Jet");
  SingleTargetStateInfo& lock = flight->targetInfo->singleTargetStateInfo;
  lock = {.target = enemy, .isTargetInAttackRange = true, .isTargetLocked = true};

  // This is 707 metres away, too far for the assist even with a lock. The 300 by 300 below is 424
  // metres and near enough.
  enemy->SetPosition(jet->Position() + Vec3(500, 0, 500));
  RunFrames();
  EXPECT_FALSE(flight->lookNow);

  enemy->SetPosition(jet->Position() + Vec3(300, 0, 300));
  RunFrames();
  // The enemy bears 45 degrees to the right, and one frame turns the jet by the share slerpValue
  // of that.
  EXPECT_NEAR(jet->EulerAngles().y, 45 * flight->slerpValue, 0.01f);
  RunSeconds(1);
  EXPECT_LT(Camera::Main()->fieldOfView, 55);

  // Range alone still holds the assist, so the circle stays until that is lost as well. The long
  // run afterwards gives the view time to widen back to 60.
  lock.isTargetLocked = false;
  RunFrames();
  EXPECT_TRUE(flight->OuterCircle->IsActive());
  lock.isTargetInAttackRange = false;
  RunSeconds(8);
  EXPECT_FALSE(flight->OuterCircle->IsActive());
  EXPECT_NEAR(Camera::Main()->fieldOfView, 60, 0.1f);
}

TEST_F(FlightModel, WithoutALockToReadTheAssistStandsAsideAndTheJetFliesOn) {
  flight->targetInfo = {};
  const Vec3 start = jet->Position();
  RunFrames(60);
  // The same 50 metres as in the cruise test, so the missing reference must not stop the rest of
  // the flight step.
  EXPECT_THAT(jet->Position() - start, IsNear({0, 0, 600 / 3.6f * 0.3f}, 0.01f));
  EXPECT_FALSE(flight->lookNow);
}

TEST_F(JetTest, TenMinutesOfRandomInputAndPausesLeaveEveryPoseFinite) {
  constexpr Key kKeys[] = {Key::LeftArrow, Key::RightArrow, Key::UpArrow,   Key::DownArrow, Key::W,
                           Key::S,         Key::R,          Key::LeftShift, Key::Space,     Key::D,
                           Key::A,         Key::Q,          Key::F,         Key::Tab,       Key::C};
  const char* schemes[] = {"Joystick", "TouchPad", "Gyro"};
  // Set before taking off, and plentiful, so that flares go on being fired for the whole run.
  Prefs::SetInt("FlaresLeft", 10000);
  TakeOff(R"(FighterMissileSystem { _isInfiniteAmmo = true },
             FighterDetectValidBattleArea { stayTimeOutEvent = call(".", "PlayerHandler.ResetFnc") })");
  // The fixed seed makes each run press the same keys, so a failure can be repeated.
  RandomGenerator random(7);
  // Real time is used as it goes on while the game is paused; game time would stand still and the
  // loop with it.
  while (Time::RealNow() < 600) {
    const Key key = kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))];
    Hold(key, random.Fraction() < 0.5f);
    // Four calls in five pass false, so a pause seldom lasts long and most of the run is spent
    // flying.
    if (random.Fraction() < 0.1f) StaticMethods::PauseGame(random.Fraction() < 0.2f);
    if (random.Fraction() < 0.02f) {
      const int chosen = random.Range(0, 3);
      Prefs::SetInt("SelectedControls", chosen);
      // The position in the list of schemes has to match the stored number, and exactly one scheme
      // is left active.
      for (int i = 0; i < 3; ++i) FindObject("/Controls")->FindChild(schemes[i])->SetActive(i == chosen);
      platform.Post(TiltEvent{random.InsideUnitSphere()});
    }
    RunFrames(random.Range(1, 20));
    for (const SceneObject* object : {jet.Get(), &Camera::Main()->Owner()})
      ASSERT_TRUE(IsFinite(object->Position() + object->Forward())) << object->Name();
  }
}

}  // namespace
}  // namespace zelmar
