#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace zelmar {

/// Puts the children in a row from the left or a column from the top. `UiRect::grow` shares out spare room.
class StackLayout : public LayoutGroup {
 public:
  static void Describe(TypeInfo<StackLayout>& type);

  bool vertical = false;
  float spacing = 0;
  /// Makes the children of a column as wide, and those of a row as high, as there is room.
  bool stretch = false;

 private:
  Vec2 Measure(const Items& items) const override;
  void Distribute(const Items& items) const override;

  int Along() const { return vertical ? 1 : 0; }
  int Across() const { return vertical ? 0 : 1; }
};

}  // namespace zelmar
