/*
 * Short Lua screens are loaded, and what the layout makes of them is compared with figures worked
 * out by hand. Rectangles are read back in window pixels counted from the bottom left, while
 * shapes, fills and masks are judged by the triangles in the canvas's first mesh. A new window
 * size is given a frame to take effect, but other changes are read back at once, so the reading
 * itself has to bring the layout up to date.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace zelmar {
namespace {

using testing::ElementsAre;

class LayoutTest : public UiTest {
 protected:
  static std::vector<DrawItem> Draw() {
    std::vector<DrawItem> items;
    Find<Canvas>("Screen")->DrawOverlay(items);
    return items;
  }

  static float DrawnArea() {
    // The list from Draw dies at the end of this statement, so the mesh has to be owned by
    // something that outlives it. With nothing drawn, at(0) throws.
    const Mesh& mesh = *Draw().at(0).mesh;
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
      const auto alpha = [&](int n) { return mesh.colors[mesh.indices[i + n]].a; };
      // Half the cross product is a triangle's area and a third of the sum its mean alpha, hence
      // the 6. Clear triangles add nothing and overlapping ones count twice.
      area +=
          Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) * (alpha(0) + alpha(1) + alpha(2)) / 6;
    }
    return area;
  }
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndTheReferenceAlwaysFits) {
  LoadScreen(R"(
    ui.group "Corner" { anchor = "top-right", position = { -20, -10 }, size = { 100, 50 } },
    ui.group "Frame" { margin = { 10, 20, 30, 40 }, object "Plain" { object "Filler" { Image {} } } },
  )");
  struct Case {
    glm::ivec2 window;
    std::array<int, 4> corner, filler;
  };
  // The scale is the smaller of width / 1280 and height / 720. At 1024 x 768 it is 0.8, which puts
  // the corner's right edge at 1024 - 20 * 0.8 = 1008; at 2400 x 1080 it is 1.5.
  for (const Case& c : {Case{{1280, 720}, {1160, 660, 1260, 710}, {10, 20, 1250, 680}},
                        Case{{1024, 768}, {928, 720, 1008, 760}, {8, 16, 1000, 736}},
                        Case{{2400, 1080}, {2220, 990, 2370, 1065}, {15, 30, 2355, 1020}}}) {
    platform.GetDisplay().SetSize(c.window);
    RunFrames();
    EXPECT_EQ(PixelsOf("Corner"), c.corner);
    EXPECT_EQ(PixelsOf("Filler"), c.filler);
  }
}

TEST_F(LayoutTest, ObjectAndRectangleMoveTogetherThroughCopyingAndReparenting) {
  WriteData("templates/Tag",
            R"(return object "Tag" { UiRect { anchor = "top-left", position = { 5, -5 }, size = 20 } })");
  LoadScreen(R"(ui.group "Box" { size = 200 })");
  const Ref<SceneObject> tag = Instantiate(Assets::Template("Tag"), FindObject("Box"));
  EXPECT_THAT(PixelsOf("Tag(Clone)"), ElementsAre(545, 435, 565, 455));

  // The box's top left corner is at (540, 460), so this point is (60, -60) from it.
  tag->SetPosition({600, 400, 0});
  EXPECT_EQ(UiRect::Of(*tag).AnchoredPosition(), Vec2(60, -60));
  // By default the place in the world is kept and the offset is recomputed, here from the screen's
  // top left corner at (0, 720).
  tag->SetParent(FindObject("Screen"));
  EXPECT_EQ(UiRect::Of(*tag).AnchoredPosition(), Vec2(600, -320));
  // Now the offset (600, -320) is kept instead, and the object moves to (540 + 600, 460 - 320).
  tag->SetParent(FindObject("Box"), KeepPose::Local);
  EXPECT_THAT(tag->Position(), IsNear({1140, 140, 0}));
}

TEST_F(LayoutTest, GroupsAreUpToDateAsSoonAsTheyAreRead) {
  LoadScreen(R"(
    ui.column "Column" {
      anchor = "top-left", width = 300, fit = "Height", padding = 10, spacing = 5, stretch = true,
      ui.row "Row" { height = 40, spacing = 20, stretch = true,
                     ui.group "Fixed" { width = 60 }, ui.group "Rest" { grow = 1 } },
      ui.label "Words" { style = "body", text = "short", fit = "Height", Text { lineHeight = 1 } },
      ui.grid "Grid" { cell = 100, spacing = 0, align = "left", fit = "Height",
                       ui.group "A" {}, ui.group "B" {}, ui.group "C" {} },
    })");
  EXPECT_THAT(PixelsOf("Rest"), ElementsAre(90, 670, 290, 710));
  EXPECT_THAT(PixelsOf("C"), ElementsAre(10, 440, 110, 540));
  // Padding of 20, the row's 40, two gaps of 5, a text line of 20 and two grid rows of 100 make
  // 290. The grid is 280 wide, so only two cells fit in a row.
  EXPECT_EQ(Find<UiRect>("Column")->Height(), 290);

  Find<Text>("Words")->SetText("a text that has to take two lines here");
  EXPECT_EQ(Find<UiRect>("Column")->Height(), 310);
  FindObject("A")->SetActive(false);
  EXPECT_THAT(PixelsOf("C"), ElementsAre(110, 520, 210, 620));
  FindObject("Grid")->SetAsFirstSibling();
  EXPECT_THAT(PixelsOf("C"), ElementsAre(110, 610, 210, 710));
}

TEST_F(LayoutTest, TextDropsKnownTagsAndShrinksToFit) {
  LoadScreen(
      R"(ui.label "Label" { size = { 200, 40 }, text = "<color=#FF0000>30°</color> <b>1<2</b> <what> and more" })");
  EXPECT_EQ(Find<Text>("Label")->PlainText(), "30° 1<2 <what> and more");
  EXPECT_GT(Find<Text>("Label")->PreferredSize().x, 250);
  const Mesh& mesh = *Draw().at(0).mesh;
  // The text would like more than 250 but the label is 200 wide, so it must be drawn smaller; 2
  // pixels are left for the glyphs' edges.
  EXPECT_LE(mesh.LocalBounds().Size().x, 202);
  EXPECT_EQ(mesh.colors.front().g, 0);
  EXPECT_EQ(mesh.colors.back(), kWhite);
}

TEST_F(LayoutTest, ShapesFillsAndMasksCoverTheirArea) {
  // The areas follow from a 200 square. Four chamfered corners of 50 * 50 / 2 take away 2 * 50 *
  // 50, and the clear paint leaves just the outline to count. The masked image starts at its
  // group's centre, so half the group is covered.
  const std::pair<std::string, float> cases[] = {
      {"ui.image 'A' { size = 200, shape = { round = true } }", kPi * 100 * 100},
      {"ui.image 'A' { size = 200, shape = { paint = '#00000000', outline = 10 } }", 200 * 200 - 180 * 180},
      {"ui.image 'A' { size = 200, shape = { corners = 50, chamfer = true } }", 200 * 200 - 2 * 50 * 50},
      {"ui.image 'A' { size = 200, fill = 'FromTop', fillAmount = 0.25 }", 200 * 50},
      {"ui.image 'A' { size = 200, fill = 'Clockwise', fillAmount = 0.75 }", 3 * 100 * 100},
      {"ui.group 'A' { size = 200, Mask {}, ui.image 'B' { size = 300, position = { 150, 0 } } }", 100 * 200},
  };
  for (const auto& [body, area] : cases) {
    LoadScreen(body);
    EXPECT_NEAR(DrawnArea(), area, area * 0.01f) << body;
  }
}

TEST_F(LayoutTest, ShapesTextIconsAndMasksShareOneDrawCall) {
  LoadScreen(
      R"(ui.dialog "Dialog" { title = "Hi", ui.scroll_list "List" { ui.button "Go" { text = "GO", symbol = "map" } } })");
  EXPECT_EQ(Draw().size(), 1u);
}

}  // namespace
}  // namespace zelmar
