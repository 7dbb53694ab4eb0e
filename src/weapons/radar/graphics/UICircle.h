#pragma once

#include "weapons/radar/graphics/LineGraphic.h"

namespace zelmar {

/// A ring along the inside of its rectangle, around the pivot.
class UICircle : public LineGraphic {
 private:
  void FillMesh(UiMesh& mesh) override;
};

}  // namespace zelmar
