/*
 * Draws small scenes into a 64 by 64 window and compares single pixels of the screenshot with the
 * colours worked out by hand. Show loads a camera and the given objects, WriteShader puts a shader
 * where materials find it by name, and ColorAt draws and samples the result. Small components
 * defined here feed the renderer by its other ways in: a shared batch, overlays above the cameras'
 * pictures and an image effect. Shaders and picture files have to be written before the first
 * drawing that uses them.
 */
#include <fstream>
#include <optional>

#include <stb/stb_image_write.h>

#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/ImageEffect.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/drawing/ScreenOverlay.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec3 kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kNothing(0);
constexpr Vec2 kMiddle(0.5f);

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
// The tolerance is about 5 steps of 255, enough for 0x80 to pass as one half.
testing::Matcher<Vec3> Shows(Vec3 color) { return IsNear(color, 0.02f); }

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() : EngineTest({.screenSize = {64, 64}, .draw = true}) {}

  /// The objects before a camera at the origin that sees 90 degrees against black.
  void Show(const std::string& objects) {
    // The objects are pasted into the returned table as they are, so they must form a
    // comma-separated list; an empty string leaves the camera alone. At distance d the view is 2d
    // high, so a card of scale 2 at distance 4 fills a quarter of the height.
    LoadScene(R"(
      local function card(tint, position, scale, material)
        return object "Card" { position = position, scale = scale,
                               MeshRenderer { mesh = "quad", material = material or "Unlit", tint = tint } }
      end
      return { object "Eye" { tag = "MainCamera", Camera { fieldOfView = 90, backgroundColor = "#000000" } },)" +
              objects + "}");
  }

  void WriteShader(const std::string& name, const std::string& glsl) {
    const std::filesystem::path folder = DataFolder() / "shaders";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (name + ".glsl")) << "#include \"include/effect.glsl\"\n#ifdef FRAGMENT\n"
                                             << glsl << "\n#endif\n";
  }

  // Tests change the scene and sample again without running a frame in between, so each call has
  // to show the scene as it stands.
  static Vec3 ColorAt(Vec2 viewport) { return Rgb(Renderer::Screenshot().Sample(viewport.x, viewport.y)); }
};

class Spark : public Drawable {
  Bounds WorldBounds() const override { return Bounds::Around(Owner().Position(), Vec3(1)); }
  void Draw(DrawList& list) override {
    Mesh& mesh = list.Batch(*Assets::Load<Material>("Glowing"));
    // Other sparks may have filled part of the batch already, so the indices count from the
    // vertices that are there.
    const auto first = static_cast<Mesh::Index>(mesh.VertexCount());
    for (const Vec3& corner : {-kRight - kUp, kUp, kRight - kUp})
      mesh.AddVertex(Owner().Position() + corner, {0.25f, 0, 0, 1}, {});
    mesh.AddTriangle(first, first + 1, first + 2);
  }
};

/// Covers the bottom left quarter of the screen with its texture.
class Corner : public Component, public ScreenOverlay {
 public:
  // One blue pixel, until a test paints it.
  Texture texture{{1, 1}, {0, 0, 1, 1}};

 private:
  int OverlayOrder() const override { return 0; }
  void DrawOverlay(std::vector<DrawItem>& items) override {
    // A quad has sides of 1, so scale 32 about (16, 16) covers pixels 0 to 32. The item keeps a
    // pointer to the texture, which therefore has to outlive the drawing.
    items.push_back({Assets::Load<Mesh>("quad").Get(), 0, Assets::Load<Material>("Sprite").Get(),
                     PoseMatrix({16, 16, 0}, Quat(), Vec3(32)), &texture});
  }
};

/// Covers the bottom left quarter of the screen with a picture of one channel.
class ChannelCorner : public Component, public ScreenOverlay {
 public:
  // Empty until the test chooses a reading; it must be filled before the first drawing, because
  // DrawOverlay dereferences it unchecked.
  std::optional<ChannelTexture> texture;

