/*
 * Prepares text for drawing in two steps. `ReadLetters` decodes UTF-8 and resolves the tags, so
 * each letter carries its own typeface and colour. `TextLayout` then splits those letters into
 * lines, stored as half-open index ranges into the same list, which must therefore stay unchanged
 * while the lines are used. Widths are multiples of the text size.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Utf8.h"

namespace zelmar {
namespace {

/// Keeps a line whole in a rectangle that was made exactly as wide as it.
constexpr float kWidthTolerance = 1e-3f;

// Holds the state of the open tags. Colours nest on a stack, but bold is a single flag, so the
// first `</b>` ends it however often it was opened.
class LetterReader {
 public:
  explicit LetterReader(Typeface typeface) : m_Typeface(typeface) {}

  void Add(char32_t character) { Add(character, m_Bold ? Typeface::Bold : m_Typeface); }

  /// False when it is no tag after all.
  bool ApplyTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view argument = equals == tag.npos ? "" : tag.substr(equals + 1);
    if (tag == "b" || tag == "/b") {
      m_Bold = tag == "b";
    } else if (tag == "/color") {
      // A closing tag with no colour open is still swallowed as a tag.
      if (!m_Colors.empty()) m_Colors.pop_back();
    } else if (name == "color" && Color::Parse(argument)) {
      m_Colors.push_back(*Color::Parse(argument));
    } else if (name == "icon" && Font::IconNamed(argument)) {
      Add(*Font::IconNamed(argument), Typeface::Icons);
    } else {
      return false;
    }
    return true;
  }

  std::vector<Letter> letters;

 private:
  void Add(char32_t character, Typeface typeface) {
    letters.push_back(
        {character, typeface, m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back())});
  }

  Typeface m_Typeface;
  bool m_Bold = false;
  std::vector<Color> m_Colors;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, Typeface typeface, bool withTags) {
  LetterReader reader(typeface);
  while (!text.empty()) {
    // If there is no closing bracket or the tag is refused, the `<` is read as an ordinary
    // character and the rest follows as text. "<3>" therefore shows in full.
    const std::size_t close = withTags && text.front() == '<' ? text.find('>') : text.npos;
    if (close != text.npos && reader.ApplyTag(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else if (const char32_t character = TakeCharacter(text); character != '\r') {
      // Carriage returns are dropped, so "\r\n" makes one line break.
      reader.Add(character == '\t' ? ' ' : character);
    }
  }
  return std::move(reader.letters);
}

float Advance(const Letter& letter) { return Font::Of(letter.typeface).Advance(letter.character); }

// `line.end` is the reading position, and each pass either takes a letter or closes a line.
TextLayout::TextLayout(const std::vector<Letter>& letters, float letterSpacing, float widestLine) {
  Line line;
  std::optional<Line> upToSpace;
  const auto finish = [&](Line finished, int nextBegin) {
    lines.push_back(finished);
    width = std::max(width, finished.width);
    line = {nextBegin, nextBegin};
    upToSpace.reset();
  };

  while (line.end < std::ssize(letters)) {
    const Letter& letter = letters[line.end];
    const bool isFirst = line.end == line.begin;
    const float longer = line.width + Advance(letter) + (isFirst ? 0 : letterSpacing);
    // Remembers the line as it stood before this space, so a break here leaves the space out of
    // the width.
    if (letter.character == ' ' && !isFirst) upToSpace = line;

    if (letter.character == '\n') {
      finish(line, line.end + 1);
    } else if (isFirst || longer <= widestLine + kWidthTolerance) {
      // The first letter is taken even when it is too wide. Otherwise the loop would never get
      // past it.
      line = {line.begin, line.end + 1, longer};
    } else if (upToSpace) {
      // Goes back to just after the space and measures the rest again. With letters 1 wide and a
      // limit of 5, "abc def" overflows at the e; "abc" is closed with width 3 and reading resumes
      // at the d.
      finish(*upToSpace, upToSpace->end + 1);
    } else {
      splitsWord = true;
      // The letter that did not fit is not consumed; it begins the next line.
      finish(line, line.end);
    }
  }
  // Runs for empty text too, so there is always at least one line, and a trailing newline adds an
  // empty one.
  finish(line, line.end);
}

}  // namespace zelmar
