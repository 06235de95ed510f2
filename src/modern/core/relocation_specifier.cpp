/*
 * Maps between a specifier's spelling and its enum value by scanning SPECIFIER_SPELLINGS, in
 * either direction.
 */
#include "modern/core/relocation_specifier.hpp"

#include <cstddef>

namespace quorvex::modern {

relocation_specifier read_specifier(std::string_view word, relocation_families family) {
  for (const specifier_spelling& spelling : SPECIFIER_SPELLINGS) {
    // Equal lengths keep spelling.word[i] in range and stop "GOT" from matching "GOTOFF".
    if (spelling.word.size() != word.size() || (spelling.families & family) == 0) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size() && same; ++i) {
      char c = word[i];
      // Only the input is folded, so the table's words must stay in upper case.
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == spelling.word[i];
    }
    if (same) return spelling.specifier;
  }
  return relocation_specifier::none;
}

std::string_view specifier_word(relocation_specifier specifier) {
  for (const specifier_spelling& spelling : SPECIFIER_SPELLINGS) {
    if (spelling.specifier == specifier) return spelling.word;
  }
  return {};
}

}  // namespace quorvex::modern
