#include "engine/render/cameras/Camera.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/resources/Texture.h"
#include "support/EngineTest.h"
#include "world/forest/VerdexForestChunk.h"
#include "world/forest/VerdexForestGenerator.h"
#include "world/forest/VerdexTreeCollision.h"
#include "world/sky/VerdexWeather.h"

namespace zelmar {
namespace {

using Forest = VerdexForestGenerator;

class ForestTest : public EngineTest {
 protected:
  ForestTest() {
    LoadScene(R"(return {
      object "Camera" { tag = "MainCamera", Camera {} },
      object "Plain" { layer = "Terrain", position = { 1000, 0, 1000 }, BoxCollider { size = { 2000, 40, 2000 } } },
      object "Slope" { layer = "Terrain", position = { 3000, 200, 0 }, rotation = { 40, 0, 0 }, BoxCollider { size = { 200, 1, 200 } } },
      object "Forest" { MeshRenderer { material = "Trees" }, VerdexForestGenerator {} } })");
    middle = Forest::instance->chunk[10];
  }

  static int Places() {
    int count = 0;
    for (const auto& chunk : Forest::instance->chunk) count += chunk->PlaceCount();
    return count;
  }

  Ref<VerdexForestChunk> middle;
};

TEST_F(ForestTest, PlacesKeepApartAndAChunkFillsUp) {
  for (const float x : {100.0f, 116.9f, 117.0f}) Forest::AddTree({x, 0, 5});
  EXPECT_EQ(middle->PlaceCount(), 2);
  for (int i = 0; i < 1600; ++i) Forest::AddTree({i % 40 * 20, 0, 100 + i / 40 * 20});
  EXPECT_EQ(middle->PlaceCount(), 1500);
  for (int i = 0; i < 120; ++i) Forest::AddTreeTown({1500, 0, 1500});
  EXPECT_EQ(middle->PlaceCount(), 1600);
  EXPECT_EQ(Forest::FindChunk({-9000, 0, 9000}), 12);
}

TEST_F(ForestTest, RowsAndGrovesNeedLengthAndStayNearTheCentre) {
  Forest::AddTreesOnLine({}, {29, 0, 0});
  Forest::AddTreesAroundPos({4001, 0, 0}, true);
  EXPECT_EQ(Places(), 0);
  // Upright, so that the jitter cannot bring two too close.
  Forest::AddTreesOnLine({}, {0, 61, 0});
  EXPECT_EQ(Places(), 3);
  Forest::AddTreesAroundPos({4000, 0, 0}, true);
  EXPECT_GT(Places(), 3 + 9);
}

TEST_F(ForestTest, TreesStandOnGentleGroundAndAreDrawnFarToNear) {
  for (const Vec3& place : {Vec3(100, 0, 900), Vec3(500, 0, 100), Vec3(3000, 0, 0), Vec3(-500, 0, -500)})
    Forest::AddTree(place);
  RunFrames(10);
  ASSERT_EQ(Forest::instance->TreesCount(), 2);
  EXPECT_THAT(middle->mesh->positions[2].y - 20, testing::AllOf(testing::Ge(112), testing::Le(133)));

  const std::pair<float, float> firstByYaw[] = {{44, 100}, {46, 500}, {180, 500}, {270, 100}, {316, 100}};
  for (const auto& [yaw, x] : firstByYaw) {
    Camera::Main()->Owner().SetEulerAngles({0, yaw, 0});
    RunFrames();
    const Vec3 foot = middle->Owner().ToWorldPoint(middle->mesh->positions[0]);
    EXPECT_THAT(foot, IsNear({x, 20, x == 100 ? 900 : 100}, 0.01f)) << yaw;
  }
  EXPECT_EQ(middle->ShownMaterial()->Queue(), 3002);
  Camera::Main()->Owner().SetPosition({500, 1600, 100});
  RunFrames();
  EXPECT_EQ(middle->ShownMaterial()->Queue(), 3000);
}

TEST_F(ForestTest, EveryTreeOfAChunkIsOneMeshDrawnFromAnyDistance) {
  for (int i = 0; i < 16; ++i) Forest::AddTree({100 + 20 * i, 0, 100});
  RunFrames(10);
  const auto treesFrom = [&](float height) {
    DrawList list;
    list.Begin({.position = {0, height, 0}});
    middle->Draw(list);
    const auto entries = list.Finish();
    return entries.size() != 1 ? 0 : middle->mesh->IndicesOf(entries[0].item.subMesh).size() / 6;
  };
  for (const float height : {1000.0f, 7000.0f, 25000.0f}) EXPECT_EQ(treesFrom(height), 16) << height;
}

TEST_F(ForestTest, ATreeLeavesAShadowAndATrunkUntilTheNextForest) {
  VerdexWeather::lightmapSunDir = Vec2(-1, 0);
  Forest::AddTree({3, 20, 3});
  Forest::AddTree({3000, 20, 0});
  const auto& shadows = dynamic_cast<const ChannelTexture&>(*ShaderGlobals().GetTexture("_Shadows"));
  const float shades[] = {1, 0.4f, 0.3f, 0.5f, 0.7f, 1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(shadows.Get(513 - i, 512) / 255.0f, shades[i], 0.01f);
  EXPECT_TRUE(VerdexTreeCollision::Check({3, 21, 3}));
  for (const Vec3& miss : {Vec3(3, 20, 3), Vec3(3, 31, 3), Vec3(3000, 30, 0)})
    EXPECT_FALSE(VerdexTreeCollision::Check(miss));

  Spawn("Another")->AddComponent<Forest>();
  EXPECT_EQ(shadows.Get(512, 512), 255);
  EXPECT_FALSE(VerdexTreeCollision::Check({3, 21, 3}));
}

TEST_F(ForestTest, TheHalfTowardsTheSunIsBrighterAndNeitherSunNorCameraIsNeeded) {
  const auto leftLead = [] {
    return ShaderGlobals().GetColor("_PalmLightL").r - ShaderGlobals().GetColor("_PalmLightR").r;
  };
  LoadScene(R"(return { object "Camera" { tag = "MainCamera", Camera {} },
    require "kit/world".weather("noon", { sun = { 30, 90 } }) })");
  EXPECT_EQ(leftLead(), 0);
  RunFrames(5);
  EXPECT_GT(leftLead(), 0.2f);

  LoadScene(R"(return { object "Camera" { tag = "MainCamera", Camera {} },
    object "Light" { VerdexForestLightEvaluation { directS = { { -1, 0 }, { 1, 1 } } } } })");
  RunFrames(5);
  EXPECT_EQ(leftLead(), 0);
  DestroyNow(FindObject("Camera"));
  RunFrames();
}

}  // namespace
}  // namespace zelmar
