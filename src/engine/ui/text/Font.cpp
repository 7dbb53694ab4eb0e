/*
 * Measures and draws characters with FreeType. `Font::Of` opens one font for each typeface on
 * first use. Advances and the capital height are read in the font's own unscaled units, while
 * `Rasterise` sets a pixel size and renders coverage. Each load overwrites the face's single glyph
 * slot, so its results must be read before the next load.
 */
#include "engine/ui/text/Font.h"

#include <fstream>
#include <map>

// clang-format off
#include <ft2build.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
// clang-format on

#include "engine/data/Assets.h"

namespace zelmar {
namespace {

// Indexed by `Typeface`, so the order must match that enum.
constexpr std::array kFileNames{"regular", "bold", "mono", "icons"};
constexpr int kUnitsPerPixel = 64;

// FreeType counts lengths in 64ths of a pixel. A size of 50 steps is 12.5 pixels, or 800 units.
FT_Pos StepsToUnits(int steps) { return RoundToInt(steps * kUnitsPerPixel / GlyphKey::kSteps); }

std::map<std::string, char32_t, std::less<>> ReadIconNames() {
  const std::filesystem::path path = Assets::BakedFolder() / "fonts/icons.txt";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::map<std::string, char32_t, std::less<>> icons;
  std::string name;
  // Reads pairs of a name and a hexadecimal number, and stops at the first pair that does not
  // parse.
  for (std::uint32_t character = 0; file >> name >> std::hex >> character;) icons[name] = character;
  return icons;
}

}  // namespace

Font& Font::Of(Typeface typeface) {
  static std::array<std::optional<Font>, kFileNames.size()> fonts;
  const auto index = static_cast<std::size_t>(typeface);
  // If the constructor throws, the slot stays empty and the next call tries again.
  return fonts.at(index) ? *fonts[index] : fonts[index].emplace(kFileNames[index]);
}

std::optional<char32_t> Font::IconNamed(std::string_view name) {
  static const auto kIcons = ReadIconNames();
  const auto found = kIcons.find(name);
  return found == kIcons.end() ? std::nullopt : std::optional(found->second);
}

Font::Font(const std::string& name) : m_Library(nullptr, FT_Done_FreeType) {
  const std::filesystem::path path = Assets::BakedFolder() / "fonts" / (name + ".ttf");
  FT_Library library = nullptr;
  // Handed to the owner at once, so the library is freed even when opening the face throws below.
  if (FT_Init_FreeType(&library) == 0) m_Library.reset(library);
  if (!library || FT_New_Face(library, path.c_str(), 0, &m_Face) != 0) {
    throw std::runtime_error("cannot read the font " + path.string());
  }
  FT_Load_Char(m_Face, 'H', FT_LOAD_NO_SCALE);
  // The height of an H above the baseline: 1400 units in an em of 2000 give 0.7.
  m_CapitalHeight = static_cast<float>(m_Face->glyph->metrics.horiBearingY) / m_Face->units_per_EM;
}

float Font::Advance(char32_t character) {
  // A new entry starts at 0. A character that fails to load keeps that width and is not tried
  // again.
  const auto [entry, isNew] = m_Advances.try_emplace(character);
  if (isNew && FT_Load_Char(m_Face, character, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(m_Face->glyph->advance.x) / m_Face->units_per_EM;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(const GlyphKey& key) {
  const FT_Int32 hinting = key.typeface == Typeface::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (FT_Set_Char_Size(m_Face, 0, StepsToUnits(key.size), 0, 0) != 0) return {};
  if (FT_Load_Char(m_Face, key.character, FT_LOAD_NO_BITMAP | hinting) != 0) return {};

  const FT_GlyphSlot slot = m_Face->glyph;
  const FT_Pos spread = StepsToUnits(key.spread);
  // Emboldening widens the outline by the given strength in total, hence twice the spread, and
  // pushes it right and up. The shift by `-spread` below centres it again. The same shift adds the
  // phase: 1 of 3 moves the glyph by 21 units, a third of a pixel.
  if (spread > 0) FT_Outline_Embolden(&slot->outline, 2 * spread);
  FT_Outline_Translate(&slot->outline, key.phase * kUnitsPerPixel / GlyphKey::kPhases - spread, -spread);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
  GlyphBitmap bitmap{{slot->bitmap_left, slot->bitmap_top - size.y}, size};
  // FreeType's rows run from the top down here, so they are copied in reverse. `pitch` may exceed
  // the width, so only `size.x` bytes of each row are taken.
  for (int y = size.y - 1; y >= 0; --y) {
    const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + size.x);
  }
  return bitmap;
}

}  // namespace zelmar
