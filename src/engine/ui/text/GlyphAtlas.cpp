/*
 * Adds glyphs to meshes as rectangles that sample one shared texture. A glyph is rasterised the
 * first time its exact key is asked for, then packed onto a shelf by `Insert`. When space runs
 * out, only `m_Full` is set, because clearing at once would spoil the coordinates already in this
 * frame's meshes; `MakeRoom` clears later.
 */
#include "engine/ui/text/GlyphAtlas.h"

namespace zelmar {
namespace {

constexpr PixelSize kAtlasSize(2048, 1024);
constexpr int kWhiteEdge = 4;
constexpr std::uint8_t kOpaque = 255;
/// Clear pixels around each glyph, so that its quad fades out within them.
constexpr int kBorder = 1;
/// Larger glyphs are magnified.
constexpr float kLargestPixels = 256;
/// Above this size, half a pixel of spacing cannot be seen.
constexpr float kLargestPhasedPixels = 30;

}  // namespace

GlyphAtlas::GlyphAtlas() : m_Texture(kAtlasSize, 0, ChannelTexture::Reading::AlphaOnWhite) { Clear(); }

void GlyphAtlas::AddTo(UiMesh& mesh, const PlacedGlyph& glyph, Color color, float pixelsPerUnit) {
  if (glyph.character == ' ' || glyph.size <= 0) return;
  // A glyph of size 100 at 4 pixels per unit would take 400 pixels, so the scale drops to 2.56.
  // Dividing by the same lowered scale at the end keeps its size and place in the mesh.
  pixelsPerUnit = std::min(pixelsPerUnit, kLargestPixels / glyph.size);
  const float pixels = glyph.size * pixelsPerUnit;
  const Vec2 pen = glyph.pen * pixelsPerUnit;
  const int phases = pixels > kLargestPhasedPixels ? 1 : GlyphKey::kPhases;
  // Adding half a phase before the floor rounds to the nearest phase. With 3 phases, a pen at 4.4
  // gives pixel 4 and phase 1, while 4.9 gives pixel 5 and phase 0. Vertically the pen snaps to
  // whole pixels.
  const Vec2 whole = glm::floor(pen + Vec2(0.5f / phases, 0.5f));

  const GlyphKey key{glyph.typeface, glyph.character, RoundToInt(pixels * GlyphKey::kSteps),
                     RoundToInt(glyph.spread * pixelsPerUnit * GlyphKey::kSteps),
                     Clamp(RoundToInt((pen.x - whole.x) * phases), 0, phases - 1)};
  const auto [found, isNew] = m_Entries.try_emplace(key);
  Entry& entry = found->second;
  // A glyph that found no room keeps a default entry, so it is not rasterised again until `Clear`
  // drops the entries.
  if (isNew) entry = Insert(Font::Of(key.typeface).Rasterise(key));
  mesh.AddRect({(whole + entry.box.min) / pixelsPerUnit, (whole + entry.box.max) / pixelsPerUnit}, color,
               entry.uv);
}

void GlyphAtlas::MakeRoom() {
  if (m_Full) Clear();
}

void GlyphAtlas::Clear() {
  std::ranges::fill(m_Texture.EditValues(), 0);
  for (int i = 0; i < kWhiteEdge * kWhiteEdge; ++i) m_Texture.Set(i % kWhiteEdge, i / kWhiteEdge, kOpaque);
  m_Texture.Upload();

  m_Entries.clear();
  // The first shelf begins beside the white corner and is at least as high, so no glyph overwrites
  // it.
  m_Cursor = {kWhiteEdge + kBorder, 0};
  m_ShelfHeight = kWhiteEdge + kBorder;
  m_Full = false;
  ++m_Edition;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
  const glm::ivec2 room = bitmap.size + 2 * kBorder;
  // A full shelf is closed: the cursor moves up by its height, which restarts at 0.
  if (m_Cursor.x + room.x > kAtlasSize.x) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
  if (m_Cursor.y + room.y > kAtlasSize.y || room.x > kAtlasSize.x) {
    m_Full = true;
    return {};
  }

  const std::span<std::uint8_t> coverage = m_Texture.EditValues();
  for (int y = 0; y < bitmap.size.y; ++y) {
    const int row = (m_Cursor.y + kBorder + y) * kAtlasSize.x + m_Cursor.x + kBorder;
    for (int x = 0; x < bitmap.size.x; ++x) coverage[row + x] = bitmap.coverage[y * bitmap.size.x + x];
  }
  m_Texture.UploadRows(m_Cursor.y + kBorder, bitmap.size.y);

  // Both rectangles include the border, so a 10 by 12 glyph gets a quad of 12 by 14 pixels.
  const Entry entry{{bitmap.offset - kBorder, bitmap.offset - kBorder + room},
                    {Vec2(m_Cursor) / Vec2(kAtlasSize), Vec2(m_Cursor + room) / Vec2(kAtlasSize)}};
  m_Cursor.x += room.x;
  m_ShelfHeight = std::max(m_ShelfHeight, room.y);
  return entry;
}

}  // namespace zelmar
