/*
 * Flies the whole player jet and checks how its systems work together: the choice of model, stick
 * and tilt input, moving surfaces, missile launches, a reset and the edge of the battle area. Most
 * tests take off with settings given as script, press keys or call a component, let time run and
 * read the components' fields. Preferences outlast a take-off, so they are set before the one that
 * needs them, and a second take-off shows whether a setting was kept.
 */
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/animation/JetAnimationSystems.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/jet/FighterConfiguration.h"
#include "flight/jet/FighterDetectValidBattleArea.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "missions/player/PlayerHandler.h"
#include "platform/Log.h"
#include "support/JetTest.h"
#include "support/LoggedEvents.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

using PlayerJet = JetTest;
using FighterType = FighterSwitcher::FighterType;

TEST_F(PlayerJet, EachJetOfTheHangarIsFasterAndTougherThanTheOneBefore) {
  float speed = 0;
  int life = 0;
  // The names stand in rising order of speed and life. The comparison is strict, so two neighbours
  // with equal figures fail too.
  for (const char* name : {"Mirage2000", "F5", "F4", "F16", "J20", "Rafale", "F18", "Mig29", "F22", "F35"}) {
    TakeOff(fmt::format(R"(FighterSwitcher {{ fighterType = "{}" }})", name));
    RunFrames(3);
    EXPECT_GT(Get<FighterFlightSystem>().speed_Settings.speedMax, speed) << name;
    EXPECT_GT(Get<FighterLifeSystem>().LifeCurrent(), life) << name;
    speed = Get<FighterFlightSystem>().speed_Settings.speedMax;
    life = Get<FighterLifeSystem>().LifeCurrent();
  }
}

// The stock and reload figures are the builder's and the missile system's own, whatever the jet says.
TEST_F(PlayerJet, AJetsOwnMissileStockAndReloadTimesChangeNothing) {
  // The config has to be written before the take-off that builds the jet from it. It asks for 3
  // and 2 missiles, yet the stocks below read 10000.
  WriteData("templates/FighterConfigs/PlayerFighters/F16/F16_A",
            R"(return instance "FighterConfigs/PlayerFighters/F18/F18_Camouflage" {
              FighterConfiguration { generalMissileMaxNum = 3, generalMissileReloadTime = 0.5,
                                     specialMissileMaxNum = 2, specialMissileReloadTime = 0.5 },
            })");
  TakeOff(R"(FighterSwitcher { fighterType = "F16" })");
  EXPECT_EQ(Get<FighterMissileSystem>().generalMissileNum, 10000);
  EXPECT_EQ(Get<FighterMissileSystem>().specialMissileNum, 10000);
  EXPECT_EQ(Get<FighterMissileSystem>().SuperMissileStartCount, 10000);
}

TEST_F(PlayerJet, ANewModelReplacesTheOldButAnUnknownOneDoesNot) {
  TakeOff();
  FighterSwitcher& switcher = Get<FighterSwitcher>();
  // The reference tests false once its object is gone, which tells a kept model from a replaced
  // one.
  const Ref<SceneObject> first = jet->FindChild("FighterPrefab");
  switcher.fighterType = FighterType::J20;
  switcher.j20Color = static_cast<FighterSwitcher::J20Color>(1);
  // No model is found for this colour, so the old one stays.
  switcher.Fighter_Switch();
  EXPECT_TRUE(first);
  TakeErrors();

  switcher.fighterType = FighterType::F20;
  switcher.Fighter_Switch();
  EXPECT_FALSE(first);
  // This model comes without a FighterConfiguration and still replaces the old one, so code that
  // looks for the component on a model has to allow for null.
  EXPECT_FALSE(jet->FindChild("FighterPrefab")->GetComponent<FighterConfiguration>());
  EXPECT_EQ(switcher.specialMissileStateUIParent->ChildCount(), 4);
}

