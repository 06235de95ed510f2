// The facts of the mnemonic tables, gathered at compile time into one hash
// table of whole words: a line looks its mnemonic up once, not once per table.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "translate/instruction_tables.hpp"

namespace quorvex {

// One bit for each table a word can stand in.
enum mnemonic_fact : std::uint16_t {
  FACT_FIRST_RENAME = 1u << 0,       // FIRST_RENAMES, row first_rename
  FACT_SECOND_RENAME = 1u << 1,      // SECOND_RENAMES, row second_rename
  FACT_REVERSED_FPU = 1u << 2,       // REVERSED_FPU_OPERATIONS, row reversed_fpu
  FACT_STRING_PREFIX = 1u << 3,      // STRING_PREFIXES
  FACT_MEMORY_OPERAND = 1u << 4,     // MEMORY_OPERAND_WORDS
  FACT_SHIFT = 1u << 5,              // SHIFT_WORDS
  FACT_UNREVERSED = 1u << 6,         // UNREVERSED_OPERAND_WORDS
  FACT_WHOLE = 1u << 7,              // WHOLE_MNEMONICS
  FACT_UNSIZED_MEMORY = 1u << 8,     // UNSIZED_MEMORY_WORDS
};

struct mnemonic_entry {
  std::uint64_t key = 0;  // word_key of the word; 0: a free slot
  std::uint16_t facts = 0;
  std::uint8_t first_rename = 0;
  std::uint8_t second_rename = 0;
  std::uint8_t reversed_fpu = 0;
  // 1 + the slot of the word without its last letter when that word stands in
  // a table, else 0: the facts after a size suffix is cut, with no second lookup.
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

// Every letter that the operands can cut off as a size suffix.
inline constexpr std::string_view SUFFIX_LETTERS = "bwlqst";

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

// Points each table word with a suffix letter more at the table word. A word
// found in no slot then has no table word below it either.
constexpr void add_cut_forms(mnemonic_slots& slots) {
  mnemonic_slots words = slots;
  for (std::size_t slot = 0; slot < words.size(); ++slot) {
    std::uint64_t key = words[slot].key;
    // A key holds its characters from the lowest byte up; a full one has no room for a letter.
    if (key == 0 || key >> 56 != 0) continue;
    int length = (std::bit_width(key) + 7) / 8;
    for (char letter : SUFFIX_LETTERS) {
      std::uint64_t longer = key | std::uint64_t{static_cast<unsigned char>(letter)} << (8 * length);
      slots[slot_of_key(slots, longer)].cut = static_cast<std::uint16_t>(slot + 1);
    }
  }
}

template <const auto& Table>
constexpr void add_words(mnemonic_slots& slots, mnemonic_fact fact) {
  for (std::string_view word : Table) slot_for(slots, word).facts |= fact;
}

// Adds the AT&T words of a table of rows, with the row number in field.
template <const auto& Table>
constexpr void add_rows(mnemonic_slots& slots, mnemonic_fact fact, std::uint8_t mnemonic_entry::*field) {
  for (std::size_t row = 0; row < std::size(Table); ++row) {
    mnemonic_entry& entry = slot_for(slots, Table[row].att);
    entry.facts |= fact;
    entry.*field = static_cast<std::uint8_t>(row);
  }
}

constexpr mnemonic_slots build_mnemonic_slots() {
  mnemonic_slots slots{};
  add_rows<FIRST_RENAMES>(slots, FACT_FIRST_RENAME, &mnemonic_entry::first_rename);
  add_rows<SECOND_RENAMES>(slots, FACT_SECOND_RENAME, &mnemonic_entry::second_rename);
  add_rows<REVERSED_FPU_OPERATIONS>(slots, FACT_REVERSED_FPU, &mnemonic_entry::reversed_fpu);
  add_words<STRING_PREFIXES>(slots, FACT_STRING_PREFIX);
  add_words<MEMORY_OPERAND_WORDS>(slots, FACT_MEMORY_OPERAND);
  add_words<SHIFT_WORDS>(slots, FACT_SHIFT);
  add_words<UNREVERSED_OPERAND_WORDS>(slots, FACT_UNREVERSED);
  add_words<WHOLE_MNEMONICS>(slots, FACT_WHOLE);
  add_words<UNSIZED_MEMORY_WORDS>(slots, FACT_UNSIZED_MEMORY);
  add_cut_forms(slots);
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
// last letter, one of SUFFIX_LETTERS. The entry points at them, unless the
// whole word was too long for a key of its own.
constexpr const mnemonic_entry& facts_without_last_letter(const mnemonic_entry& whole_word,
                                                         std::string_view cut_word) {
  if (cut_word.size() >= MAX_KEYED_WORD) return look_up_mnemonic(cut_word);
  return whole_word.cut != 0 ? MNEMONIC_SLOTS[whole_word.cut - 1] : NO_MNEMONIC_FACTS;
}

}  // namespace quorvex
