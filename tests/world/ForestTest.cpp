/*
 * Checks the forest from planting to drawing. Places go to static functions of the generator,
 * which files them in sixteen chunks; later frames look for ground below each place and build a
 * chunk's mesh, sorted for the camera's direction. Planting also marks a shadow texture and a
 * trunk grid, both shared. Tests that need standing trees therefore plant first and then run
 * frames or call Generate, while PlaceCount can be read at once.
 */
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
  // The plain's box is 40 high around y 0, so its ground lies at 20, and it covers x and z from 0
  // to 2000. The slope is tilted by 40 degrees, too steep for a tree.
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
  // 116.9 is only 16.9 from the first place and is refused; 117 is 17 away and accepted. The
  // refused place leaves nothing behind, or 117 would be too near to it.
  for (const float x : {100.0f, 116.9f, 117.0f}) Forest::AddTree({x, 0, 5});
  EXPECT_EQ(middle->PlaceCount(), 2);
  // Rows of 40 places, 20 apart, so none is refused for nearness and only the limit of 1500 can
  // stop them. Town trees, all on one spot, then fill the last 100.
  for (int i = 0; i < 1600; ++i) Forest::AddTree({i % 40 * 20, 0, 100 + i / 40 * 20});
  EXPECT_EQ(middle->PlaceCount(), 1500);
  for (int i = 0; i < 120; ++i) Forest::AddTreeTown({1500, 0, 1500});
  EXPECT_EQ(middle->PlaceCount(), 1600);
  EXPECT_EQ(Forest::FindChunk({-9000, 0, 9000}), 12);
}

TEST_F(ForestTest, RowsAndGrovesNeedLengthAndStayNearTheCentre) {
  // 29 is too short for a row and 4001 too far out for a grove; below, 61 gives three places and
  // 4000 still counts as near.
  Forest::AddTreesOnLine({}, {29, 0, 0});
  Forest::AddTreesAroundPos({4001, 0, 0}, true);
  EXPECT_EQ(Places(), 0);
  // Upright, so that the jitter cannot bring two too close.
  Forest::AddTreesOnLine({}, {0, 61, 0});
  EXPECT_EQ(Places(), 3);
  Forest::AddTreesAroundPos({4000, 0, 0}, true);
  EXPECT_GT(Places(), 3 + 9);
}

TEST_F(ForestTest, DataReadsEachChunksPlacesAndMiddleThroughTheForest) {
  for (const float x : {100.0f, 200.0f, 300.0f}) Forest::AddTree({x, 0, 5});
  Forest::instance->Generate();
  const auto read = [](const Object& object, const char* field) {
    return object.ReflectedType().FindField(field)->Get(object);
  };
  const Value chunkList = read(*Forest::instance, "chunk");
  const std::vector<Value>& chunks = chunkList.AsList();
  ASSERT_EQ(chunks.size(), 16u);
  EXPECT_EQ(chunks[10].If<Handle>()->Find(), middle.Get());
  EXPECT_EQ(read(*middle, "posArr").AsList().size(), 3u);
  EXPECT_EQ(FromValue<Vec3>(read(*middle, "center")), Vec3(200, 0, 5)) << "the middle place";
  EXPECT_EQ(read(*middle, "spriteNum").AsInteger(), 3);
  EXPECT_EQ(read(*middle, "sortDirection").AsInteger(), 0) << "the camera looks along +z";
  EXPECT_EQ(read(*middle, "treesCount").AsInteger(), 3) << "all three stand on the plain";
  for (const char* list : {"palmPos", "palmShow", "palmSI", "tmpPos", "tmpSI", "palmSortedIdx"})
    EXPECT_TRUE(read(*middle, list).AsList().empty()) << list << " is let go once the meshes hold the trees";
  RunFrames();
  EXPECT_EQ(read(*middle, "newSortDirection").AsInteger(), -1) << "chosen afresh every frame";
  EXPECT_EQ(read(*middle, "_mainCameraT").If<Handle>()->Find(), &Camera::Main()->Owner());
  EXPECT_EQ(FromValue<Color>(read(*middle, "colLeft")).a, 0);
  EXPECT_EQ(FromValue<Color>(read(*middle, "colRight")).a, 1);
}

TEST_F(ForestTest, TheCapsAreTheForestsAndTheChunksOwnFigures) {
  EXPECT_EQ(Forest::instance->maxTrees, 16000) << "creation raises the figure a new generator starts with";
  // Groves stop a thousand short of the forest's figure, whatever data makes of it.
  for (const auto& [most, counted, accepted] :
       {std::tuple(16000, 14999, true), {16000, 15000, false}, {2000, 999, true}, {2000, 1000, false}}) {
    Forest::instance->maxTrees = most;
    Forest::instance->posNum = counted;
    const int before = Places();
    // Each attempt moves 100 along x for every place that stands, so a grove keeps clear of the
    // earlier ones and the count decides.
    Forest::AddTreesAroundPos({500 + 100.0f * before, 0, 500}, false);
    EXPECT_EQ(Places() > before, accepted) << most << " " << counted;
  }
  // A chunk keeps a hundred of its own figure for towns.
  middle->maxTrees = 200;
  for (int i = 0; i < 300; ++i) Forest::AddTree({i % 40 * 20, 0, 100 + i / 40 * 20});
  EXPECT_EQ(middle->PlaceCount(), 100);
  for (int i = 0; i < 300; ++i) Forest::AddTreeTown({10, 0, 10});
  EXPECT_EQ(middle->PlaceCount(), 200);
}