 private:
  int OverlayOrder() const override { return 0; }
  void DrawOverlay(std::vector<DrawItem>& items) override {
    items.push_back({Assets::Load<Mesh>("quad").Get(), 0, Assets::Load<Material>("Sprite").Get(),
                     PoseMatrix({16, 16, 0}, Quat(), Vec3(32)), &*texture});
  }
};

class ShiftChannels : public ImageEffect {
  void Apply(const Texture& source, RenderTarget& destination) override {
    Renderer::Blit(source, destination, &m_Material);
  }

  // Names the shader that the test writes with WriteShader before adding this component.
  Material m_Material{"shift"};
};

TEST_F(DrawingTest, ThePictureIsTheRightWayRoundAtEveryQuality) {
  Show(R"(card("#FF0000", { 2, 2, 4 }, 2), card("#00FF00", { -2, -2, 4 }, { -2, 2, 2 }),
          card("#0000FF", { 2, -2, 4 }, 2) { rotation = { 0, 180, 0 } },
          card("#0000FF", { -2, 2, 4 }, 2) { layer = "Radar" })");
  // The fourth card would otherwise show in the top left, as it faces the camera like the first.
  Camera::Main()->layers = ~LayerMask::Named({"Radar"});
  for (int level = 0; level < Quality::LevelCount(); ++level) {
    Quality::SetLevel(level);
    EXPECT_THAT(ColorAt({0.75f, 0.75f}), Shows(kRed));
    EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(kGreen)) << "a mirrored object keeps its front";
    EXPECT_THAT(ColorAt({0.75f, 0.25f}), Shows(kNothing)) << "backs are not drawn";
    EXPECT_THAT(ColorAt({0.25f, 0.75f}), Shows(kNothing)) << "nor are other layers";
  }
}

TEST_F(DrawingTest, DepthTellsApartSurfacesFromTheCockpitToTheHorizon) {
  // Each card's scale equals its distance, so both cover the same half of the view's height and
  // only depth can separate them. The gaps run from a thousandth at 0.4 to 2 at 39000.
  for (const auto& [near, far] : {std::pair{0.4, 0.401}, {4000.0, 4000.5}, {39000.0, 39002.0}}) {
    // The farther card is drawn last, and would win a tie.
    Show(fmt::format(R"(card("#00FF00", {{ 0, 0, {0} }}, {0}),
                        card("#FF0000", {{ 0, 0, {1} }}, {1}, Material {{ base = "Unlit", queue = 2001 }}))",
                     near, far));
    EXPECT_THAT(ColorAt(kMiddle), Shows(kGreen)) << near;
  }
}

TEST_F(DrawingTest, BlendsFromFarToNearOverTheSkyUnlessAQueueSaysOtherwise) {
  Show(
      R"(card("#FF000080", { 0, 0, 2 }, 1, "Translucent"), card("#00FF00", { 0, 0, 3 }, 1, "Translucent") { name = "Far" },
          object "Air" { Environment { skyBox = "Sky", globals = { _ColorFog = "#0000FF", _ColorFogSun = "#0000FF" } } })");
  // The far card is opaque green and is drawn first; the near red one then covers it by half,
  // giving (0.5, 0.5, 0). In the opposite order the green would hide the red.
  EXPECT_THAT(ColorAt(kMiddle), Shows({0.5f, 0.5f, 0}));
  EXPECT_THAT(ColorAt({0.5f, 0.1f}), Shows(kBlue));

  // Both cards name the same material. Changing the renderer's own copy moves only the far card
  // behind the near one in drawing order, so that it now paints over it.
  Find<MeshRenderer>("Far")->OwnMaterial().queue = kTransparentQueue + 2;
  EXPECT_THAT(ColorAt(kMiddle), Shows(kGreen));
}

