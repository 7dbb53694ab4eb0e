/*
 * Checks the terrain on three levels. Build runs the values through height decoding, grid
 * refinement and surface building straight into a mesh, without a scene. Other tests load a scene
 * and drive its generator by hand: they set values or a map, call Initialize and run frames before
 * reading the ground. MapTest loads whole named maps and probes their ground with rays.
 */
#include <map>

#include "engine/physics/Casts.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/SceneLoader.h"
#include "support/EngineTest.h"
#include "world/forest/VerdexForestGenerator.h"
#include "world/terrain/TerrainSurface.h"
#include "world/terrain/VerdexTerrainGenerator.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With green and blue at zero, these two decode to heights of 20 and 0, which is where the 20s in
// the expectations come from.
constexpr Color kFlat{51 / 255.0f, 0, 0, 0};
constexpr Color kSea{18 / 255.0f, 0, 0, 0};

// Casts from 5000 down to -1000 against the Terrain layer alone. A miss gives minus infinity, so a
// hole fails a lower bound or a nearness check instead of passing for sea level.
float GroundAt(Vec3 place) {
  const auto hit = RayCast({{place.x, 5000, place.z}, -kUp}, 6000, LayerMask::Named({"Terrain"}));
  return hit ? hit->point.y : -kInfinity;
}

class TerrainTest : public EngineTest {
 protected:
  TerrainTest() {
    values.Heatmap = picture;
    values.Scale = Vec3(300);
  }

  void Paint(const std::function<Color(int x, int y)>& color) {
    for (int i = 0; i < 64 * 64; ++i) picture.EditPixels().Set(i % 64, i / 64, color(i % 64, i / 64));
  }

  // Repeats the whole build from the current values, so a test changes them or paints first.
  // Flipping works on the refined grid and must come before the surface is built from it. The
  // result is the fixture's one mesh, which the next Build overwrites.
  Mesh& Build() {
    const VerdexTerrainHeight heights(values);
    AdaptiveGrid grid(heights, values);
    grid.Refine();
    if (values.Flip) grid.FlipDiagonals();
    BuildTerrainSurface(grid, heights, lists, mesh);
    return mesh;
  }

  // The values refer to this picture rather than to a copy, so painting after construction still
  // reaches the next Build.
  Texture picture{{64, 64}, kFlat};
  ClsTerrainGeneratorValues values;
  Mesh mesh;
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles, shore, ground;
  float error = -1;
  TerrainLists lists{vertices, uv, colors, triangles, shore, ground, error};
};

TEST(TerrainHeightTest, DecodesTexels) {
  // A red of 51.9 / 255 must give the same 20 as 51 / 255, so the fraction of a byte does not
  // raise the ground.
  const std::pair<Color, float> cases[] = {
      {kFlat, 20},     {{51.9f / 255, 0, 0}, 20},  {kSea, 0},
      {{0, 0, 0}, -4}, {{0.2f, 0.5f, 0.25f}, 220}, {kWhite, 700},
  };
  for (const auto& [texel, height] : cases)
    EXPECT_EQ(VerdexTerrainHeight::Decode(texel, {400, 300, 200}), height);
}

TEST_F(TerrainTest, LevelGroundIsSplitByDistanceAloneAndTheSeaMoreFinely) {
  EXPECT_EQ(Build().TriangleCount(), 376);
  EXPECT_EQ(mesh.IndicesOf(kGround).size(), 3 * 376);
  EXPECT_THAT(mesh.LocalBounds().min, IsNear({-8000, 20, -8000}));
  EXPECT_THAT(mesh.normals, testing::Each(IsNear(kUp)));

  Paint([](int, int) { return kSea; });
  EXPECT_EQ(Build().IndicesOf(kWaterBed).size(), 3 * 1440);
}

