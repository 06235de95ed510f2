// The facts of the mnemonic tables, gathered at compile time into one hash
// table of whole words: a line looks its mnemonic up once, not once per table.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "translate/instruction_tables.hpp"

namespace quorvex {

// One bit for each table a word can stand in.
enum mnemonic_fact : std::uint16_t {
  FACT_FIRST_RENAME = 1u << 0,       // FIRST_RENAMES, row first_rename
  FACT_SECOND_RENAME = 1u << 1,      // SECOND_RENAMES, row second_rename
  FACT_REVERSED_FPU = 1u << 2,       // x86::REVERSED_X87, row reversed_fpu
  FACT_STRING_PREFIX = 1u << 3,      // STRING_PREFIXES
  FACT_SIZE_LETTER = 1u << 4,        // a base of the size-letter rows and one of its letters
  FACT_SHIFT = 1u << 5,              // x86::SHIFTS
  FACT_UNREVERSED = 1u << 6,         // x86::INTEL_ORDER
  FACT_COUNT_IN_CL = 1u << 7,        // x86::DOUBLE_SHIFTS
  FACT_UNSIZED_MEMORY = 1u << 8,     // UNSIZED_MEMORY_WORDS, and their spellings with a size letter
  FACT_LINE_PREFIX = 1u << 9,        // LINE_PREFIXES
};

struct mnemonic_entry {
  std::uint64_t key = 0;  // word_key of the word; 0: a free slot
  std::uint16_t facts = 0;
  std::uint8_t first_rename = 0;
  std::uint8_t second_rename = 0;
  std::uint8_t reversed_fpu = 0;
  // For a word with a size letter, 1 + the slot of the word without it when that
  // word stands in a table, else 0: the facts after the cut, with no second lookup.
  std::uint16_t cut = 0;

  bool has(mnemonic_fact fact) const { return (facts & fact) != 0; }
};

// A word of one to eight characters packed into an integer, the first
// character in the lowest byte: one comparison tells two words apart. Every
// other word gets 0, which no table word has (no table word has a NUL).
inline constexpr std::size_t MAX_KEYED_WORD = sizeof(std::uint64_t);

constexpr std::uint64_t word_key(std::string_view word) {
  auto byte = [word](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(word[i])}; };
  // Four characters from at on, the first in the lowest byte.
  auto four = [&](std::size_t at) -> std::uint64_t {
    if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
      return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
    }
    std::uint32_t chunk;
    std::memcpy(&chunk, word.data() + at, 4);
    return chunk;
  };
  std::size_t size = word.size();
  if (size > MAX_KEYED_WORD || size == 0) return 0;
  if (size < 4) return byte(0) | byte(size / 2) << (8 * (size / 2)) | byte(size - 1) << (8 * (size - 1));
  // Four characters from each end; where they overlap they are the same.
  return four(0) | four(size - 4) << (8 * (size - 4));
}

static_assert(word_key("a") == 0x61 && word_key("ab") == 0x6261 && word_key("abc") == 0x636261);
static_assert(word_key("abcdefgh") == 0x6867666564636261 && word_key("abcde") == 0x6564636261);

inline constexpr int MNEMONIC_SLOT_BITS = 12;
inline constexpr std::size_t MNEMONIC_SLOT_COUNT = std::size_t{1} << MNEMONIC_SLOT_BITS;
// Every table word sits within this many slots of its first one, so a lookup
// compares a fixed window of slots and takes no branch on what it finds.
inline constexpr std::size_t PROBE_WINDOW = 4;

// Words that differ in their last letters differ in the high bytes of their
// keys; folding the high half in first spreads them over the slots.
constexpr std::size_t first_slot(std::uint64_t key) {
  return static_cast<std::size_t>(((key ^ (key >> 32)) * 0x9E3779B97F4A7C15u) >> (64 - MNEMONIC_SLOT_BITS));
}

namespace detail {

// The last window runs past the last first slot instead of wrapping around.
using mnemonic_slots = std::array<mnemonic_entry, MNEMONIC_SLOT_COUNT + PROBE_WINDOW - 1>;

// The slot of key, claimed if it was free (linear probing within the window).
constexpr std::size_t slot_of_key(mnemonic_slots& slots, std::uint64_t key) {
  std::size_t slot = first_slot(key);
  for (std::size_t end = slot + PROBE_WINDOW; slots[slot].key != 0 && slots[slot].key != key; ++slot) {
    if (slot + 1 == end) throw "the mnemonic hash crowds: change its multiplier or size";
  }
  slots[slot].key = key;
  return slot;
}

constexpr mnemonic_entry& slot_for(mnemonic_slots& slots, std::string_view word) {
  std::uint64_t key = word_key(word);
  if (key == 0) throw "a table word must have one to eight characters";
  return slots[slot_of_key(slots, key)];
}

// A word of up to eight characters made of pieces, in a buffer of its own.
struct joined_word {
  char text[MAX_KEYED_WORD] = {};
  std::size_t size = 0;

