#include "weapons/radar/graphics/UIGrid.h"

#include "engine/reflection/TypeInfo.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kMostVertices = 64000;

}  // namespace

void UIGrid::Describe(TypeInfo<UIGrid>& type) {
  type.Base<LineGraphic>().Field("columns", &UIGrid::columns).Field("rows", &UIGrid::rows);
}

// Each line is laid once, so that a translucent grid is even.
void UIGrid::FillMesh(UiMesh& mesh) {
  if (columns < 1 || rows < 1) return;
  const int vertices = 4 * (columns + 1 + rows + 1);
  if (vertices > kMostVertices) {
    return LogError("Max Verticies size is {}, current mesh vertcies count is [{}] - Cannot Draw",
                    kMostVertices, vertices);
  }
  const Rect area = GetRect().Area();
  const auto addLine = [&](Vec2 from, Vec2 to) {
    const Vec2 half(Thickness() / 2);
    mesh.AddRect({area.min + from * area.Size() - half, area.min + to * area.Size() + half}, GetColor());
  };
  for (int row = 0; row <= rows; ++row) {
    const float y = static_cast<float>(row) / rows;
    addLine({0, y}, {1, y});
  }
  for (int column = 0; column <= columns; ++column) {
    const float x = static_cast<float>(column) / columns;
    addLine({x, 0}, {x, 1});
  }
}

}  // namespace zelmar
