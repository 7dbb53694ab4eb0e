#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zelmar {

enum class Typeface : std::uint8_t { Regular, Bold, Mono, Icons };

/// One way of drawing one character.
struct GlyphKey {
  /// A glyph can be drawn this many times across one pixel, which keeps letters evenly spaced.
  static constexpr int kPhases = 3;
  /// Sizes count in this many steps to a pixel.
  static constexpr float kSteps = 4;

  auto operator<=>(const GlyphKey&) const = default;

  Typeface typeface = Typeface::Regular;
  char32_t character = 0;
  int size = 0;
  /// How far the strokes are thickened on every side.
  int spread = 0;
  int phase = 0;
};

struct GlyphBitmap {
  /// From the pen to the bottom left corner.
  glm::ivec2 offset;
  glm::ivec2 size;
  /// Rows from the bottom up.
  std::vector<std::uint8_t> coverage;
};

/// A font file. Its measures are fractions of the text size, so that text breaks alike on every screen.
class Font {
 public:
  /// Throws when the file cannot be read.
  static Font& Of(Typeface typeface);
  /// The character of the icon typeface that has this name.
  static std::optional<char32_t> IconNamed(std::string_view name);

  explicit Font(const std::string& name);

  float Advance(char32_t character);
  float CapitalHeight() const { return m_CapitalHeight; }
  GlyphBitmap Rasterise(const GlyphKey& key);

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_Library;
  /// Belongs to the library.
  FT_FaceRec_* m_Face = nullptr;
  float m_CapitalHeight = 0;
  std::unordered_map<char32_t, float> m_Advances;
};

}  // namespace zelmar