TEST_F(PlayerJet, TheStickGivesItsAxesAndTheSettingsAreKept) {
  Prefs::SetInt("SelectedControls", 0);
  TakeOff(R"(FighterCenterControlSystem { sensitivitySlider = "/Slider" })",
          R"(object "Slider" { Slider { maxValue = 100 } })");
  FindObject("/Controls")->FindChild("Joystick")->SetActive(true);
  const FighterHardwareInputSystem& input = Get<FighterHardwareInputSystem>();
  FighterCenterControlSystem& coordinator = Get<FighterCenterControlSystem>();

  Hold(Key::RightArrow);
  RunSeconds(0.5f);
  // Roll is negative to the right and goes beyond 1, to 1.2, while pitch below stops at 1.
  EXPECT_NEAR(input.RollInput, -1.2f, 1e-3f);
  Hold(Key::RightArrow, false);
  Hold(Key::UpArrow);
  RunSeconds(0.5f);
  EXPECT_NEAR(input.PitchInput, -1, 1e-3f);
  coordinator.InvertControls();
  RunFrames();
  // One frame is enough: the key is still held, and the pitch goes from -1 to 1 without a new
  // press.
  EXPECT_NEAR(input.PitchInput, 1, 1e-3f);
  EXPECT_EQ(Prefs::GetInt("InvertControls"), 1);

  coordinator.SetSensitivity();
  // SetSensitivity carries the present value to the slider, and ChangeSensitivity below takes the
  // slider's value back. The slider's maximum of 100 leaves room for both 35 and 12.
  EXPECT_EQ(coordinator.sensitivitySlider->GetValue(), 35);
  coordinator.sensitivitySlider->SetValue(12);
  coordinator.ChangeSensitivity();
  // The new jet has no slider and gets no call to invert, so the 12 and the inversion can come
  // only from what was stored.
  TakeOff();
  EXPECT_EQ(Get<FighterFlightSystem>().rotate_Settings.addRotR.z, 12);
  EXPECT_TRUE(Get<FighterHardwareInputSystem>().isInverted);
}

// Data can move the throttle, the brake and the map switch to other keys; the brake still wins.
TEST_F(JetTest, DataRebindsTheThrottleBrakeAndMapKeys) {
  TakeOff(R"(FighterHardwareInputSystem { engineAxis = { "Digit8", "Digit9" }, ChangeMapButton = "M" })");
  RunFrames();
  auto& input = Get<FighterHardwareInputSystem>();
  int mapSwitches = 0;
  input.ChangeMapEvent += [&mapSwitches] { ++mapSwitches; };
  // Each row is one key going down or up, with the speed input a frame later; keys stay down
  // between rows. Digit8 gives 1, Digit9 on top of it gives -1, and letting go of Digit9 brings
  // back 1 because Digit8 is still held. W has to give 0, as the axis no longer listens to it.
  const struct {
    Key key;
    bool down;
    float speedInput;
  } strokes[] = {{Key::Digit8, true, 1},  {Key::Digit9, true, -1}, {Key::Digit9, false, 1},
                 {Key::Digit8, false, 0}, {Key::W, true, 0},       {Key::W, false, 0}};
  for (const auto& stroke : strokes) {
    Hold(stroke.key, stroke.down);
    RunFrames();
    EXPECT_EQ(input.SpeedControlInput, stroke.speedInput) << KeyName(stroke.key) << stroke.down;
  }
  EXPECT_FALSE(input.engineAxis.positiveButtonIsDown);
  EXPECT_FALSE(input.engineAxis.negativeButtonIsDown);
  // Both keys are tapped but only one switch may be counted, so R must not work beside M.
  Tap(Key::R);
  Tap(Key::M);
  EXPECT_EQ(mapSwitches, 1);
}