TEST_F(DrawingTest, AMaterialsOwnTintWeighsItsBlend) {
  Show(
      R"(card(nil, { 0, 0, 2 }, 1, Material { base = "Translucent", parameters = { _TintColor = "#00000080" } }),
          card("#FFFFFF", { 0, 0, 3 }, 2))");
  for (int level = 0; level < Quality::LevelCount(); ++level) {
    Quality::SetLevel(level);
    // The card has no tint of its own, so the material's black at alpha 0x80 counts: half of the
    // white behind it remains.
    EXPECT_THAT(ColorAt(kMiddle), Shows(Vec3(0.5f))) << level;
  }
}

TEST_F(DrawingTest, ParametersComeFromTheMaterialThenTheGlobalsThenTheShader) {
  WriteShader("probe", R"(uniform float _R = 0.2;
uniform float _G = 0.2;
uniform float _B = 0.2;
void main() { outColor = vec4(_R, _G, _B, 1.0) * texture(_MainTex, vUv); })");
  Show(R"(card("#FFFFFF", { 0, 0, 2 }, 2, Material { shader = "probe", parameters = { _R = 1 } }))");
  ShaderGlobals().SetFloat("_R", 0.6f);
  ShaderGlobals().SetFloat("_G", 0.6f);
  // Each channel stops at a different source: _R is set in all three and takes the material's 1,
  // _G takes the global 0.6 over the shader's 0.2, and _B has only the shader's 0.2.
  EXPECT_THAT(ColorAt(kMiddle), Shows({1, 0.6f, 0.2f}));
}

TEST_F(DrawingTest, AShaderThatFailsIsReportedOnceWithItsLine) {
  WriteShader("faulty", "void main() { outColor = nonsense; }");
  Show(R"(card("#FFFFFF", { 0, 0, 2 }, 2, Material { shader = "faulty" }), card("#FF0000", { 0, 0, 3 }, 2))");
  // ColorAt draws a second time, so a report made at each drawing would appear twice in the
  // errors.
  Renderer::DrawAndWait();
  // The card with the broken shader is left out, and the red one behind it shows.
  EXPECT_THAT(ColorAt(kMiddle), Shows(kRed));
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("shaders/faulty.glsl:3"), HasSubstr("nonsense"))));
}

TEST_F(DrawingTest, DrawablesInViewShareOneBatch) {
  Show("");
  // The spark at -5 is behind the camera and must not be counted among the triangles.
  for (const float z : {3.0f, 4.0f, 5.0f, -5.0f}) {
    const Ref<SceneObject> spark = Spawn("Spark");
    spark->SetPosition({0, 0, z});
    spark->AddComponent<Spark>();
  }
  const FrameStatistics statistics = Renderer::DrawAndWait();
  // The picture reaches the window by a copy, which is no draw call.
  EXPECT_EQ(statistics.drawCalls, 1);
  EXPECT_EQ(statistics.triangles, 3);
  // The sparks add their light: three times 0.25 is 0.75, whatever order they are drawn in.
  EXPECT_THAT(ColorAt(kMiddle), Shows({0.75f, 0, 0}));
}

TEST_F(DrawingTest, AMeshOfMoreTrianglesThanTheDriverIsHandedAtOnceShowsEveryOne) {
  // A quad for each pixel, square in the camera's view at a distance of 1.
  constexpr int kSide = 64;
  // That makes 64 * 64 * 2 = 8192 triangles in a single mesh.
  Mesh grid;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const auto corner = [&](int x, int y) {
        return grid.AddVertex({2.0f * (column + x) / kSide - 1, 2.0f * (row + y) / kSide - 1, 1}, kWhite, {});
      };
      // The compiler may evaluate these arguments in any order, so vertices may be added in any
      // order too; the returned indices still give each corner its place in the quad.
      grid.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
  }
  grid.Commit();
  Show(R"(object "Grid" { MeshRenderer { material = Material { base = "Unlit", cull = "None" } } })");
  Find<MeshRenderer>("Grid")->mesh = &grid;

  for (int level = 0; level < Quality::LevelCount(); ++level) {
    Quality::SetLevel(level);
    const Pixels picture = Renderer::Screenshot();
    int unlit = 0;
    for (int y = 0; y < kSide; ++y) {
      // The comparison is exact, without the tolerance of Shows, so a pixel only partly covered
      // counts as unlit as well.
      for (int x = 0; x < kSide; ++x) unlit += Rgb(picture.Get(x, y)) == Vec3(1) ? 0 : 1;
    }
    EXPECT_EQ(unlit, 0) << Quality::Current().name;
  }
}

