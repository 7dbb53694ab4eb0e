/*
 * Converts between UTF-8 bytes and code points one character at a time, so a caller can loop on
 * TakeCharacter until its view is empty.
 */
#pragma once

#include <string>
#include <string_view>

namespace zelmar {

inline bool IsUtf8Continuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Removes the first character of a text that is not empty, and returns it.
inline char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0) return kReplacement;

  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // A lead byte of 0xE2 gives following 2 and mask 0x0F, leaving 0x2; the bytes 0x82 and 0xAC then
  // build 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (; following > 0 && !text.empty() && IsUtf8Continuation(text.front()); --following) {
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The byte that cuts a sequence short stays in the view and is read next as a lead.
  return following == 0 ? character : kReplacement;
}

inline void AppendCharacter(std::string& text, char32_t character) {
  constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
  text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

}  // namespace zelmar
