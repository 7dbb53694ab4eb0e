/*
 * Tests what the pilot reads, which is the compass, ladder, speed, radar and missile alert,
 * together with the battle area's walls and two effects. Most tests load the range, place the jet
 * or an enemy, run a few frames and compare text, positions or sizes with figures worked out by
 * hand. The instruments take their values from the jet as frames run, so a check comes after at
 * least one frame following a change. Where a value eases towards its goal, the test looks at it
 * on the way and again at the end.
 */
#include "engine/ui/UiRect.h"
#include "flight/camera/FighterCameraSystem.h"
#include "weapons/RangeTest.h"
#include "weapons/effects/ClusterEmitter.h"
#include "weapons/effects/FighterDogFight.h"
#include "weapons/hud/FighterHUDSystem.h"
#include "weapons/radar/EnvironmentAreaSettings.h"
#include "weapons/radar/FighterRadarSystem.h"
#include "weapons/radar/FighterSateliteSystem.h"
#include "weapons/radar/graphics/UICircle.h"

namespace zelmar {
namespace {

using InstrumentsTest = RangeTest;

TEST_F(InstrumentsTest, TheCompassAndLadderFollowTheJet) {
  LoadRange();
  jet->GetComponent<FighterCameraSystem>()->cockPitView();
  // The heading is rounded but not wrapped, so 359.6 reads "360" and not "0". Yaw 0 comes last
  // because the marks checked after the loop are placed for a jet that faces north.
  for (const auto& [yaw, text] : {std::pair(359.6f, "360"), {90.2f, "90"}, {200, "200"}, {0, "0"}}) {
    jet->SetEulerAngles({-10, yaw, 0});
    RunFrames(2);
    EXPECT_EQ(TextOf("Heading"), text);
  }
  // The nose is 10 degrees up, which moves the ladder down by about 1.39 a degree. On the compass,
  // 90 degrees are 135 units, or 1.5 a degree.
  EXPECT_NEAR(FindObject("Rungs")->LocalPosition().y, -13.9f, 0.05f);
  EXPECT_NEAR(Find<UiRect>("East")->AnchoredPosition().x, 135, 0.1f);
  EXPECT_NEAR(Find<UiRect>("West")->AnchoredPosition().x, -135, 0.1f);
}

TEST_F(InstrumentsTest, SpeedIsMeasuredAndTheWarningShowsFrom1100Down) {
  LoadRange();
  for (const float height : {1101.0f, 1100.0f}) {
    jet->SetPosition({0, height, 0});
    // A sixtieth of 250 m per frame is 250 m/s, and times 3.6 that is 900 km/h. The speed comes
    // from the distance moved, so a few steady frames follow the jump to the new height.
    for (int i = 0; i < 3; ++i, RunFrames()) jet->Move({0, 0, 250.0f / 60});
    EXPECT_EQ(TextOf("Speed/Box/Value"), "900 km/h");
    EXPECT_EQ(bool(FindObject("Low Altitude")), height == 1100);
  }
}

TEST_F(InstrumentsTest, TheRadarPointsToAFarEnemyFromItsEdgeAndForgetsAWreck) {
  LoadRange({}, R"(object "Bandit" { tag = "Enemy", position = { 8000, 0, 1000 } })");
  const Ref<FighterRadarSystem> radar = jet->GetComponent<FighterRadarSystem>();
  const Ref<SceneObject> arrow = radar->contentPanel_WorldSpace->Child(0);
  const float iconSize = 1.1f * radar->mapItemSize;
  // The enemy is beyond the radar's reach, so its arrow is drawn back to the edge along its
  // bearing. The offsets 8000 and 1000 shrink to 5000 and 625, and half an icon is taken off so
  // that the arrow stays inside.
  EXPECT_THAT(arrow->LocalPosition(), IsNear({5000 - iconSize / 2, 625, 0}, 0.1f));
  EXPECT_NEAR(arrow->LocalEulerAngles().z, 270, 0.1f);

  FindObject("Bandit")->SetTag("Destroyed");
  RunFrames();
  // The wreck still exists and has merely lost its tag, which is enough to take its icon away.
  EXPECT_EQ(radar->IconCount(), 1);
}

TEST_F(InstrumentsTest, TheRadarsRingsAreCirclesAndItsRoseTurnsOnlyInItsOwnPlane) {
  LoadRange();
  const Ref<FighterRadarSystem> radar = jet->GetComponent<FighterRadarSystem>();
  const auto& [detection, missiles, gun] = radar->circleInfoArray;
  for (const auto* ring : {&detection, &missiles, &gun}) {
    EXPECT_TRUE(ring->circleTransform->Owner().GetComponent<UICircle>()) << ring->circleTransform->Name();
    // The outer ring's radius is the scale: at zoom 1 it fills the panel, and the others take
    // their share of it.
    EXPECT_NEAR(ring->circleTransform->Size().x,
                radar->backgroundPanel->Size().x * ring->radius / detection.radius * radar->Zoom(), 0.01f);
  }

  // A tilt that is set by hand has to survive; the jet's heading goes into the third angle alone.
  radar->directionPanel->SetLocalEulerAngles({5, 10, 0});
  jet->SetEulerAngles({0, 90, 0});
  RunFrames();
  EXPECT_THAT(radar->directionPanel->LocalEulerAngles(), IsNear({5, 10, 90}, 0.01f));

  // Without a screen panel, hiding still hides the canvas.
  radar->rootPanel = {};
  radar->ShowUIMapOnScreen(false);
  EXPECT_FALSE(radar->rootPanel_WorldSpace->IsActive());
}

TEST_F(InstrumentsTest, TheRadarZoomsToTheRingItsTargetIsInAndEasesBackWithout) {
  LoadRange({}, R"(object "Bandit" { tag = "Enemy", position = { 0, 2000, 800 } })");
  FighterRadarSystem& radar = *jet->GetComponent<FighterRadarSystem>();
  auto& [detection, missiles, gun] = radar.circleInfoArray;
  // The enemy is 800 away, inside the innermost ring of 1000, so the radar zooms to 6000 / 1000 =
  // 6.
  detection.radius = 6000, missiles.radius = 3000, gun.radius = 1000;
  const float start = radar.Zoom();
  RunSeconds(1);
  // Zooming in goes at 3 a second and stops at the goal, which it has reached exactly after
  // another 1.5 s.
  EXPECT_NEAR(radar.Zoom(), std::min(start + 3, 6.0f), 0.06f);
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(radar.Zoom(), 6);

  FindObject("Bandit")->SetActive(false);
  // A twentieth of the way back in each frame of a sixtieth of a second.
  RunSeconds(0.5f);
  // Half a second is 30 frames, each of which keeps 0.95 of the distance left: 1 + 5 * 0.215 is
  // about 2.07.
  EXPECT_NEAR(radar.Zoom(), 1 + 5 * std::pow(0.95f, 30), 0.01f);
  RunSeconds(2);
  EXPECT_NEAR(radar.Zoom(), 1, 0.01f);
}

TEST_F(InstrumentsTest, TheMissileAlertWorksWhileTheMapIsShown) {
  LoadRange({}, R"(instance "weapons/TurretMissile" { position = { 0, 2000, -5100 } })");
  // The alert must not depend on the radar's display, so that is hidden while the map is open.
  jet->GetComponent<FighterRadarSystem>()->ShowUIMapOnScreen(false);
  jet->GetComponent<FighterSateliteSystem>()->ShowUIMapOnScreen(true);
  RunSeconds(1);
  EXPECT_FALSE(FindObject("Missile Alert"));
  RunSeconds(1);
  EXPECT_TRUE(FindObject("Missile Alert"));
}

TEST_F(InstrumentsTest, TheWallsCloseAnOblongArea) {
  LoadScene(R"(return object "Area" {
    EnvironmentAreaSettings { validBattleAreaWidth = 200, validBattleAreaLength = 600,
      _tTopBoundry = "Top", _tBottomBoundry = "Bottom", _tLeftBoundry = "Left", _tRightBoundry = "Right" },
    object "Top" {}, object "Bottom" {}, object "Left" {}, object "Right" {} })");
  Find<EnvironmentAreaSettings>("Area")->SetWallPositions();
  // Half the width and half the length give the corner where two walls must meet. Each wall runs
  // from -0.5 to 0.5 in its own space, so the test compares the end of one with the start of the
  // next.
  const Vec3 corner(100, 0, 300);
  EXPECT_THAT(FindObject("Top")->ToWorldPoint({0.5f, 0, 0}), IsNear(corner));
  EXPECT_THAT(FindObject("Right")->ToWorldPoint({-0.5f, 0, 0}), IsNear(corner));
}

// Each cycle revives the first waiting copy, so no more than `MaxClusters` drift at once.
TEST_F(InstrumentsTest, AClusterEmitterRevivesItsWaitingCopiesOneACycle) {
  LoadRange({}, R"(object "Puff" { active = false },
    object "Emitter" { position = { 0, 0, 9000 },
      ClusterEmitter { Clusters = { "Puff" }, MaxClusters = 3, SpawnRate = 0.5, LifeTime = 3, Size = { 2, 4 },
                       Shape = { 0, 50 }, ClusterAcceleration = 10 } })");
  const ClusterEmitter& emitter = *Find<ClusterEmitter>("Emitter");
  const auto drifting = [&] {
    return std::ranges::count_if(emitter._clusters,
                                 [](const Ref<SceneObject>& copy) { return copy->IsActive(); });
  };
  // Copies start 0.5 s apart, so one drifts at 0.2 s and all three at 1.3 s, although the list
  // holds three from the start.
  RunSeconds(0.2f);
  ASSERT_EQ(emitter._clusters.Count(), 3);
  EXPECT_EQ(emitter._clustersLifetime.Count(), 3);
  EXPECT_EQ(drifting(), 1);
  RunSeconds(1.1f);
  EXPECT_EQ(drifting(), 3);
  // std::max needs both arguments to be of one type, so this has to match what `drifting` returns.
  long most = 0;
  // Five seconds outlast the lifetime of 3, so copies end and are revived while the highest count
  // is taken.
  for (int frame = 0; frame < 300; ++frame, RunFrames()) most = std::max(most, drifting());
  EXPECT_EQ(most, 3);
  for (const Ref<SceneObject>& copy : emitter._clusters) {
    EXPECT_GE(copy->LocalScale().x, 2);
    EXPECT_LE(copy->LocalScale().x, 4);
  }
}

TEST_F(InstrumentsTest, EffectsWithNothingToWorkOnDoNothing) {
  // The emitter has no template to copy, and the dogfight is given the jet as its own opponent,
  // which leaves no direction to turn to.
  LoadRange({}, R"(object "Extras" {
    ClusterEmitter { MaxClusters = 3 },
    FighterDogFight { enabled = false, targetInfo = "/Fighter", Fighter = "/Fighter" } })");
  Find<FighterDogFight>("Extras")->StartRotating();
  RunSeconds(1);
  EXPECT_THAT(jet->Forward(), IsNear(kForward));
}

}  // namespace
}  // namespace zelmar