TEST_F(TerrainTest, RoughGroundStopsAtTheBudgetWithoutCracksWhateverBufferWasAskedFor) {
  // Neighbouring texels jump between sea and high ground, so there is enough to split to reach the
  // budget, just above 20000 triangles. The 10 vertices asked for must not change that.
  Paint([](int x, int y) { return (x * 7 + y * 13) % 5 < 3 ? kSea : Color{0.5f, 0.3f, 0, 0}; });
  values.TerrainSizeMultiplier = 3;
  values.TotalVertices = 10;
  values.Flip = true;
  EXPECT_THAT(Build().TriangleCount(), testing::AllOf(testing::Gt(20000), testing::Le(20041)));

  // Counts directed edges, joining corner i to the next corner of its own triangle: for i = 5 that
  // is 5 - 2 + 0 = 3. Where triangles meet with the same winding, an edge occurs once each way.
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t i = 0; i < mesh.indices.size(); ++i)
    ++edges[{mesh.indices[i], mesh.indices[i - i % 3 + (i + 1) % 3]}];
  for (const auto& [edge, uses] : edges) {
    const Vec3 middle = glm::abs(mesh.positions[edge.first] + mesh.positions[edge.second]) / 2.0f;
    ASSERT_EQ(uses, 1);
    // An edge without its reverse is a crack unless it lies on the outer border, where the
    // midpoint's x or z is exactly 3 x 8000 = 24000.
    ASSERT_TRUE(edges.contains({edge.second, edge.first}) || std::max(middle.x, middle.z) == 24000);
  }
}

TEST_F(TerrainTest, AnyStartingGridWorks) {
  // Sides that make no usable grid, such as -3, must still give ground that reaches the full 8000.
  for (const int side : {-3, 1, 2, 161}) {
    values.InitialGrid = side;
    EXPECT_THAT(Build().LocalBounds().max, IsNear({8000, 20, 8000})) << side;
  }
}

TEST_F(TerrainTest, ShoresAreLoweredCliffsAreRockAndWoodsStayOffBoth) {
  // Sea in the low columns, then a strip at height 20, then a step to 20 + 300 = 320 from column
  // 36 on, which makes the cliff.
  Paint([](int x, int) { return x < 28 ? kSea : Color{kFlat.r, x < 36 ? 0.0f : 1.0f, 0, 1}; });
  Build();
  EXPECT_THAT(shore, testing::ElementsAreArray(mesh.IndicesOf(kShore)))
      << "the shore's list makes its sub-mesh";
  EXPECT_THAT(ground, testing::ElementsAreArray(mesh.IndicesOf(kGround)));
  EXPECT_TRUE(vertices.empty() && uv.empty() && colors.empty() && triangles.empty()) << "held by the mesh";
  for (const Mesh::Index vertex : mesh.IndicesOf(kShore))
    ASSERT_EQ(mesh.colors[vertex].WithAlpha(1), (Color{0, 0.3f, 0, 1}));
  EXPECT_TRUE(std::ranges::any_of(mesh.positions, [](Vec3 at) { return at.y > 0 && at.y < 1; }));

  int rocks = 0;
  for (int i = 0; i < mesh.VertexCount(); ++i) {
    if (mesh.positions[i].x < 0) continue;
    // 0.82 is about the cosine of 35 degrees, so ground tilted further than that counts as steep.
    const bool steep = mesh.normals[i].y < 0.82f;
    rocks += steep;
    ASSERT_EQ(mesh.colors[i], (steep ? Color{1, 1, 0, 1} : Color{0, 1, 1, 1}));
  }
  // Without a steep vertex the rock colour would never have been compared.
  EXPECT_GT(rocks, 0);
}

TEST_F(TerrainTest, TheLoadingScreenClosesEvenWithoutForestOrHeightTexture) {
  LoadScene(R"(return { instance "app/SceneLoader", require "kit/world".surface() })");
  const Ref<Canvas> screen = SceneLoader::Instance->_ui.LoadingCanvas;
  const auto shows = [&] { return screen->IsRunning(); };
  SceneLoader::Instance->ShowLoadingUi();
  ASSERT_TRUE(shows());
  const auto generator = Find<VerdexTerrainGenerator>("Terrain");
  generator->Initialize();
  RunSeconds(1);
  // Forest and heights are both missing here, so both errors are expected, yet the screen has to
  // close. Once the values bring a height texture, the forest's error alone remains.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("forest template"), HasSubstr("height texture")));
  EXPECT_FALSE(shows());

  generator->SetupTerrainValues(values);
  generator->Initialize();
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("forest template")));
  EXPECT_NEAR(GroundAt({}), 20, 0.01f);
}

