/*
 * Walks the corners as signs around the centre and lays one quad per side, slanted at its ends so
 * that neighbours meet along the diagonals.
 */
#include "weapons/radar/graphics/UIRectangle.h"

namespace zelmar {

void UIRectangle::FillMesh(UiMesh& mesh) {
  const Rect area = GetRect().Area();
  const Vec2 outer = area.Size() / 2.0f;
  const Vec2 inner = outer - Thickness();
  const Vec2 center = area.Center();
  Vec2 from(-1, -1);
  for (const Vec2& to : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
    AddQuad(mesh, center + from * outer, center + to * outer, center + to * inner, center + from * inner);
    from = to;
  }
}

}  // namespace zelmar
