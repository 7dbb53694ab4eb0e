/*
 * Converts between numbers and text, and trims, splits and replaces. Parsing ignores blanks around
 * the number but otherwise needs the whole text to be one, and gives nothing on failure.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace zelmar {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars refuses a leading plus, so it is dropped here; "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace

std::string ToText(float number) { return fmt::format("{}", number); }

std::string ToText(float number, int decimals) {
  const double unit = std::pow(10.0, decimals);
  const double rounded = std::round(number * unit) / unit;
  // Trailing zeros do not appear: 1.5 to two decimals gives "1.5". The test also catches negative
  // zero, so -0.001 gives "0" and not "-0".
  return rounded == 0 ? "0" : fmt::format("{}", rounded);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<long long> ParseLong(std::string_view text) { return Parse<long long>(text); }
std::optional<double> ParseReal(std::string_view text) { return Parse<double>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  std::string result;
  // An empty part would match for ever without moving on. Replacements are not searched again, so
  // "a" can become "aa".
  for (std::size_t at; !part.empty() && (at = text.find(part)) != text.npos;
       text.remove_prefix(at + part.size())) {
    result.append(text.substr(0, at)).append(replacement);
  }
  return result.append(text);
}

}  // namespace zelmar
