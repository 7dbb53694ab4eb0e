/*
 * Keeps a filled mesh and fills it again only after a change of area, density or colour, of the
 * atlas edition for glyphs, or a call to MarkDirty.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace zelmar {

void Graphic::Describe(TypeInfo<Graphic>& type) {
  type.Base<Widget>()
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Transient("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
      .Field("blocksTouches", &Graphic::blocksTouches);
}

const UiMesh& Graphic::GetMesh(float pixelsPerUnit) {
  Change(m_Area, GetRect().Area());
  Change(m_PixelsPerUnit, pixelsPerUnit);
  if (UsesGlyphs()) Change(m_AtlasEdition, Ui::Get().Glyphs().Edition());
  // The flag is cleared before filling, so a MarkDirty made during FillMesh still counts for the
  // next call.
  if (!std::exchange(m_Dirty, false)) return m_Mesh;

  m_Mesh.Clear();
  Guard(this, "FillMesh", [this] { FillMesh(m_Mesh); });
  if (!UsesGlyphs() && !Picture()) {
    // CanvasPainter draws a graphic without a picture from the glyph atlas, so its vertices all
    // point at the white spot there and show their plain colours.
    for (UiVertex& vertex : m_Mesh.vertices) vertex.uv = GlyphAtlas::kWhiteUv;
  }
  return m_Mesh;
}

}  // namespace zelmar