TEST_F(TerrainTest, OnlyABaseMapKeepsItsReliefAndSharedMaterials) {
  LoadScene(R"(return { require "kit/world".surface() })");
  const auto generator = Find<VerdexTerrainGenerator>("Terrain");
  const auto renderer = Find<MeshRenderer>("Terrain");
  // Full green adds the scale's 300 to the 20, so the painted relief stands at 320 where it is
  // kept.
  Paint([](int, int) { return Color{kFlat.r, 1, 0, 0}; });
  for (const bool isBase : {true, false}) {
    values.IsBase = isBase;
    values.TerrainType = isBase ? eVerdexTerrainType::delta : eVerdexTerrainType::seashore;
    // The values' forest has the last word, even over the map's.
    const Ref<SO_Map> map = Assets::Load<SO_Map>("Map Europe");
    values.ForestTemplate = map->ForestTemplate;
    generator->SetupTerrain(map, values);
    generator->Initialize();
    RunFrames(3);
    EXPECT_EQ(RoundToInt(GroundAt({})) == 320, isBase);
    EXPECT_EQ(renderer->ShownMaterial() == renderer->SharedMaterial(), isBase);
    EXPECT_EQ(ShaderGlobals().GetFloat("_beachSize"), isBase ? 0.1f : 1);
  }
}

TEST_F(TerrainTest, TheValuesChooseTheForestOverTheMap) {
  LoadScene(R"(return { require "kit/world".surface() })");
  const auto generator = Find<VerdexTerrainGenerator>("Terrain");
  const Ref<SO_Map> europe = Assets::Load<SO_Map>("Map Europe");
  const Ref<SceneObject> african = Assets::Load<SO_Map>("Map Africa")->ForestTemplate;
  // The empty reference matters: it too must replace the map's forest rather than fall back to it.
  for (const Ref<SceneObject>& forest : {african, Ref<SceneObject>()}) {
    values.ForestTemplate = forest;
    generator->SetupTerrain(europe, values);
    EXPECT_EQ(generator->ForestTemplate(), forest);
  }
}

TEST_F(TerrainTest, TheValuesLandInTheGeneratorsOwnFieldsAndGenerationKeepsTheFinalSize) {
  LoadScene(R"(return { require "kit/world".surface() })");
  const auto generator = Find<VerdexTerrainGenerator>("Terrain");
  const Ref<SceneObject> forest = Assets::Load<SO_Map>("Map Europe")->ForestTemplate;
  // Designated initialisers must follow the order in which the members are declared. The whole
  // struct is replaced, so the picture set by the fixture's constructor has to be given again.
  values = {.TransformValues = {.Position = {0, 5, 0}},
            .ForestTemplate = forest,
            .TerrainType = eVerdexTerrainType::strait,
            .TerrainSize = 9000,
            .TerrainSizeMultiplier = 2,
            .TerrainHeightMultiplier = 3,
            .TotalVertices = 70000,
            .IsBase = true,
            .TrianglesCount = 5,
            .RockOnSlope = 0.5f,
            .ScaleHM = 0.5f,
            .OffsetHM = {0.1f, 0.2f},
            .CreateTangent = true,
            .Heatmap = picture,
            .Scale = {1, 2, 3},
            .VIndex = 6,
            .TIndex = 7,
            .InitialGrid = 9,
            .Flip = true,
            .ErrorPercent = 4};
  generator->SetupTerrainValues(values);
  const VerdexTerrainGenerator& g = *generator;
  EXPECT_EQ(g.Owner().Position(), Vec3(0, 5, 0));
  EXPECT_EQ(g.ForestTemplate(), forest);
  EXPECT_EQ(g._terrainType, eVerdexTerrainType::strait);
  EXPECT_EQ(
      std::tuple(g._terrainSize, g._terrainSizeMultiplier, g._terrainHeightMultiplier, g._totalVertices),
      std::tuple(9000.0f, 2.0f, 3.0f, 70000));
  EXPECT_EQ(
      std::tuple(g.var_isBase, g.var_trianglesCount, g.var_rockOnSlope, g.var_scaleHM, g.var_createTangent),
      std::tuple(true, 5, 0.5f, 0.5f, true));
  EXPECT_EQ(g.var_offsetHM, Vec2(0.1f, 0.2f));
  EXPECT_EQ(g.var_hmap, Ref<Texture>(picture));
  EXPECT_EQ(g.var_scale, Vec3(1, 2, 3));
  EXPECT_EQ(std::tuple(g.var_vIndex, g.var_tIndex, g.var_initialGrid, g.var_flip, g.var_errorPercent),
            std::tuple(6, 7, 9, true, 4.0f));
  EXPECT_EQ(g._finalTerrainSize, 16000) << "generation works out the final size";

  generator->Initialize();
  RunFrames(3);
  // Worked out from the values above as 9000 x 2. The reference g sees the live generator, so from
  // here on the checks read what generation wrote over the values.
  EXPECT_EQ(g._finalTerrainSize, 18000);
  EXPECT_EQ(g.var_trianglesCount, g.TrianglesCount());
  EXPECT_EQ(g.var_tIndex, 3 * g.TrianglesCount());
  EXPECT_EQ(g.var_rockOnSlope, 0.82f) << "generation always paints rock by its own slope";
  EXPECT_EQ(g.var_offHM, 0.25f) << "half of what the zoom leaves out";
  EXPECT_EQ(g.var_error, 40) << "the last vertex stood at 3 x 20 before it was set on ground of 20";
  EXPECT_EQ(g.var_mesh, g.Owner().GetComponent<MeshRenderer>()->mesh);
  EXPECT_EQ(g.var_mesh->TriangleCount(), g.TrianglesCount());
  // The fields are looked up by name through reflection, so renaming one in the generator means
  // changing its string here.
  for (const char* list :
       {"var_vertices", "var_uv", "var_colors", "var_triangles", "var_trianglesS", "var_trianglesG"}) {
    EXPECT_TRUE(g.ReflectedType().FindField(list)->Get(g).AsList().empty())
        << list << " is handed to the mesh, which holds the terrain once";
  }
}

