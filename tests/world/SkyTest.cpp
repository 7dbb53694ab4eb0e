/*
 * Loads small Lua scenes and checks what the weather, clouds, rain, sea and debug panel leave
 * behind after simulated time. Tests build their scene through LoadSky, then read shader globals,
 * meshes, materials and found objects. State that a scene must see while loading, such as
 * SetDesert or the fog distances, is set before LoadSky is called.
 */
#include "engine/core/Text.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Lighting.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "support/EngineTest.h"
#include "world/sky/CamAndFogDistance.h"
#include "world/sky/VerdexCloudArea.h"
#include "world/sky/VerdexDistantClouds.h"
#include "world/sky/VerdexWeather.h"
#include "world/water/FoamController.h"
#include "world/water/ScreenRain.h"

namespace zelmar {
namespace {

class SkyTest : public EngineTest {
 protected:
  // The text lands right after the camera's trailing comma inside the returned table, so it must
  // be a list of objects separated by commas, without a return of its own.
  void LoadSky(const std::string& objects) {
    LoadScene(R"(local world = require "kit/world"
      return { object "Camera" { tag = "MainCamera", position = { 0, 900, 0 }, Camera {} }, )" +
              objects + "}");
  }

  // The object must have a MeshRenderer, since what Find returns is dereferenced at once. The mesh
  // itself may be null, as the first test expects of its clouds.
  static Ref<Mesh> MeshOf(std::string_view object) { return Find<MeshRenderer>(object)->mesh; }
  static float Global(std::string_view name) { return ShaderGlobals().GetFloat(name); }
};

TEST_F(SkyTest, AWeatherSetsUpLightFogAndSunAndThenItsClouds) {
  LoadSky(R"(world.weather("noon", { sun = { 0, 270 }, fields = { fogStart = 100, fogEnd = 900,
    colorLight = "#FF0000", colorAmbient = "#0000FF", closeCloudsNum = 3, distantCloudsNum = 20 } }))");
  // The length is the end minus the start, 900 - 100 = 800. The sun ends up 4000 along x at the
  // camera's height, and the lightmap direction points the opposite way.
  EXPECT_EQ(Global("_FogLength"), 800);
  EXPECT_EQ(Find<SunLight>("Sunlight")->color, Color::FromHex(0xFF0000));
  EXPECT_EQ(Environment::Current().ambient, Color::FromHex(0x0000FF));
  EXPECT_THAT(VerdexWeather::sun->Position(), IsNear({4000, 900, 0}, 0.1f));
  EXPECT_EQ(*VerdexWeather::lightmapSunDir, Vec2(-1, 0));

  // The two meshes arrive at different times: after 4 frames the banks have 16 clouds of four
  // vertices while the close clouds have no mesh, and after 10 frames those have 5.
  RunFrames(4);
  EXPECT_EQ(MeshOf("Cloud Banks")->VertexCount(), 4 * 16);
  EXPECT_FALSE(MeshOf("Clouds"));
  RunFrames(6);
  EXPECT_EQ(MeshOf("Clouds")->VertexCount(), 4 * 5);
}

TEST_F(SkyTest, TheDesertMovesTheFogAndCallsOffTheCloseClouds) {
  // This comes before the weather that has to see it. The start moves from 100 to 400 while the
  // length stays 800, so the fog's end moves by the same 300.
  VerdexWeather::SetDesert();
  LoadSky(R"(world.weather("noon", { fields = { fogStart = 100, fogEnd = 900, updateNow = true } }))");
  RunFrames(12);
  EXPECT_EQ(Global("_FogStart"), 400);
  EXPECT_EQ(Global("_FogLength"), 800);
  EXPECT_EQ(ShaderGlobals().GetColor("_ColorFog"), Color::FromHex(0xD6CDBD));
  EXPECT_FALSE(FindObject("Clouds"));

  LoadSky(R"(world.weather("noon", { fields = { fogEnabled = false } }))");
  EXPECT_EQ(Global("_FogStart"), 400);
  EXPECT_EQ(Global("_FogLength"), 0);
}

