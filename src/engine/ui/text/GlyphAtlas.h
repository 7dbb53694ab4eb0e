#pragma once

#include <map>

#include "engine/render/resources/Texture.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/Font.h"

namespace zelmar {

/// A character to draw, in the units of a mesh.
struct PlacedGlyph {
  Typeface typeface = Typeface::Regular;
  char32_t character = 0;
  Vec2 pen;
  float size = 0;
  float spread = 0;
};

/// One texture of the glyphs in use, each at the size it has on screen. Its corner is plain white, so that
/// shapes and text are drawn together.
class GlyphAtlas {
 public:
  static constexpr Vec2 kWhiteUv{0, 0};

  GlyphAtlas();

  void AddTo(UiMesh& mesh, const PlacedGlyph& glyph, Color color, float pixelsPerUnit);
  /// Starts afresh if a glyph found no room. Call it between frames.
  void MakeRoom();
  /// Changes when the atlas starts afresh, which spoils the meshes made before.
  int Edition() const { return m_Edition; }
  const Texture& GetTexture() const { return m_Texture; }

 private:
  struct Entry {
    /// In pixels from the pen.
    Rect box;
    Rect uv;
  };

  void Clear();
  Entry Insert(const GlyphBitmap& bitmap);

  /// Only coverage: the atlas reads as white with it for alpha.
  ChannelTexture m_Texture;
  std::map<GlyphKey, Entry> m_Entries;
  /// Glyphs stand side by side on shelves; this is the free end of the topmost.
  glm::ivec2 m_Cursor;
  int m_ShelfHeight = 0;
  bool m_Full = false;
  int m_Edition = 0;
};

}  // namespace zelmar