TEST_F(DrawingTest, ACameraWithNothingInViewOnlyClears) {
  Show(R"(card("#FF0000", { 0, 0, -2 }, 1))");
  // The colour changes after loading, so blue proves that the screen was cleared anew although
  // there was nothing to draw.
  Camera::Main()->backgroundColor = Color::FromHex(0x0000FF);
  EXPECT_EQ(Renderer::DrawAndWait().drawCalls, 0);
  EXPECT_THAT(ColorAt(kMiddle), Shows(kBlue));
}

TEST_F(DrawingTest, ADistantModelIsOneSimpleMesh) {
  Show(R"(object "Jet" { model = "jets/F16", position = { 0, 0, 20 } })");
  const FrameStatistics close = Renderer::DrawAndWait();
  FindObject("Jet")->SetPosition({0, 0, 2000});
  const FrameStatistics distant = Renderer::DrawAndWait();
  EXPECT_EQ(distant.drawCalls, 1);
  // The distant mesh must have less than a fifth of the near one's triangles.
  EXPECT_LT(distant.triangles * 5, close.triangles);
}

TEST_F(DrawingTest, ACameraDrawsIntoAPanelInTheSameFrame) {
  WriteData("assets/test", R"(return RenderTarget "Scope" { width = 16, height = 16 })");
  Show(R"(card("#FFFFFF", { 0, 0, 1 }, 2, Material { base = "Unlit", parameters = { _MainTex = "Scope" } }),
          card("#FF0000", { 0, 505, 9 }, 10),
          object "Radar" { position = { 0, 500, 0 },
                           Camera { orthographic = true, target = "Scope", backgroundColor = "#00FF00", depth = 5 } })");
  // The panel fills the view, and its camera stands at height 500, level with the red card's lower
  // edge, so red fills the upper half. Although that camera has depth 5, its picture must be ready
  // before the main camera shows it.
  EXPECT_THAT(ColorAt({0.5f, 0.75f}), Shows(kRed));
  EXPECT_THAT(ColorAt({0.5f, 0.25f}), Shows(kGreen));
}

TEST_F(DrawingTest, EffectsChainAndSpareLaterCamerasAndOverlays) {
  // The swizzle turns (r, g, b) into (b, r, g): red becomes green, and a second pass makes it
  // blue.
  WriteShader("shift", "void main() { outColor = texture(_MainTex, vUv).brga; }");
  Show(R"(card("#FF0000", { 0, 0, 1 }, 2))");
  const Ref<SceneObject> eye = FindObject("Eye");
  const Ref<Corner> corner = eye->AddComponent<Corner>();
  eye->AddComponent<ShiftChannels>();
  EXPECT_THAT(ColorAt({0.75f, 0.75f}), Shows(kGreen));
  // The overlay's blue would turn red if the effect reached it.
  EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(kBlue));

  eye->AddComponent<ShiftChannels>();
  const Ref<Camera> later = Spawn("Later")->AddComponent<Camera>();
  // From here the card is 5 ahead and 1 to 3 above the camera's axis, so it appears in the upper
  // middle and leaves the lower right to the first camera.
  later->Owner().SetPosition({0, -2, -4});
  later->background = Background::Keep;
  later->depth = 1;
  corner->texture.EditPixels().Set(0, 0, kWhite);
  corner->texture.Upload();
  // Blue takes two passes, so the second effect read the first one's result, and the later camera
  // kept the picture beneath it.
  EXPECT_THAT(ColorAt({0.9f, 0.25f}), Shows(kBlue));
  // Plain red shows that the first camera's effects did not touch what the later camera drew.
  EXPECT_THAT(ColorAt({0.5f, 0.85f}), Shows(kRed));
  EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(Vec3(1)));
}