class MapTest : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(MapTest, KeepsItsPromisesToLevelAuthors) {
  // Lays 61 spots over each circle of flats and waters. The reach grows to the full radius by i =
  // 30, so i = 15 is halfway out, and then stays on the rim, while the angle of i radians spreads
  // the spots around. Their y is the height the ground must have.
  LoadScene(fmt::format("local name = '{}'", GetParam()) + R"(
    local world, spots = require "kit/world", {}
    for _, circles in ipairs { world.maps[name].flats, world.maps[name].waters } do
      for _, c in ipairs(circles) do
        for i = 0, 60 do
          local reach = c.radius * math.min(i / 30, 1)
          spots[#spots + 1] = object "Spot" { position = { c.x + reach * math.cos(i), c.y, c.z + reach * math.sin(i) } }
        end
      end
    end
    return { world.surface(name), object "Spots" (spots) })");
  RunFrames(12);

  for (const Ref<SceneObject>& spot : FindObject("Spots")->Children())
    ASSERT_NEAR(GroundAt(spot->Position()), spot->Position().y, 0.1f)
        << testing::PrintToString(spot->Position());
  // Casts 141 x 141 rays, 250 apart. The lower bound also catches holes, since a miss is minus
  // infinity, and the upper one is stricter within 4000 of the centre.
  for (float x = -17500; x <= 17500; x += 250) {
    for (float z = -17500; z <= 17500; z += 250) {
      const float height = GroundAt({x, 0, z});
      ASSERT_GE(height, -0.1f) << x << ", " << z;
      ASSERT_LE(height, std::hypot(x, z) < 4000 ? 1200 : 2101) << x << ", " << z;
    }
  }
  // The std::string makes this compare letters, not pointers. Sea must have no more than 100
  // trees, and the other maps must have more.
  EXPECT_EQ(VerdexForestGenerator::instance->TreesCount() > 100, GetParam() != std::string("Sea"));
}

INSTANTIATE_TEST_SUITE_P(, MapTest, testing::Values("Africa", "England", "Europe", "Pacific", "Snow", "Sea"),
                         [](const auto& map) { return map.param; });

}  // namespace
}  // namespace zelmar