TEST_F(PlayerJet, TiltIsClampedAndMeasuredFromTheCalibratedAttitude) {
  Prefs::SetInt("SelectedControls", 2);
  TakeOff();
  FighterHardwareInputSystem& input = Get<FighterHardwareInputSystem>();
  // Each pair is the tilt posted on both axes and the pitch expected from it. A tilt of 2 stops at
  // roll -1 and pitch 0.75, and a tilt of -2 at roll 1 and pitch -0.5, so the pitch has a
  // different limit each way.
  for (const Vec2& tiltAndPitch : {Vec2(2, 0.75f), Vec2(-2, -0.5f)}) {
    platform.Post(TiltEvent{{tiltAndPitch.x, tiltAndPitch.x, -1}});
    RunFrames(10);
    EXPECT_EQ(Vec2(input.RollInput, input.PitchInput), Vec2(-Sign(tiltAndPitch.x), tiltAndPitch.y));
  }
  // The last tilt of -2 still holds, so the attitude that gave full roll a moment ago now has to
  // read as zero.
  input.Calibrate();
  RunFrames(20);
  EXPECT_THAT(Vec3(input.RollInput, input.PitchInput, 0), IsNear({}));
}

TEST_F(PlayerJet, TheTutorialFreezesTheSteeringOutsideItsStep) {
  TakeOff("", "", "Tutorial");
  const FighterHardwareInputSystem& input = Get<FighterHardwareInputSystem>();
  Hold(Key::UpArrow);
  RunSeconds(0.5f);
  EXPECT_EQ(input.PitchInput, 0);
  Is::TutorialRotationInputStepStarted = true;
  RunFrames();
  const float pitch = input.PitchInput;
  // The key has been down since before the step, so one frame is enough to move the pitch. Only
  // its sign is certain after so short a time.
  EXPECT_LT(pitch, 0);
  Is::TutorialRotationInputStepCompleted = true;
  // Frozen means held, not set back: with the key released after the step, the pitch keeps its
  // last value and does not return to zero.
  Hold(Key::UpArrow, false);
  RunSeconds(0.5f);
  EXPECT_EQ(input.PitchInput, pitch);
}

TEST_F(PlayerJet, SurfacesAndNozzlesFollowTheInput) {
  TakeOff(R"(FighterSwitcher { fighterType = "F22" })");
  // With the coordinator off, the surfaces follow only the values passed in below.
  Get<FighterCenterControlSystem>().SetEnabled(false);
  F22AnimationSystem& model = *jet->GetComponentInChildren<F22AnimationSystem>();

  model.WingAnimationInterface(-1, 0, 0, 0);
  RunSeconds(2);
  // Each angle is divided by its own maximum, so a full deflection reads as 1 or -1 whatever the
  // jet's figures are.
  EXPECT_THAT(Vec3(model.m_LeftRudderCurrentAngle / model.leftRudderMaxAngle,
                   model.m_RightRudderCurrentAngle / model.rightRudderMaxAngle,
                   model.m_LeftSlatCurrentAngle / model.leftSlatMaxAngle),
              IsNear({1, -1, -1}));
  EXPECT_NEAR(DeltaAngle(0, FindObject("FlapL")->LocalEulerAngles().x), -model.leftFlapMaxAngle, 0.01f);

  // This model does not cut the roll in the last argument to 1: the left aileron goes to -1.2
  // times its maximum and the right elevator to 1.2 times. The exhaust uses only half its range.
  model.WingAnimationInterface(1, 0, 0, 1.2f);
  RunSeconds(2);
  EXPECT_THAT(Vec3(model.m_LeftAileronCurrentAngle / model.leftAileronMaxAngle,
                   model.m_RightElevatorCurrentAngle / model.rightElevatorMaxAngle,
                   model.m_LeftEngineDownExhaustCurrentAngle / model.leftEngineDownExhaustMaxAngle),
              IsNear({-1.2f, 1.2f, -0.5f}));
}

