/*
 * Turns suffix words into relocation_kind values and back, both by a linear scan of
 * SUFFIX_SPELLINGS.
 */
#include "modern/core/relocation_suffix.hpp"

#include <cstddef>

namespace quorvex::modern {

relocation_kind read_suffix(std::string_view word, relocation_families family) {
  for (const suffix_spelling& spelling : SUFFIX_SPELLINGS) {
    // The mask hides other families' words: "secrel32" read for elf_family gives 2 & 1 == 0, so
    // the result is none.
    if (spelling.word.size() != word.size() || (spelling.families & family) == 0) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size() && same; ++i) {
      char c = word[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == spelling.word[i];
    }
    if (same) return spelling.suffix;
  }
  return relocation_kind::none;
}

std::string_view suffix_word(relocation_kind suffix) {
  for (const suffix_spelling& spelling : SUFFIX_SPELLINGS) {
    if (spelling.suffix == suffix) return spelling.word;
  }
  return {};
}

}  // namespace quorvex::modern
