/*
 * Packs four corners into one quad of a single colour for the line shapes, and describes the
 * thickness through its setter, so edits pass through Change.
 */
#include "weapons/radar/graphics/LineGraphic.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void LineGraphic::Describe(TypeInfo<LineGraphic>& type) {
  type.Base<Graphic>().Property("thickness", &LineGraphic::Thickness, &LineGraphic::SetThickness);
}

void LineGraphic::AddQuad(UiMesh& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
  const Color color = GetColor();
  const std::array<UiVertex, 4> corners{{{a, color}, {b, color}, {c, color}, {d, color}}};
  mesh.AddQuad(corners);
}

}  // namespace zelmar
