#include "support/EngineTest.h"
#include "weapons/radar/graphics/UIGrid.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LineGraphicsTest : public EngineTest {
 protected:
  /// A grid of that many cells on a rectangle of 100 by 100 around its middle.
  UIGrid& Grid(int rows, int columns, float thickness) {
    LoadScene(fmt::format(R"(local ui = require 'kit/ui' return ui.screen 'Screen' {{
      ui.group "Grid" {{ size = 100, UIGrid {{ rows = {}, columns = {}, thickness = {} }} }} }})",
                          rows, columns, thickness));
    UIGrid& grid = *Find<UIGrid>("Grid");
    m_Mesh = &grid.GetMesh(1);
    return grid;
  }

  int Vertices() const { return m_Mesh->VertexCount(); }

 private:
  const UiMesh* m_Mesh = nullptr;
};

TEST_F(LineGraphicsTest, AGridIsOneLineThroughEveryRowAndColumn) {
  const struct {
    int rows, columns;
    std::size_t points;
  } cases[] = {{10, 10, 63}, {1, 1, 8}, {2, 3, 18}, {3, 2, 17}};
  for (const auto& [rows, columns, points] : cases) {
    const UIGrid& grid = Grid(rows, columns, 2);
    EXPECT_EQ(grid.PointsToDraw().size(), points) << rows << "x" << columns;
    // A cap at each end, and one segment between each two points.
    EXPECT_EQ(grid.Segments().size(), points + 1) << rows << "x" << columns;
  }
  EXPECT_THAT(Grid(1, 1, 2).PointsToDraw(),
              ElementsAre(Vec2(-50, -50), Vec2(50, -50), Vec2(50, 50), Vec2(-50, 50), Vec2(-50, -50),
                          Vec2(-50, 50), Vec2(50, 50), Vec2(50, -50)));
}

TEST_F(LineGraphicsTest, CornersAreMitredWhereThereIsRoomAndBevelledWhereThereIsNot) {
  // Along the bottom, then up the right-hand side.
  const UIGrid& mitred = Grid(1, 1, 2);
  const UIGrid::Segment& bottom = mitred.Segments()[1];
  const UIGrid::Segment& side = mitred.Segments()[2];
  EXPECT_EQ(bottom.UIVertex2.position, Vec2(49, -49));
  EXPECT_EQ(bottom.UIVertex3.position, Vec2(51, -51));
  EXPECT_EQ(side.UIVertex0.position, Vec2(51, -51));
  EXPECT_EQ(side.UIVertex1.position, Vec2(49, -49));
  // Nine quads along the line, and one across the turn back down the left-hand side.
  EXPECT_EQ(Vertices(), 9 * 4 + 4);

  // A line 120 wide has no room to mitre sides 100 long: each of the six corners gets a quad across it.
  const UIGrid& bevelled = Grid(1, 1, 120);
  EXPECT_EQ(bevelled.Segments()[1].UIVertex2.position, Vec2(50, 10));
  EXPECT_EQ(Vertices(), 9 * 4 + 6 * 4);
}

TEST_F(LineGraphicsTest, AGridBeyondTheVertexBudgetDrawsNothing) {
  Grid(3000, 3000, 1);
  EXPECT_EQ(Vertices(), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Max Verticies size is 64000, current mesh vertcies count is [")));
}

}  // namespace
}  // namespace zelmar
