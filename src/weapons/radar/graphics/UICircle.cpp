/*
 * Lays 360 quads of one degree each around the pivot, starting at its left; the left edge's
 * distance from the pivot is the outer radius.
 */
#include "weapons/radar/graphics/UICircle.h"

namespace zelmar {

void UICircle::FillMesh(UiMesh& mesh) {
  const float outer = -GetRect().Area().min.x;
  const float inner = outer - Thickness();
  Vec2 from(-1, 0);
  for (int degrees = 1; degrees <= 360; ++degrees) {
    const float angle = degrees * kDegreesToRadians;
    const Vec2 to(-std::cos(angle), -std::sin(angle));
    AddQuad(mesh, from * outer, to * outer, to * inner, from * inner);
    from = to;
  }
}

}  // namespace zelmar
