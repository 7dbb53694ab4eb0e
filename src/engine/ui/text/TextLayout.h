#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/Font.h"

namespace zelmar {

/// A character with the style that the tags around it give it.
struct Letter {
  char32_t character = 0;
  Typeface typeface = Typeface::Regular;
  std::optional<Color> color;
};

/// Understands `<color=#RRGGBB>`, `<b>`, their closing tags and `<icon=name>`. Anything else is plain text.
std::vector<Letter> ReadLetters(std::string_view text, Typeface typeface, bool withTags);

/// Letters broken into lines. Lengths are in multiples of the text size.
struct TextLayout {
  struct Line {
    int begin = 0, end = 0;
    float width = 0;
  };

  /// Breaks at spaces, and inside a word only when it is too long by itself.
  TextLayout(const std::vector<Letter>& letters, float letterSpacing, float widestLine);

  std::vector<Line> lines;
  float width = 0;
  bool splitsWord = false;
};

float Advance(const Letter& letter);

}  // namespace zelmar
