#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace zelmar {

/// UTF-8 text in a rectangle, with the tags `<color=#RRGGBB>`, `<b>` and `<icon=name>`.
class Text : public Graphic {
 public:
  static void Describe(TypeInfo<Text>& type);

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);
  /// Without the tags.
  std::string PlainText() const;
  float FontSize() const { return m_Size; }
  void SetFontSize(float size);

  /// At the full font size; wrapped text takes the rectangle's width as given.
  Vec2 PreferredSize() const;
  std::optional<Vec2> ContentSize() const override { return PreferredSize(); }
  bool UsesGlyphs() const override { return true; }

  // After changing one of these during play, call `MarkDirty`.
  Typeface font = Typeface::Regular;
  Alignment align;
  bool wrap = false;
  /// Text that would not fit shrinks, down to this size; 0 lets it overflow instead.
  float minSize = 0;
  /// In multiples of the size.
  float letterSpacing = 0;
  float lineHeight = 1.25f;
  bool tags = true;
  Vec2 shadow;
  Color shadowColor = kBlack;
  float outline = 0;
  Color outlineColor = kBlack;

 private:
  /// One drawing of all the letters: the shadow, the outline or the face.
  struct Coat {
    Vec2 offset;
    float spread = 0;
    /// Without one, each letter has its own.
    std::optional<Color> color;
  };

  void FillMesh(UiMesh& mesh) override;
  void AddCoat(UiMesh& mesh, const std::vector<Letter>& letters, float size, const Coat& coat) const;
  TextLayout LayOut(const std::vector<Letter>& letters, float size) const;
  Vec2 Extent(const TextLayout& layout, float size) const;
  float FittingSize(const std::vector<Letter>& letters) const;
  void Refit();

  std::string m_Text;
  float m_Size = 24;
};

}  // namespace zelmar
