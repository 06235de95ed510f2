// What gas makes of a character in a statement: a blank between words, a
// character of a name (its first or a later one), a digit. One table, looked
// up once a character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvex::modern {

enum char_bits : std::uint8_t { SYMBOL_START = 1, SYMBOL_CHAR = 2, DIGIT = 4, HEX_DIGIT = 8 };

inline constexpr auto CHAR_BITS = [] {
  std::array<std::uint8_t, 256> bits{};
  for (int c = 'a'; c <= 'z'; ++c) bits[c] = bits[c - 'a' + 'A'] = SYMBOL_START | SYMBOL_CHAR;
  for (int c = '0'; c <= '9'; ++c) bits[c] = SYMBOL_CHAR | DIGIT | HEX_DIGIT;
  for (int c = 'a'; c <= 'f'; ++c) bits[c] = bits[c - 'a' + 'A'] = SYMBOL_START | SYMBOL_CHAR | HEX_DIGIT;
  bits['_'] = bits['.'] = SYMBOL_START | SYMBOL_CHAR;
  bits['$'] = SYMBOL_CHAR;
  return bits;
}();

inline bool has_bits(char c, std::uint8_t bits) { return (CHAR_BITS[static_cast<unsigned char>(c)] & bits) != 0; }
inline bool is_symbol_start(char c) { return has_bits(c, SYMBOL_START); }
inline bool is_symbol_char(char c) { return has_bits(c, SYMBOL_CHAR); }
inline bool is_digit(char c) { return has_bits(c, DIGIT); }
inline bool is_hex_digit(char c) { return has_bits(c, HEX_DIGIT); }

// The blanks between a statement's words. (Its reader also cuts form feeds
// and vertical tabs around a whole statement, as gas does.)
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The length of the name at the front of text (".L5", "f$1"), 0 where no name starts it.
inline std::size_t name_length(std::string_view text) {
  if (text.empty() || !is_symbol_start(text.front())) return 0;
  std::size_t length = 1;
  while (length < text.size() && is_symbol_char(text[length])) ++length;
  return length;
}

// Whether text is one name and nothing more.
inline bool is_name(std::string_view text) { return !text.empty() && name_length(text) == text.size(); }

// A numeric local label's reference: digits and 'b' (the one before) or 'f'
// (the one after), "1b", "12f".
inline bool is_numeric_label_reference(std::string_view text) {
  if (text.size() < 2 || (text.back() != 'b' && text.back() != 'f')) return false;
  for (char c : text.substr(0, text.size() - 1)) {
    if (!is_digit(c)) return false;
  }
  return true;
}

inline std::string_view without_leading_blanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  return text.substr(start);
}

inline std::string_view trimmed(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && is_blank(text[start])) ++start;
  while (end > start && is_blank(text[end - 1])) --end;
  return {text.data() + start, end - start};
}

}  // namespace quorvex::modern
