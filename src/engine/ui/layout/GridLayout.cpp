/*
 * Lays items out in equal cells. `Dimensions` settles the columns and rows, from which `Measure`
 * derives the total size and `Distribute` the place of each cell, so both agree on the grid.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void GridLayout::Describe(TypeInfo<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cell", &GridLayout::cell)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows);
}

Vec2 GridLayout::Measure(const Items& items) const {
  // Without items, the formula below would give one cell's width and a negative spacing as height.
  if (items.empty()) return {};
  return Vec2(Dimensions(static_cast<int>(items.size()))) * (cell + spacing) - spacing;
}

void GridLayout::Distribute(const Items& items) const {
  const int count = static_cast<int>(items.size());
  const int perRow = Dimensions(count).x;
  const Vec2 origin = AlignedOffset(Measure(items));
  for (int i = 0; i < count; ++i) {
    const Vec2 place = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % perRow, i / perRow);
    items[i]->SetSize(cell);
    Put(*items[i], origin + place * (cell + spacing));
  }
}

glm::ivec2 GridLayout::Dimensions(int count) const {
  if (rows > 0) return {(count + rows - 1) / rows, std::min(rows, count)};
  // n cells have n - 1 gaps, hence the extra spacing: a room of 320 with cells of 100 and a
  // spacing of 10 holds 330 / 110 = 3.
  const int most = columns > 0 ? columns : FloorToInt((Room().x + spacing.x) / (cell.x + spacing.x));
  const int perRow = std::max(std::min(most, count), 1);
  return {perRow, (count + perRow - 1) / perRow};
}

}  // namespace zelmar
