#pragma once

#include "weapons/radar/graphics/LineGraphic.h"

namespace zelmar {

/// Lines that frame its rectangle and divide it into equal cells.
class UIGrid : public LineGraphic {
 public:
  static void Describe(TypeInfo<UIGrid>& type);

  int columns = 10;
  int rows = 10;

 private:
  void FillMesh(UiMesh& mesh) override;
};

}  // namespace zelmar