TEST_F(SkyTest, CloudsAreReorderedOnlyWhenTheirKeysDiffer) {
  LoadSky(R"(object "Clouds" { MeshRenderer {}, VerdexCloudArea {} })");
  VerdexCloudArea::Create(40);
  auto& clouds = VerdexCloudArea::instance->segments;
  EXPECT_EQ(clouds[16].uv, clouds[0].uv);
  RunSeconds(3);
  EXPECT_EQ(MeshOf("Clouds")->Version(), 1);
  // Cloud 7 now has a key unlike the others, so it must come first in the index list: at four
  // vertices a cloud, it starts at vertex 28.
  clouds[7].dist = 1;
  RunSeconds(3);
  EXPECT_EQ(MeshOf("Clouds")->indices[0], 4 * 7);
}

TEST_F(SkyTest, TheSkyCubeGetsSoftHighlightsOnAllButItsUnderside) {
  LoadSky(R"(object "Probe" { VerdexRenderCubemap { skipFrames = 0, inside = "In", outside = "Out" } },
    object "In" {}, object "Out" { active = false })");
  const Ref<CubeMap> cube = ShaderGlobals().GetTexture("_SkyCube").As<CubeMap>();
  // The pixel at (15, 15) serves as the plain sky colour: the neighbour of the white pixel must
  // lie between white and it, and the same spot on the underside must equal it.
  const Pixels& top = cube->Face(CubeFace::PositiveY);
  EXPECT_EQ(top.Get(10, 5), kWhite);
  EXPECT_THAT(top.Get(9, 5).r, testing::AllOf(testing::Lt(1), testing::Gt(top.Get(15, 15).r)));
  EXPECT_EQ(cube->Face(CubeFace::NegativeY).Get(10, 5), top.Get(15, 15));
  EXPECT_TRUE(FindObject("Out"));
  EXPECT_FALSE(FindObject("In") || FindObject("CubemapCamera"));
}

TEST_F(SkyTest, RainComesInTwoBurstsAndThenStaysAway) {
  LoadSky(R"(world.weather "overcast")");
  // The numbers are steps, not clock times: they add up to samples at 2.5, 4, 8.5, 11.5, 41.5 and
  // 43.5 seconds.
  const std::pair<float, bool> wetAfter[] = {{2.5f, false}, {1.5f, true}, {4.5f, true},
                                             {3, false},    {30, false},  {2, true}};
  for (const auto& [seconds, wet] : wetAfter) {
    RunSeconds(seconds);
    EXPECT_EQ(Find<ParticleSystem>("Shower")->maxParticles >= 50, wet) << Time::Now();
    EXPECT_EQ(Find<ScreenRain>("Camera")->IsVisible(), wet) << Time::Now();
  }
  EXPECT_THAT(FindObject("Rain")->Position(), IsNear({0, 900, 0}));
}

// The sea's ripples scroll in the material it is drawn with, which its foam must reach too.
TEST_F(SkyTest, FoamSwingsAndRestsWithoutAPeriod) {
  LoadSky(R"(world.seascape("noon", -20))");
  const Ref<Material> water = Find<MeshRenderer>("Water")->ShownMaterial();
  EXPECT_NE(water, Find<MeshRenderer>("Water")->SharedMaterial());
  RunSeconds(3);
  EXPECT_NEAR(water->GetFloat("_FoamDir"), -1, 0.01f);
  Find<FoamController>("Water")->oscillationPeriod = 0;
  RunFrames();
  EXPECT_EQ(water->GetFloat("_FoamDir"), 0);
}

