/*
 * Turns tagged text into glyph rectangles. `FillMesh` reads the letters once, finds a size at
 * which they fit, then adds up to three coats of them. `TextLayout` measures in multiples of the
 * text size, so widths are divided by the size on the way in and multiplied on the way out. A
 * change of text or size also tells a rectangle that fits its content to lay itself out again.
 */
#include "engine/ui/text/Text.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Utf8.h"

namespace zelmar {
namespace {

constexpr float kShrinkStep = 0.94f;
/// Text may reach this far beyond its rectangle before it shrinks.
constexpr float kOverflowTolerance = 0.5f;

}  // namespace

void Text::Describe(TypeInfo<Text>& type) {
  type.Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("size", &Text::FontSize, &Text::SetFontSize)
      .Field("font", &Text::font)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("minSize", &Text::minSize)
      .Field("letterSpacing", &Text::letterSpacing)
      .Field("lineHeight", &Text::lineHeight)
      .Field("tags", &Text::tags)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor);
}

void Text::SetText(std::string text) {
  if (Change(m_Text, std::move(text))) Refit();
}

void Text::SetFontSize(float size) {
  if (Change(m_Size, size)) Refit();
}

std::string Text::PlainText() const {
  std::string plain;
  for (const Letter& letter : ReadLetters(m_Text, font, tags)) {
    if (letter.typeface != Typeface::Icons) AppendCharacter(plain, letter.character);
  }
  return plain;
}

Vec2 Text::PreferredSize() const { return Extent(LayOut(ReadLetters(m_Text, font, tags), m_Size), m_Size); }

void Text::FillMesh(UiMesh& mesh) {
  const std::vector<Letter> letters = ReadLetters(m_Text, font, tags);
  const float size = FittingSize(letters);
  // Coats go from back to front, so the face must be last. The shadow takes the outline's spread
  // too, and so matches the outlined shape.
  if (shadow != Vec2(0)) AddCoat(mesh, letters, size, {shadow, outline, shadowColor});
  if (outline > 0) AddCoat(mesh, letters, size, {{}, outline, outlineColor});
  AddCoat(mesh, letters, size, {});
}

void Text::AddCoat(UiMesh& mesh, const std::vector<Letter>& letters, float size, const Coat& coat) const {
  const TextLayout layout = LayOut(letters, size);
  const Rect area = GetRect().Area();
  const Vec2 extent = Extent(layout, size);
  const float capitalHeight = Font::Of(font).CapitalHeight() * size;

  // Capitals sit in the middle of their line, which is what looks centred.
  const float top = area.max.y - (area.Size().y - extent.y) * (1 - align.at.y);
  // At size 20 with a line height of 1.25 and capitals 14 high, the baseline is 19.5 below the top
  // of a 25 unit line. That leaves 5.5 above the capitals and 5.5 below.
  float baseline = top - (lineHeight * size + capitalHeight) / 2;
  for (const TextLayout::Line& line : layout.lines) {
    Vec2 pen = Vec2(area.min.x + (area.Size().x - line.width * size) * align.at.x, baseline) + coat.offset;
    for (int i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters[i];
      // A coat's colour beats the letter's tag, which beats the text's own colour. The last comes
      // in opaque, because `Alpha()` is multiplied in below.
      const Color own = coat.color.value_or(letter.color.value_or(GetColor().WithAlpha(1)));
      // Lowers icons so that they are centred on the capitals: at size 20 with capitals of 14, by
      // 3.
      const float drop = letter.typeface == Typeface::Icons ? (size - capitalHeight) / 2 : 0;
      Ui::Get().Glyphs().AddTo(mesh,
                               {letter.typeface, letter.character, pen - Vec2(0, drop), size, coat.spread},
                               own.WithAlpha(own.a * Alpha()), PixelsPerUnit());
      pen.x += (Advance(letter) + letterSpacing) * size;
    }
    baseline -= lineHeight * size;
  }
}

TextLayout Text::LayOut(const std::vector<Letter>& letters, float size) const {
  // A rectangle 240 wide at size 24 allows lines of 10. Without wrapping only newlines break.
  return {letters, letterSpacing, wrap ? GetRect().Width() / size : kInfinity};
}

Vec2 Text::Extent(const TextLayout& layout, float size) const {
  return Vec2(layout.width, lineHeight * static_cast<float>(layout.lines.size())) * size;
}

float Text::FittingSize(const std::vector<Letter>& letters) const {
  // A minimum at or above the full size also turns shrinking off.
  if (minSize <= 0 || minSize >= m_Size) return m_Size;
  const Vec2 room = GetRect().Size() + kOverflowTolerance;
  // Each step lays the letters out anew, since a smaller size may break lines elsewhere: 24, then
  // 22.56, then about 21.2.
  for (float size = m_Size; size > minSize; size *= kShrinkStep) {
    const TextLayout layout = LayOut(letters, size);
    const Vec2 extent = Extent(layout, size);
    // The last line's extra spacing may stick out. One line at size 24 and line height 1.25 is 30
    // high, yet passes in a height of 24.
    const float leading = (lineHeight - 1) * size;
    if (!layout.splitsWord && extent.x <= room.x && extent.y - leading <= room.y) return size;
  }
  // Returned without a test, so the text may still overflow at this size.
  return minSize;
}

void Text::Refit() {
  UiRect* rect = UiRect::On(Owner());
  // Only a rectangle that takes its size from its content depends on the text.
  if (rect && rect->GetFit() != Fit::None) rect->InvalidateLayout();
}

}  // namespace zelmar
