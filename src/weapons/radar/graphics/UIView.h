#pragma once

#include "weapons/radar/graphics/LineGraphic.h"

namespace zelmar {

/// The two edges of a cone of view, opening upwards from the pivot.
class UIView : public LineGraphic {
 public:
  static void Describe(TypeInfo<UIView>& type);

  /// Degrees between the edges.
  float viewAngle = 60;

 private:
  void FillMesh(UiMesh& mesh) override;
};

}  // namespace zelmar