// The jet of a model without its own class holds the roll to a full deflection, and leaves alone a pair of
// which it has only one side.
TEST_F(PlayerJet, TheUsualSurfacesHoldTheRollAndSkipAHalfPair) {
  LoadScene(R"(return object "Jet" {
    object "AileronL" {}, object "AileronR" {}, object "SlatL" {}, object "ExhaustA" {}, object "ExhaustB" {},
    F18AnimationSystem {
      leftAileron = "AileronL", rightAileron = "AileronR", leftAileronAxis = "Z", rightAileronAxisInvert = true,
      leftSlat = "SlatL", leftExhaustArray = { "ExhaustA", "ExhaustB" }, leftExhaustsAxis = "Y",
    },
  })");
  F18AnimationSystem& model = *FindObject("Jet")->GetComponent<F18AnimationSystem>();
  // The roll is again 1.2, but here the aileron stops at one full maximum.
  model.WingAnimationInterface(-1, 0, -1, 1.2f);
  RunSeconds(3);
  EXPECT_NEAR(model.m_LeftAileronCurrentAngle, -model.leftAileronMaxAngle, 0.01f);
  // The left aileron turns about z, as the scene asks. The right one has no axis set and turns
  // about x.
  EXPECT_NEAR(DeltaAngle(0, FindObject("AileronL")->LocalEulerAngles().z), -15, 0.01f);
  EXPECT_NEAR(DeltaAngle(0, FindObject("AileronR")->LocalEulerAngles().x), -15, 0.01f);
  EXPECT_NEAR(model.m_LeftSlatCurrentAngle, -30, 0.01f);
  // The slat's angle runs to -30 all the same, but the object stays where it is because the right
  // slat is missing.
  EXPECT_NEAR(DeltaAngle(0, FindObject("SlatL")->LocalEulerAngles().x), 0, 0.01f);

  model.WingAnimationInterface(1, 0, 0, 0);
  RunSeconds(3);
  for (const char* petal : {"ExhaustA", "ExhaustB"})
    EXPECT_NEAR(DeltaAngle(0, FindObject(petal)->LocalEulerAngles().y), 15, 0.01f) << petal;
}

TEST_F(PlayerJet, RingsCountInAnyOrderAndThePointerSeeksTheOneMissed) {
  // The name and the x position are filled in below, and the doubled braces come out as single
  // ones. The text is not a compile-time constant at that point, so it has to go through
  // fmt::runtime.
  const char* ring = R"(object "{}" {{ tag = "WayPoint", position = {{ {}, 1500, 60 }},
                                      SphereCollider {{ radius = 20, trigger = true }} }},)";
  // The second ring lies straight ahead at x = 0 and the first 5000 to the side, so the jet meets
  // them in the wrong order.
  TakeOff(R"(FighterCenterControlSystem { waypoints = { "/First", "/Second" } })",
          fmt::format(fmt::runtime(ring), "First", 5000) + fmt::format(fmt::runtime(ring), "Second", 0));
  FighterCenterControlSystem& coordinator = Get<FighterCenterControlSystem>();
  RunSeconds(3);
  EXPECT_EQ(coordinator.count, 1);
  // A ring that has been flown through is counted and taken out of the scene.
  EXPECT_FALSE(FindObject("/Second"));
  ASSERT_TRUE(coordinator.PointAtNextRing());
  // The ring left over lies far along +x. The bound of 0.99 allows about 8 degrees, so the jet may
  // be some 700 units off the ring's z.
  EXPECT_GT(coordinator.pointer->Forward().x, 0.99f);
}

// Begins each test one second into a launch whose missiles wait two seconds, so the aim has
// changed but nothing has been fired yet.
class Salvo : public JetTest {
 protected:
  void SetUp() override {
    TakeOff("FighterCenterControlSystem { _multiMissileShootDelay = 2 }");
    RunFrames();
    Tap(Key::A);
    RunSeconds(1);
  }

  // Also checks that the view agrees with the aim: index 1 with the multi-target aim and 0 without
  // it. A mismatch fails the test but does not stop it, and the aim alone gives the answer.
  bool IsUnderWay() const {
    const bool multiAim =
        Get<FighterMissileSystem>().CurrentAimMode() == FighterMissileSystem::AimMode::MultiTarget;
    EXPECT_EQ(Get<FighterCameraSystem>().m_CurrentPointIndex, multiAim ? 1 : 0);
    return multiAim;
  }
};

