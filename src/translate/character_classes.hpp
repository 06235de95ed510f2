// The classes of characters the translation asks about in its loops, one table
// lookup a character.
#pragma once

#include <array>
#include <cstdint>

namespace quorvex {

enum character_class : std::uint8_t {
  CHAR_NAME = 1,      // may stand in a gas name, or in a register ("%" keeps one out of the names)
  CHAR_MNEMONIC = 2,  // may stand in a mnemonic: a lower-case letter or a digit
  CHAR_DOT = 4,       // ".", which a name in an operand spells "_"
  CHAR_BETWEEN = 8,   // stands between names: a term that has one may hold several
};

inline constexpr std::array<std::uint8_t, 256> CHARACTER_CLASSES = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z', digit = c >= '0' && c <= '9';
    bool name_mark = c == '_' || c == '.' || c == '$' || c == '?' || c == '@' || c == '%';
    if (lower || upper || digit || name_mark) classes[c] |= CHAR_NAME;
    if (lower || digit) classes[c] |= CHAR_MNEMONIC;
    if (c == '.') classes[c] |= CHAR_DOT;
    if ((classes[c] & CHAR_NAME) == 0) classes[c] |= CHAR_BETWEEN;
  }
  return classes;
}();

inline constexpr bool is_in_class(char c, character_class wanted) {
  return (CHARACTER_CLASSES[static_cast<unsigned char>(c)] & wanted) != 0;
}

}  // namespace quorvex
