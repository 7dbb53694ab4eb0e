#include "ai/ambient/AnimatorHandler.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Ambient = EngineTest;

// A follower takes the target's position and a world offset, and keeps its own heading; an orbit goes on
// through a pause; an event name that two entries share calls only the first.
TEST_F(Ambient, AnimatorsFollowOrbitAndRelayAsTheirSettingsSay) {
  LoadScene(R"(return {
    object "Leader" { position = { 100, 50, 0 }, rotation = { 0, 90, 0 } },
    object "Wingman" { rotation = { 0, 45, 0 }, FollowTarget { _myTransform = ".", _target = "/Leader", _positionOffset = { 0, 0, 10 } } },
    object "Moon" { position = { 10, 0, 0 }, RotateAroundTarget { _target = "/Leader", _rotationSpeed = 90 } },
    object "First" {}, object "Second" {},
    object "Relay" { AnimatorHandler { _animationEvents = {
      { Name = "Land", TriggerEvent = { call("/First", "SetActive", false) } },
      { Name = "Land", TriggerEvent = { call("/Second", "SetActive", false) } },
    } } },
  })");
  const SceneObject& wingman = *FindObject("Wingman");
  EXPECT_THAT(wingman.Position(), IsNear({100, 50, 10}));
  EXPECT_THAT(wingman.Forward(), IsNear(Euler(0, 45, 0) * kForward));

  const SceneObject& moon = *FindObject("Moon");
  const float before = Distance(moon.Position(), {10, 0, 0});
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_GT(Distance(moon.Position(), {10, 0, 0}), before + 1) << "stood still in the pause";
  Time::SetScale(1);

  Find<AnimatorHandler>("Relay")->AnimationEventTrigger("Land");
  EXPECT_FALSE(FindObject("First"));
  EXPECT_TRUE(FindObject("Second"));
}

// A radar tower's dish turns once in five seconds, and not in a pause.
TEST_F(Ambient, RadarDishTurnsUntilTheGameIsPaused) {
  LoadScene(
      R"(return { object "PoolManager" { PoolManager {} }, instance "units/targets/Enemy Radar Tower" {} })");
  const SceneObject& dish = *FindObject("Dish");
  const Vec3 start = dish.Forward();
  RunSeconds(1.25f);
  EXPECT_NEAR(Angle(dish.Forward(), start), 90, 3);
  const Vec3 turned = dish.Forward();
  Time::SetScale(0);
  RunSeconds(1);
  Time::SetScale(1);
  EXPECT_THAT(dish.Forward(), IsNear(turned));
}

// A texture scrolls back to the start at 1, and the shared material is never touched.
TEST_F(Ambient, MaterialsScrollOnlyTheirOwnCopy) {
  const struct {
    const char* settings;
    Vec2 offsetAfterFourSeconds;
  } cases[] = {
      {"_mainTextureOffsetSpeed = { 0.05, 0.3 }", {0.2f, 0.2f}},
      {"_mainTextureOffsetSpeed = { 0, 0 }", {0, 0}},
      {"_canAnimateShader = false", {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    LoadScene(
        fmt::format(R"(return {{ object "Dome" {{ MeshRenderer {{ mesh = "quad", material = "Day Sky" }},
      ShaderAnimator {{ {}, _animateNormalTexture = false, _animateNormalTexture2 = false }} }} }})",
                    c.settings));
    const MeshRenderer& dome = *Find<MeshRenderer>("Dome");
    RunSeconds(4);
    const Vec2 offset = dome.ShownMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, c.offsetAfterFourSeconds.x, 0.01f);
    EXPECT_NEAR(offset.y, c.offsetAfterFourSeconds.y, 0.01f);
    EXPECT_EQ(dome.SharedMaterial()->GetTextureOffset("_MainTex"), Vec2(0));
  }
}

// A level's clock sets off its calls through the relay, once its time is up.
TEST_F(Ambient, LevelClockRelaysItsCueWhenTimeIsUp) {
  LoadScene(R"(local pieces = require "kit/level/pieces"
    return { object "Done" { active = false }, pieces.clock(2, call("/Done", "SetActive", true)) })");
  RunSeconds(1.5f);
  EXPECT_FALSE(FindObject("Done"));
  RunSeconds(1);
  EXPECT_TRUE(FindObject("Done"));
}

// A course's ring turns a quarter about the way the course runs there in four seconds, in its place, and not
// in a pause.
TEST_F(Ambient, CourseRingsTurnAboutTheirOpening) {
  LoadScene(
      R"(return { require("kit/mission/rings").course({ { 0, 100, 500 }, { 300, 400, 900 } }, { 0, 0, 0 }) })");
  const SceneObject& hoop = *FindObject("Ring 1/Hoop");
  const Vec3 course = Normalized(Vec3(300, 400, 900));  // from the start to the next ring
  const Vec3 place = hoop.Position(), up = hoop.Up();
  ASSERT_THAT(hoop.Forward(), IsNear(course));
  RunSeconds(4);
  EXPECT_THAT(hoop.Forward(), IsNear(course));
  EXPECT_THAT(hoop.Position(), IsNear(place));
  EXPECT_NEAR(Angle(hoop.Up(), up), 90, 2);
  const Vec3 turned = hoop.Up();
  Time::SetScale(0);
  RunSeconds(1);
  Time::SetScale(1);
  EXPECT_THAT(hoop.Up(), IsNear(turned));
}

}  // namespace
}  // namespace zelmar
