#pragma once

#include "weapons/radar/graphics/LineGraphic.h"

namespace zelmar {

/// A frame along the inside of its rectangle.
class UIRectangle : public LineGraphic {
 private:
  void FillMesh(UiMesh& mesh) override;
};

}  // namespace zelmar
