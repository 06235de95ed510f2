/*
 * Decides whether a mnemonic ends in a size letter: words that fit a key are answered from their
 * table facts, longer ones by scanning the rows.
 */
#include "translate/mnemonic_lookup.hpp"

#include "x86/size_letters.hpp"

namespace quorvex {

namespace {

// The base of word in the default mode's own rows, or an empty view.
std::string_view default_mode_base(std::string_view word) {
  for (const x86::size_letter_row& row : DEFAULT_MODE_SIZE_LETTER_ROWS) {
    if (word.size() != row.base.size() + 1 || !starts_with(word, row.base)) continue;
    if (x86::letters_on(row, DEFAULT_MACHINE).find(word.back()) != std::string_view::npos) return row.base;
  }
  return {};
}

}  // namespace

size_letter_facts size_letter_of_word(std::string_view word, const mnemonic_entry& facts) {
  if (word.size() <= MAX_KEYED_WORD) {
    bool sized = facts.has(FACT_SIZE_LETTER);
    // The bare base "lar" carries FACT_UNSIZED_MEMORY too, yet ends in no size letter, so sized
    // must hold first.
    return {sized, sized && facts.has(FACT_UNSIZED_MEMORY)};
  }
  std::string_view base = x86::split_size_letter(word, DEFAULT_MACHINE).base;
  // A base as long as the word means the shared rows cut nothing.
  if (base.size() == word.size()) base = default_mode_base(word);
  if (base.empty()) return {};
  return {true, detail::lists(UNSIZED_MEMORY_WORDS, base)};
}

}  // namespace quorvex