// The shore draws the sea where its relief has water: its chop and swell go with the open sea's.
TEST_F(SkyTest, TheShoreRipplesMoveWithTheSea) {
  LoadSky(R"(world.surface "Africa", world.weather "desert")");
  RunSeconds(3);
  const Ref<Material> sea = Find<MeshRenderer>("Water")->ShownMaterial();
  const Ref<Material> shore = Find<MeshRenderer>("Terrain")->ShownMaterial(1);
  EXPECT_EQ(shore->shader->Name(), "world/shore");
  // An offset is rate times time, so after 3 seconds the ripples stand near (0.033, 0.069) and the
  // swell near (-0.006, -0.006).
  EXPECT_THAT(Vec3(sea->GetTextureOffset("_Ripples"), 0), IsNear({3 * 0.011f, 3 * 0.023f, 0}, 0.002f));
  EXPECT_THAT(Vec3(sea->GetTextureOffset("_Swell"), 0), IsNear({3 * -0.002f, 3 * -0.002f, 0}, 0.001f));
  for (const char* texture : {"_Ripples", "_Swell"})
    EXPECT_EQ(shore->GetTextureOffset(texture), sea->GetTextureOffset(texture)) << texture;
  EXPECT_NEAR(sea->GetFloat("_FoamDir"), -1, 0.01f);
}

TEST_F(SkyTest, TheSecondSkyBoxBringsItsOwnLight) {
  // The index counts from 0, so 1 picks Dusk, which starts inactive and must be switched on as Day
  // goes off.
  LoadSky(R"(object "Day" {}, object "Dusk" { active = false }, object "Choice" {
    SkyboxSettings { skyBox = 1, DirectionLights = { "Day", "Dusk" }, secondSkybox = { "Lit", "Sky" } } })");
  EXPECT_EQ(Environment::Current().skyBox->Name(), "Sky");
  EXPECT_TRUE(FindObject("Dusk") && !FindObject("Day"));
}

TEST_F(SkyTest, TheDebugPanelTruncatesTheDistancesAndLeavesAReleaseBuild) {
  // Set before the panel loads, because loading it is what must turn 1501.7 into 1501.
  ShaderGlobals().SetFloat("_FogLength", 1501.7f);
  LoadSky(R"(object "Panel" { UiRect {}, Text {},
    CamAndFogDistance { _txtFogEndValue = ".", _txtCameraFarClipPlaneValue = "." } })");
  EXPECT_EQ(Global("_FogLength"), 1501);
  EXPECT_FALSE(FindObject("Panel"));
}

TEST_F(SkyTest, TheMissionsDebugPanelScalesTheFogAndTheFarPlaneByItsSliders) {
  platform.GetDevice().Facts().debugBuild = true;
  Restart();
  ShaderGlobals().SetFloat("_FogStart", 1000);
  ShaderGlobals().SetFloat("_FogLength", 20000);
  LoadSky(R"(require "kit/mission/panels/distances"())");
  RunFrames(2);
  const Ref<CamAndFogDistance> panel = Find<CamAndFogDistance>("Distances");
  ASSERT_TRUE(panel) << "a debug build keeps the panel";
  const float farClip = panel->_cameraFarClipPlane;
  EXPECT_EQ(farClip, Find<Camera>("Camera")->farClip);
  // The slider scales the fog's end, not its length: 1000 + 20000 = 21000, half of which is 10500,
  // and that leaves a length of 9500.
  panel->_sdrFog->SetValue(0.5f);
  panel->_sdrCameraFarClipPlane->SetValue(0.25f);
  EXPECT_EQ(Global("_FogLength"), 10500 - 1000);
  EXPECT_EQ(panel->_txtFogEndValue->GetText(), "10500");
  EXPECT_EQ(Find<Camera>("Camera")->farClip, std::trunc(farClip / 4));
  EXPECT_EQ(panel->_txtCameraFarClipPlaneValue->GetText(), ToText(std::trunc(farClip / 4)));
}

}  // namespace
}  // namespace zelmar