// Each press runs a launch of its own. Overlapping launches share the multi-target aim, so each fires a
// salvo, and the aim goes back to a single target only when the last of them is over.
TEST_F(Salvo, ASecondPressRunsALaunchOfItsOwnOnTheSameAim) {
  const FighterMissileSystem& missiles = Get<FighterMissileSystem>();
  const FighterCameraSystem& camera = Get<FighterCameraSystem>();
  const FighterAnimationSystem& model = *jet->GetComponentInChildren<FighterAnimationSystem>();
  // Both stocks are read while the first launch still waits, so they stand for the time before
  // either salvo.
  const int salvoStock = missiles.m_SpecialMissileCurrentNum;
  const int shortRangeStock = missiles.m_GeneraMissileCurrentNum;
  const auto multiAim = [&] {
    return missiles.CurrentAimMode() == FighterMissileSystem::AimMode::MultiTarget;
  };
  Tap(Key::A);
  RunSeconds(0.5f);
  EXPECT_TRUE(multiAim());
  EXPECT_EQ(camera.m_CurrentPointIndex, FighterCameraSystem::kAdditionalView);

  // This is about 2.2 seconds after the first press, so the first salvo has gone. The second press
  // came a second later, and its salvo is due at about 3 seconds.
  RunSeconds(0.7f);
  EXPECT_EQ(missiles.m_GeneraMissileCurrentNum, shortRangeStock);
  EXPECT_LT(missiles.m_SpecialMissileCurrentNum, salvoStock);
  RunSeconds(0.5f);
  EXPECT_TRUE(multiAim()) << "the second launch is still under way";

  // By about 3.7 seconds both launches are over. The short-range stock still has to be untouched,
  // so neither press fired as a single-target shot.
  RunSeconds(1);
  EXPECT_FALSE(multiAim());
  EXPECT_EQ(camera.m_CurrentPointIndex, FighterCameraSystem::kChaseView);
  EXPECT_EQ(missiles.m_GeneraMissileCurrentNum, shortRangeStock);
  // The missile door gets another second to close after the aim has gone back.
  RunSeconds(1);
  EXPECT_FALSE(model.GetSpecialMissileDoor_State());
}

TEST_F(Salvo, CutShortItStillPutsAimAndViewBack) {
  ASSERT_TRUE(IsUnderWay());
  // No frame runs between the two calls, so aim and view have to be put back by the switching
  // itself and not by a later update.
  jet->SetActive(false);
  jet->SetActive(true);
  EXPECT_FALSE(IsUnderWay());
  // A launch that was cut short must leave nothing behind that blocks the next one.
  Tap(Key::A);
  RunFrames();
  EXPECT_TRUE(IsUnderWay());
}

// Each system of the jet answers a reset with its grey line: the mobile input, the flight model, the camera,
// the coordinator, the area watch, the health and its guard against tunnelling, the gun, the missiles, the
// instruments, the radar and the map. The device input lets go of its controls instead.
TEST_F(PlayerJet, EverySystemOfTheJetWritesItsLineOnAReset) {
  platform.GetDevice().Facts().debugBuild = true;
  TakeOff();
  RunFrames();
  std::vector<std::string> lines;
  // The listener starts after the take-off, so only lines written from here on are counted. It
  // fills the vector by reference, so the vector is declared first and outlives it.
  const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  jet->GetComponent<PlayerHandler>()->ResetFnc();
  EXPECT_EQ(std::ranges::count(lines, "[<color=Grey>Velor-Fighter-ResetFnc()</color>]\n----------------"),
            12);
  TakeErrors();
}

