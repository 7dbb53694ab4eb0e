/*
 * Draws each edge of the cone as one quad from the pivot up to a height equal to the rectangle's
 * extent left of the pivot.
 */
#include "weapons/radar/graphics/UIView.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void UIView::Describe(TypeInfo<UIView>& type) {
  type.Base<LineGraphic>().Field("viewAngle", &UIView::viewAngle);
}

void UIView::FillMesh(UiMesh& mesh) {
  const float angle = viewAngle / 2 * kDegreesToRadians;
  const float length = -GetRect().Area().min.x;
  const float reach = length * std::tan(angle);
  // Half the thickness, measured across and along the rectangle.
  const float across = Thickness() / 2 / std::cos(angle);
  const float along = Thickness() / 2 / std::sin(angle);
  for (const float side : {1.0f, -1.0f}) {
    AddQuad(mesh, {side * (reach + across), length}, {0, -along}, {0, along},
            {side * (reach - across), length});
  }
}

}  // namespace zelmar
