#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// Numbers print and parse the same in every locale.

/// The shortest text that reads back as the same number: "0.8", "1".
std::string ToText(float number);
/// Rounded to at most `decimals` places, halves away from zero, without trailing zeros; never "-0".
std::string ToText(float number, int decimals);

/// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so n separators always give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

}  // namespace zelmar