TEST_F(DrawingTest, AShrunkenPictureShowsTheMeanOfItsPixels) {
  Pixels checks({64, 64});
  for (int i = 0; i < 64 * 64; ++i)
    checks.Set(i % 64, i / 64, (i % 64 + i / 64) % 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
  const std::filesystem::path file = platform.GetProfile().Folder() / "checks";
  checks.WritePng(file.string() + ".png");
  // At distance 2 the view is 4 high, so the card is 0.25 / 4 * 64 = 4 pixels wide and each pixel
  // stands for 16 by 16 of the picture. Reading a single one would give pure red or pure blue.
  Show(fmt::format(R"(card("#FFFFFF", {{ 0, 0, 2 }}, 0.25,
                           Material {{ base = "Unlit", parameters = {{ _MainTex = "{}" }} }}))",
                   file.string()));
  for (int level = 0; level < Quality::LevelCount(); ++level) {
    Quality::SetLevel(level);
    EXPECT_THAT(ColorAt(kMiddle), Shows({0.5f, 0, 0.5f})) << level;
  }
}

// The driver's copy is seen to go by the picture that its file holds by then.
TEST_F(DrawingTest, APictureThatOnlyAnEarlierSceneDrewIsReadFromItsFileWhenDrawnAgain) {
  const std::string file = (platform.GetProfile().Folder() / "paint").string();
  const auto paint = [&file](Color color) { Pixels({4, 4}, color).WritePng(file + ".png"); };
  const std::string card = fmt::format(
      R"(card("#FFFFFF", {{ 0, 0, 2 }}, 0.5, Material {{ base = "Unlit", parameters = {{ _MainTex = "{}" }} }}))",
      file);
  // The same count is used with and without the card in view, so it is disuse that ends the
  // driver's copy, not the number of frames.
  constexpr int kFrames = 40;

  paint({0, 1, 0, 1});
  Show(card);
  EXPECT_THAT(ColorAt(kMiddle), Shows(kGreen));
  paint({1, 0, 0, 1});
  // The file is red by now, but a picture that is drawn in every frame keeps its copy.
  for (int i = 0; i < kFrames; ++i) ASSERT_THAT(ColorAt(kMiddle), Shows(kGreen)) << i;
  Show("");
  for (int i = 0; i < kFrames; ++i) ColorAt(kMiddle);
  Show(card);
  EXPECT_THAT(ColorAt(kMiddle), Shows(kRed));
}

TEST_F(DrawingTest, RepaintedRowsShowOnceTheyAreUploaded) {
  Show("");
  const Ref<Corner> corner = FindObject("Eye")->AddComponent<Corner>();
  EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(kBlue));
  for (const Color color : {kWhite, Color(1, 0, 0, 1)}) {
    corner->texture.EditPixels().Set(0, 0, color);
    corner->texture.UploadRows(0, 1);
    EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(Rgb(color)));
  }
  // The driver's room for a picture is fixed once given; a picture of a new size needs new room.
  for (const int side : {4, 2}) {
    // Size 4 is cyan and size 2 is blue, so a picture left over from the size before would be
    // noticed.
    corner->texture.EditPixels() = Pixels({side, side}, Color(0, side == 4 ? 1 : 0, 1, 1));
    corner->texture.Upload();
    EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows({0, side == 4 ? 1.0f : 0.0f, 1})) << side;
  }
}

