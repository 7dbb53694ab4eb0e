#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace zelmar {

/// Puts the children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(TypeInfo<GridLayout>& type);

  Vec2 cell{100};
  Vec2 spacing;
  /// 0 takes as many as there is room for.
  int columns = 0;
  /// When set, the grid has this many rows and fills column by column instead.
  int rows = 0;

 private:
  Vec2 Measure(const Items& items) const override;
  void Distribute(const Items& items) const override;

  /// Columns and rows.
  glm::ivec2 Dimensions(int count) const;
};

}  // namespace zelmar