// The press swings the camera whatever the stock; with none left the launch that ends the swing offers more.
TEST_F(PlayerJet, ASuperMissilePressWithoutStockOffersTheRefillAfterTheSwing) {
  platform.GetDevice().Facts().debugBuild = true;
  Prefs::SetInt(PrefKeys::SuperMissilesCount, 0);
  TakeOff("FighterCenterControlSystem { _multiMissileShootDelay = 2 }");
  RunFrames();
  // Another ammo type is put in first, so that the change to SuperMissile can be seen.
  Temp::AmmoType = EnmAmmoTypes::Bullet;
  std::vector<std::string> lines;
  const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  FighterHardwareInputSystem& input = Get<FighterHardwareInputSystem>();
  input.FireSuperMissile();
  EXPECT_THAT(lines, testing::Contains("FIRE Super Missile: LaunchSuperMissileWithCameraChange"));
  // At 1.5 of the 2 seconds the view has changed but the launch has not come, so the ammo type is
  // still Bullet. At 2.2 seconds the launch has found the stock empty and named the type to
  // refill.
  RunSeconds(1.5f);
  EXPECT_EQ(Get<FighterCameraSystem>().m_CurrentPointIndex, FighterCameraSystem::kAdditionalView);
  EXPECT_EQ(Temp::AmmoType, EnmAmmoTypes::Bullet);
  RunSeconds(0.7f);
  EXPECT_EQ(Temp::AmmoType, EnmAmmoTypes::SuperMissile);

  // After the unbinding nobody listens for the press, so it is logged as null and starts nothing.
  Get<FighterCenterControlSystem>().FighterAllSystemUnbinding();
  input.FireSuperMissile();
  EXPECT_THAT(lines, testing::Contains("FIRE Super Missile: null"));
  TakeErrors();
}

TEST_F(PlayerJet, LeavingTheAreaCountsDownAndThenResetsOrFailsByTheLevel) {
  struct Case {
    const char* scene;
    int mission;
    bool forgiven;
  };
  // Missions 4 and 5 lie on either side of the point where the campaign stops forgiving. The
  // tutorial forgives even with mission 9 stored, so there the scene decides and not the number.
  for (const Case& c : {Case{"Gameplay_Campaign", 4, true},
                        {"Gameplay_Campaign", 5, false},
                        {"Gameplay_Survival", 0, false},
                        {"Tutorial", 9, true}}) {
    Prefs::SetInt("SelectedMission", c.mission);
    TakeOff("FighterDetectValidBattleArea { maxStayTime = 5 }", "", c.scene);
    FighterDetectValidBattleArea& area = Get<FighterDetectValidBattleArea>();
    // Each event adds its word, so one that comes twice, or both kinds together, would spoil the
    // comparison as well.
    std::string outcome;
    // The listeners bound at take-off are dropped, so a reset is only noted here and not carried
    // out. The failure event keeps its own.
    area._stayTimeOutResetEvent = {};
    area._stayTimeOutResetEvent += [&outcome] { outcome += "reset"; };
    area.stayTimeOutEvent += [&outcome] { outcome += "fail"; };
    LoggedEvents events;

    jet->SetPosition({6001, 1500, 0});
    // The jet comes back 0.1 seconds before the limit, which has to end the countdown and hide its
    // panel.
    RunSeconds(4.9f);
    area.ResetPlayerToStartPoint();
    RunFrames();
    EXPECT_FALSE(area.countDownPanel->IsActive());

    jet->SetPosition({0, 1500, 6001});
    RunFrames();
    // The second exit, this time along z, starts from the full 5 seconds; the 4.9 already spent do
    // not count. Fractions are cut off, so the text drops to 4 a frame later.
    EXPECT_EQ(area.stayTimeCountdownText->GetText(), "5 s");
    RunFrames();
    EXPECT_EQ(area.stayTimeCountdownText->GetText(), "4 s");
    RunSeconds(12);
    EXPECT_EQ(outcome, c.forgiven ? "reset" : "fail") << c.scene << c.mission;
    // Both exits are logged, but only the second runs out of time. The failure is logged even
    // where the level forgives and resets the jet.
    EXPECT_THAT(events.Take(),
                testing::ElementsAre("out_of_bounds", "out_of_bounds", "lvl_fail_out_of_bounds"));
  }
}

}  // namespace
}  // namespace zelmar
