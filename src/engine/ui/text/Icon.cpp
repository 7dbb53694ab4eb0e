/*
 * Draws one named glyph through the shared atlas, centred in its rectangle. `SetSymbol` rejects
 * unknown names, which lets `FillMesh` use the lookup without a check.
 */
#include "engine/ui/text/Icon.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace zelmar {

void Icon::Describe(TypeInfo<Icon>& type) {
  type.Base<Graphic>().Property("symbol", &Icon::Symbol, &Icon::SetSymbol);
}

void Icon::SetSymbol(std::string name) {
  // Checked before the change, so a bad name leaves the old symbol in place.
  if (!name.empty() && !Font::IconNamed(name)) throw DataError("there is no icon \"" + name + '"');
  Change(m_Symbol, std::move(name));
}

void Icon::FillMesh(UiMesh& mesh) {
  if (m_Symbol.empty()) return;
  const Rect area = GetRect().Area();
  // The shorter side: a 100 by 40 rectangle gets a 40 unit icon.
  const float size = std::min(area.Size().x, area.Size().y);
  Ui::Get().Glyphs().AddTo(mesh,
                           {Typeface::Icons, *Font::IconNamed(m_Symbol), area.Center() - size / 2, size},
                           GetColor(), PixelsPerUnit());
}

}  // namespace zelmar