  constexpr bool add(std::string_view piece) {
    if (size + piece.size() > MAX_KEYED_WORD) return false;
    for (char c : piece) text[size++] = c;
    return true;
  }
  constexpr std::string_view view() const { return {text, size}; }
};

// The slot of key if it is taken, else none.
constexpr const mnemonic_entry* find_slot(const mnemonic_slots& slots, std::uint64_t key) {
  for (std::size_t slot = first_slot(key), end = slot + PROBE_WINDOW; slot < end; ++slot) {
    if (slots[slot].key == key) return &slots[slot];
  }
  return nullptr;
}

constexpr bool lists(std::span<const std::string_view> table, std::string_view word) {
  for (std::string_view row : table) {
    if (row == word) return true;
  }
  return false;
}

// One spelling of a base with a size letter; words longer than a key are
// settled at run time (has_size_letter). The cut points at the base's facts.
constexpr void add_spelling(mnemonic_slots& slots, std::string_view base, std::string_view middle, char letter) {
  joined_word word;
  if (!word.add(base) || !word.add(middle) || !word.add({&letter, 1})) return;
  mnemonic_entry& entry = slot_for(slots, word.view());
  entry.facts |= FACT_SIZE_LETTER;
  if (lists(UNSIZED_MEMORY_WORDS, base)) entry.facts |= FACT_UNSIZED_MEMORY;
  joined_word cut;
  cut.add(base);
  cut.add(middle);
  if (const mnemonic_entry* below = find_slot(slots, word_key(cut.view()))) {
    entry.cut = static_cast<std::uint16_t>(below - slots.data() + 1);
  }
}

// Every spelling of the size-letter rows. The bases' own table words are in
// by now, so each cut finds its word.
constexpr void add_size_letter_spellings(mnemonic_slots& slots) {
  for (std::span<const x86::size_letter_row> rows : {std::span<const x86::size_letter_row>(x86::SIZE_LETTER_ROWS),
                                                      std::span<const x86::size_letter_row>(DEFAULT_MODE_SIZE_LETTER_ROWS)}) {
    for (const x86::size_letter_row& row : rows) {
      for (char letter : x86::letters_on(row, DEFAULT_MACHINE)) add_spelling(slots, row.base, {}, letter);
    }
  }
  for (std::string_view code : x86::CONDITION_CODES) {
    for (char letter : x86::letters_on(x86::CMOV_ROW, DEFAULT_MACHINE)) {
      add_spelling(slots, x86::CMOV_ROW.base, code, letter);
    }
  }
}

// The words of Table (plain words, or rows of the default mode's machine).
template <const auto& Table>
constexpr void add_words(mnemonic_slots& slots, mnemonic_fact fact) {
  for (const auto& row : Table) {
    if (row_on(row)) slot_for(slots, row_key(row)).facts |= fact;
  }
}

// The words that fit a key; the longer ones are settled at run time.
template <const auto& Table>
constexpr void add_keyed_words(mnemonic_slots& slots, mnemonic_fact fact) {
  for (std::string_view word : Table) {
    if (word.size() <= MAX_KEYED_WORD) slot_for(slots, word).facts |= fact;
  }
}

// Adds the AT&T words of a table of rows, with the row number in field.
template <const auto& Table>
constexpr void add_rows(mnemonic_slots& slots, mnemonic_fact fact, std::uint8_t mnemonic_entry::*field) {
  for (std::size_t row = 0; row < std::size(Table); ++row) {
    if (!row_on(Table[row])) continue;
    mnemonic_entry& entry = slot_for(slots, Table[row].att);
    entry.facts |= fact;
    entry.*field = static_cast<std::uint8_t>(row);
  }
}

constexpr mnemonic_slots build_mnemonic_slots() {
  mnemonic_slots slots{};
  add_rows<FIRST_RENAMES>(slots, FACT_FIRST_RENAME, &mnemonic_entry::first_rename);
  add_rows<SECOND_RENAMES>(slots, FACT_SECOND_RENAME, &mnemonic_entry::second_rename);
  add_rows<x86::REVERSED_X87>(slots, FACT_REVERSED_FPU, &mnemonic_entry::reversed_fpu);
  add_words<STRING_PREFIXES>(slots, FACT_STRING_PREFIX);
  add_words<x86::SHIFTS>(slots, FACT_SHIFT);
  add_words<x86::INTEL_ORDER>(slots, FACT_UNREVERSED);
  add_words<x86::DOUBLE_SHIFTS>(slots, FACT_COUNT_IN_CL);
  add_words<LINE_PREFIXES>(slots, FACT_LINE_PREFIX);
  add_keyed_words<UNSIZED_MEMORY_WORDS>(slots, FACT_UNSIZED_MEMORY);
  add_size_letter_spellings(slots);
  return slots;
}

}  // namespace detail

inline constexpr detail::mnemonic_slots MNEMONIC_SLOTS = detail::build_mnemonic_slots();

inline constexpr mnemonic_entry NO_MNEMONIC_FACTS{};

// The table facts of word; a word in no table gets an entry without facts (a
// free slot, for a key of 0, has none either).
constexpr const mnemonic_entry& look_up_mnemonic(std::string_view word) {
  std::uint64_t key = word_key(word);
  const mnemonic_entry* window = &MNEMONIC_SLOTS[first_slot(key)];
  const mnemonic_entry* found = &NO_MNEMONIC_FACTS;
  for (std::size_t i = 0; i < PROBE_WINDOW; ++i) {
    if (window[i].key == key) found = &window[i];
  }
  return *found;
}

// The facts of cut_word: the word that whole_word's entry is for, without its
// size letter. The entry points at them, unless the whole word was too long
// for a key of its own.
constexpr const mnemonic_entry& facts_without_last_letter(const mnemonic_entry& whole_word,
                                                         std::string_view cut_word) {
  if (cut_word.size() >= MAX_KEYED_WORD) return look_up_mnemonic(cut_word);
  return whole_word.cut != 0 ? MNEMONIC_SLOTS[whole_word.cut - 1] : NO_MNEMONIC_FACTS;
}

// What the last letter of a mnemonic is: a size letter (AT&T writes the word
// in the size-letter rows), and if so, whether it names the register only.
struct size_letter_facts {
  bool sized = false;
  bool names_register = false;
};

// word's facts come from look_up_mnemonic; a word too long for a key is looked
// up in the rows themselves, which few words need (cvtsi2sdl).
size_letter_facts size_letter_of_word(std::string_view word, const mnemonic_entry& facts);

}  // namespace quorvex