TEST_F(ForestTest, DataMayPlantTreesAndAskTheGridThroughTheForestsOperations) {
  const Ref<Forest> forest = Find<Forest>("Forest");
  const auto call = [&forest](const char* operation, std::vector<Value> arguments) {
    return forest->ReflectedType()
        .FindOperation(operation, static_cast<int>(arguments.size()))
        ->Invoke(*forest, arguments);
  };
  call("AddTree", {Value(Vec3(500, 0, 500))});
  call("AddTreeTown", {Value(Vec3(500, 0, 500))});
  EXPECT_EQ(Places(), 2) << "a town's tree stands however near the other";
  EXPECT_EQ(call("FindChunk", {Value(Vec3(500, 0, 500))}).AsInteger(), 10);

  // The trunk grid is static, so a component added after planting still knows the forest's tree.
  const Ref<VerdexTreeCollision> grid = Spawn("Grid")->AddComponent<VerdexTreeCollision>();
  const std::vector<Value> foot{Value(Vec3(500, 10, 500))};
  EXPECT_TRUE(grid->ReflectedType().FindOperation("Check", 1)->Invoke(*grid, foot).AsBool());
}

TEST_F(ForestTest, TheGridIsMadeForTheCellSizeItFinds) {
  // The grid spans 6000: 120 cells of 50, or 60 of 100. A changed cell size takes effect at Reset.
  EXPECT_EQ(*VerdexTreeCollision::rowSize, 120);
  VerdexTreeCollision::chunkSize = 100;
  VerdexTreeCollision::Reset();
  VerdexTreeCollision::Add({2990, 0, 2990});
  EXPECT_EQ(*VerdexTreeCollision::rowSize, 60);
  EXPECT_TRUE(VerdexTreeCollision::Check({2990, 10, 2990}));
  EXPECT_FALSE(VerdexTreeCollision::Check({2990, 10, 2900}));
  Restart();
  EXPECT_EQ(*VerdexTreeCollision::chunkSize, 50) << "a new run starts from the usual cell";
}

TEST_F(ForestTest, TreesStandOnGentleGroundAndAreDrawnFarToNear) {
  // Two places lie on the plain; the third is on the steep slope and the last has no ground, so
  // two trees remain.
  for (const Vec3& place : {Vec3(100, 0, 900), Vec3(500, 0, 100), Vec3(3000, 0, 0), Vec3(-500, 0, -500)})
    Forest::AddTree(place);
  RunFrames(10);
  ASSERT_EQ(Forest::instance->TreesCount(), 2);
  EXPECT_THAT(middle->mesh->positions[2].y - 20, testing::AllOf(testing::Ge(112), testing::Le(133)));

  // The order follows the nearest of four directions, not true depth: at 46 degrees the tree at x
  // 100, z 900 is still deeper in view, about 697 against 429, yet the one at x 500 comes first
  // because the view counts as along x.
  const std::pair<float, float> firstByYaw[] = {{44, 100}, {46, 500}, {180, 500}, {270, 100}, {316, 100}};
  for (const auto& [yaw, x] : firstByYaw) {
    Camera::Main()->Owner().SetEulerAngles({0, yaw, 0});
    RunFrames();
    // The mesh keeps its trees in drawing order, so vertex 0 belongs to the one drawn first.
    const Vec3 foot = middle->Owner().ToWorldPoint(middle->mesh->positions[0]);
    EXPECT_THAT(foot, IsNear({x, 20, x == 100 ? 900 : 100}, 0.01f)) << yaw;
  }
  EXPECT_EQ(middle->ShownMaterial()->Queue(), 3002);
  Camera::Main()->Owner().SetPosition({500, 1600, 100});
  RunFrames();
  EXPECT_EQ(middle->ShownMaterial()->Queue(), 3000);
}

TEST_F(ForestTest, TreesStandOnlyOnTheChunksGroundLayer) {
  const LayerMask terrain = LayerMask::Named({"Terrain"});
  EXPECT_EQ(Forest::instance->GroundLayer(), terrain);
  EXPECT_EQ(middle->_groundLayer, terrain);
  for (const float x : {100.0f, 500.0f}) Forest::AddTree({x, 0, 900});
  middle->_groundLayer = LayerMask::Named({"Water"});
  RunFrames(10);
  EXPECT_EQ(Forest::instance->TreesCount(), 0) << "a chunk that looks for water finds none below its trees";
}

TEST_F(ForestTest, EveryTreeOfAChunkIsOneMeshDrawnFromAnyDistance) {
  for (int i = 0; i < 16; ++i) Forest::AddTree({100 + 20 * i, 0, 100});
  RunFrames(10);
  // Six indices, two triangles, make a tree. Anything but a single entry gives 0 and fails the
  // comparison.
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
  // Column 513 is unshaded; the shadow then runs towards lower x: 0.4 at the tree, darkest at 511
  // with 0.3, then fading to nothing at 508.
  const float shades[] = {1, 0.4f, 0.3f, 0.5f, 0.7f, 1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(shadows.Get(513 - i, 512) / 255.0f, shades[i], 0.01f);
  EXPECT_TRUE(VerdexTreeCollision::Check({3, 21, 3}));
  // A trunk starts just above its foot and ends less than 11 higher: 21 hits, 20 and 31 miss. The
  // tree at x 3000 stands on the grid's edge and is not held, though 10 above a foot hits
  // elsewhere.
  for (const Vec3& miss : {Vec3(3, 20, 3), Vec3(3, 31, 3), Vec3(3000, 30, 0)})
    EXPECT_FALSE(VerdexTreeCollision::Check(miss));

  Spawn("Another")->AddComponent<Forest>();
  // shadows still refers to the same texture; the new forest has wiped it, and the grid with it.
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
  // Without a camera the check is simply that the frame runs through.
  DestroyNow(FindObject("Camera"));
  RunFrames();
}

}  // namespace
}  // namespace zelmar