TEST_F(DrawingTest, APictureOfOneChannelReadsAsRedOrAsTheAlphaOfWhite) {
  // 153 / 255 = 0.6: as red it gives (0.6, 0, 0), and as the alpha of white over black it gives
  // 0.6 in each channel.
  constexpr std::uint8_t kValue = 153;
  const struct {
    ChannelTexture::Reading reading;
    Vec3 shown;
  } kCases[] = {{ChannelTexture::Reading::Red, {0.6f, 0, 0}},
                {ChannelTexture::Reading::AlphaOnWhite, Vec3(0.6f)}};
  for (const auto& [reading, shown] : kCases) {
    Show("");
    const Ref<ChannelCorner> corner = FindObject("Eye")->AddComponent<ChannelCorner>();
    // Rows of an odd width are not padded.
    corner->texture.emplace(PixelSize(3, 2), 0, reading);
    EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(kNothing));
    for (int i = 0; i < 6; ++i) corner->texture->Set(i % 3, i / 3, kValue);
    corner->texture->UploadRows(0, 2);
    EXPECT_THAT(ColorAt({0.25f, 0.25f}), Shows(shown));
  }
}

TEST_F(DrawingTest, AGreyPictureThatShowsWhatIsBehindItKeepsItsShadeAndAlpha) {
  constexpr std::uint8_t kGrey = 102, kAlpha = 153;
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 4; ++i) bytes.insert(bytes.end(), {kGrey, kGrey, kGrey, kAlpha});
  const std::string file = (platform.GetProfile().Folder() / "mist").string();
  // A stride of 0 tells stb that the rows are packed, here 2 * 4 = 8 bytes each.
  ASSERT_TRUE(stbi_write_png((file + ".png").c_str(), 2, 2, 4, bytes.data(), 0));
  Show(fmt::format(R"(card("#FFFFFF", {{ 0, 0, 2 }}, 0.5,
                           Material {{ base = "Sprite", parameters = {{ _MainTex = "{}" }} }}))",
                   file));
  // Grey 102 / 255 = 0.4 at alpha 153 / 255 = 0.6 over black leaves 0.24. Weighing by the alpha
  // twice would give 0.144.
  EXPECT_THAT(ColorAt(kMiddle), Shows(Vec3(0.4f * 0.6f)));
}

TEST_F(DrawingTest, ACubeMapIsReadInTheDirectionsItWasDrawnIn) {
  WriteShader(
      "mirror",
      "uniform samplerCube _SkyCube; uniform vec3 _Way; void main() { outColor = texture(_SkyCube, _Way); }");
  Show(R"(object "Ball" { scale = 4, MeshRenderer { mesh = "sphere", material = "Unlit", tint = "#FF0000" } },
          card("#FFFFFF", { 0, 0, 1 }, 0.1, Material { shader = "mirror" }))");
  CubeMap cube(16);
  ShaderGlobals().SetTexture("_SkyCube", cube);
  // Each direction has a different longest axis and so falls on a different face. The other two
  // parts are unequal and not 0, so a face that is flipped or has its axes swapped puts the ball
  // elsewhere.
  for (const Vec3& way :
       {Vec3(10, 5, 4), Vec3(-10, 5, 4), Vec3(4, 10, 5), Vec3(4, -10, 5), Vec3(4, 5, 10), Vec3(4, 5, -10)}) {
    FindObject("Ball")->SetPosition(way);
    Renderer::DrawCubeMap(*Camera::Main(), cube);
    ShaderGlobals().SetVector("_Way", way);
    EXPECT_THAT(ColorAt(kMiddle), Shows(kRed)) << testing::PrintToString(way);
  }
  // The last direction was (4, 5, -10). On this face x runs against the world's, so the column is
  // (1 - 0.4) / 2 * 16 = 4.8, cut to 4, and the row is (1 + 0.5) / 2 * 16 = 12, counted from the
  // bottom.
  EXPECT_THAT(Rgb(cube.Face(CubeFace::NegativeZ).Get(4, 12)), Shows(kRed));
}

}  // namespace
}  // namespace zelmar
