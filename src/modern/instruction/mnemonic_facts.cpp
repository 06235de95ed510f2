#include "modern/instruction/mnemonic_facts.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "modern/instruction/mnemonic_tables.hpp"
#include "x86/mnemonic_rows.hpp"
#include "x86/packed_name.hpp"

namespace quorvex::modern {
namespace {

// A word of up to sixteen characters packed into two integers, the first
// character in the lowest byte of the first: one comparison of each tells two
// words apart. No table word is longer.
constexpr std::size_t MAX_WORD = 16;

struct word_key {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  constexpr bool operator==(const word_key&) const = default;
};

// A spelling in up to three pieces ("cmov" "ne" "l").
struct spelling {
  std::string_view pieces[3];

  constexpr std::size_t length() const { return pieces[0].size() + pieces[1].size() + pieces[2].size(); }

  constexpr word_key key() const {
    word_key key;
    std::size_t at = 0;
    for (std::string_view piece : pieces) {
      for (char c : piece) {
        std::uint64_t byte = static_cast<unsigned char>(c);
        if (at < 8) key.low |= byte << (8 * at);
        else key.high |= byte << (8 * (at - 8));
        ++at;
      }
    }
    return key;
  }
};

constexpr std::size_t hash_of(const word_key& key, std::size_t mask) {
  std::uint64_t mixed = key.low * 0x9E3779B97F4A7C15ull ^ (key.high + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::size_t>(mixed >> 40) & mask;
}

constexpr std::size_t SLOTS = 2048;
constexpr std::size_t MASK = SLOTS - 1;
constexpr std::size_t MAX_FACTS = 1024;

// One spelling, with its facts on each machine: a word gas reads on one
// machine only has none in the other's column.
struct slot {
  word_key key;  // a key of no characters: a free slot
  std::uint16_t fact[x86::MACHINE_COLUMNS] = {};  // 1 + the row in facts; 0: no word there

  constexpr bool taken() const { return key.low != 0; }
};

struct mnemonic_table {
  std::array<slot, SLOTS> slots{};
  std::array<mnemonic_facts, MAX_FACTS> facts{};
  std::size_t count = 0;

  // Adds the spelling's facts on m unless it has some there already (the
  // first source wins); a machine whose facts are another's shares their row.
  constexpr void add(const spelling& word, const mnemonic_facts& what, const x86::machine& m) {
    if (word.length() > MAX_WORD || word.length() == 0) throw "a table word longer than sixteen characters";
    word_key key = word.key();
    for (std::size_t probe = 0;; ++probe) {
      if (probe == SLOTS) throw "the mnemonic table is full";
      slot& place = slots[(hash_of(key, MASK) + probe) & MASK];
      if (place.taken() && !(place.key == key)) continue;
      place.key = key;
      if (place.fact[m.column] != 0) return;
      for (std::uint16_t other : place.fact) {
        if (other != 0 && facts[other - 1] == what) {
          place.fact[m.column] = other;
          return;
        }
      }
      if (count == MAX_FACTS) throw "more mnemonic facts than room";
      facts[count] = what;
      place.fact[m.column] = static_cast<std::uint16_t>(++count);
      return;
    }
  }
};

constexpr bool is_conditional_jump(std::string_view word) {
  if (word.size() < 2 || word[0] != 'j') return false;
  for (std::string_view code : x86::CONDITION_CODES) {
    if (word.substr(1) == code) return true;
  }
  return false;
}

// The facts of a word on m as it stands, no letter cut.
constexpr mnemonic_facts facts_of(const x86::machine& m, std::string_view base) {
  mnemonic_facts facts;
  if (std::size_t rename = x86::place_on<x86::SIGN_EXTENSIONS>(base, m); rename < std::size(x86::SIGN_EXTENSIONS)) {
    facts.nasm = x86::SIGN_EXTENSIONS[rename].intel;
  }
  if (std::size_t rename = find_word<WORD_RENAMES>(base); has_row<WORD_RENAMES>(rename)) {
    facts.nasm = WORD_RENAMES[rename].nasm;
  }
  if (std::size_t index = find_word<BARE_OPERANDS>(base); has_row<BARE_OPERANDS>(index)) {
    facts.bare_operand = BARE_OPERANDS[index].nasm;
  }
  if (std::size_t index = find_word<LETTERED_RENAMES>(base); has_row<LETTERED_RENAMES>(index)) {
    facts.nasm = LETTERED_RENAMES[index].nasm;
    if (LETTERED_RENAMES[index].string) facts.bits |= BIT_STRING;
    if (base == "lcall" || base == "ljmp") facts.bits |= BIT_FAR;
  }
  if (std::size_t index = x86::place_on<x86::REVERSED_X87>(base, m); index < std::size(x86::REVERSED_X87)) {
    facts.bits |= BIT_REVERSED_X87;
    facts.reversed_nasm = x86::REVERSED_X87[index].intel;
    if (x86::REVERSED_X87[index].pops) facts.bits |= BIT_REVERSED_POPS;
  }
  if (is_one_of<DIRECT_BRANCHES>(base) || is_conditional_jump(base)) facts.bits |= BIT_DIRECT_BRANCH;
  if (x86::lists_on<x86::SHIFTS>(base, m)) facts.bits |= BIT_SHIFT;
  if (x86::lists_on<x86::DOUBLE_SHIFTS>(base, m)) facts.bits |= BIT_DOUBLE_SHIFT;
  if (x86::lists_on<x86::INTEL_ORDER>(base, m)) facts.bits |= BIT_UNREVERSED;
  if (is_one_of<SAME_ORDER_REGISTERS>(base)) facts.bits |= BIT_SAME_ORDER_REGISTERS;
  if (is_one_of<OWN_MEMORY_SIZE>(base)) facts.bits |= BIT_OWN_MEMORY_SIZE;
  if (is_one_of<UNSIZED_MEMORY>(base)) facts.bits |= BIT_UNSIZED_MEMORY;
  if (is_one_of<NAMED_ACCUMULATOR>(base)) facts.bits |= BIT_NAMED_ACCUMULATOR;
  if (base == "push" || base == "pop") facts.bits |= BIT_STACK;
  if (is_one_of<WIDE_MOVES>(base)) {
    facts.nasm = "mov";
    facts.bits |= BIT_WIDE;
  }
  return facts;
}

// The facts of base with a letter of family, from those of base as it stands
// and its place in LETTERED_RENAMES: each base's tables are read once, not
// once per letter, which keeps the table's constant evaluation within the
// compilers' step limits.
constexpr mnemonic_facts with_letter(mnemonic_facts facts, std::string_view base, std::size_t lettered_place,
                                     std::string_view letter, x86::letter_family family) {
  facts.cut = static_cast<std::uint8_t>(letter.size());
  facts.bits |= BIT_FAMILY;
  facts.family = family;
  facts.size = static_cast<std::uint8_t>(x86::letter_size(family, letter));
  if (has_row<LETTERED_RENAMES>(lettered_place)) {
    const lettered_rename& lettered = LETTERED_RENAMES[lettered_place];
    facts.nasm_letter = facts.size == 1 ? lettered.byte_letter
                        : facts.size == 2 ? lettered.word_letter
                        : facts.size == 4 ? lettered.dword_letter
                        : facts.size == 8 ? lettered.qword_letter
                                          : std::string_view{};
  }
  if (base == "push" && facts.size != 0) facts.bits |= BIT_SIZED_IMMEDIATE;
  for (const prefixed_letter& prefixed : PREFIXED_LETTERS) {
    if (prefixed.base == base && prefixed.letter == letter) facts.nasm = prefixed.nasm;
  }
  return facts;
}

// The words of Table as they stand (plain words, rows, or rows of machines).
template <const auto& Table>
constexpr void add_whole_words(mnemonic_table& table, const x86::machine& m) {
  for (const auto& row : Table) {
    if constexpr (requires { row.on; }) {
      if (!x86::has(row.on, m)) continue;
    }
    std::string_view word = row_word(row);
    table.add({{word, {}, {}}}, facts_of(m, word), m);
  }
}

constexpr void add_words_of(mnemonic_table& table, const x86::machine& m) {
  for (const word_rename& prefix : PREFIXES) {
    mnemonic_facts facts;
    facts.nasm = prefix.nasm;
    facts.bits = BIT_PREFIX;
    table.add({{prefix.att, {}, {}}}, facts, m);
  }
  for (const extending_move& move : EXTENDING_MOVES) {
    if (!x86::has(move.on, m)) continue;
    mnemonic_facts facts;
    facts.nasm = move.nasm;
    facts.size = static_cast<std::uint8_t>(move.destination_size);
    facts.source_size = static_cast<std::uint8_t>(move.source_size);
    table.add({{move.att, {}, {}}}, facts, m);
  }
  std::array<mnemonic_facts, std::size(x86::SIZE_LETTER_ROWS)> bases{};
  for (std::size_t r = 0; r < bases.size(); ++r) {
    const x86::size_letter_row& row = x86::SIZE_LETTER_ROWS[r];
    bases[r] = facts_of(m, row.base);
    std::size_t lettered = find_word<LETTERED_RENAMES>(row.base);
    std::string_view letters = x86::letters_on(row, m);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      std::string_view letter = letters.substr(i, 1);
      table.add({{row.base, letter, {}}}, with_letter(bases[r], row.base, lettered, letter, row.family), m);
    }
    for (std::string_view base : x86::LONG_LONG_BASES) {
      if (base == row.base) {
        table.add({{row.base, "ll", {}}}, with_letter(bases[r], row.base, lettered, "ll", row.family), m);
      }
    }
  }
  std::string_view cmov_letters = x86::letters_on(x86::CMOV_ROW, m);
  for (std::string_view code : x86::CONDITION_CODES) {
    for (std::size_t i = 0; i < cmov_letters.size(); ++i) {
      std::string_view letter = cmov_letters.substr(i, 1);
      mnemonic_facts facts;
      facts.cut = 1;
      facts.bits = BIT_FAMILY;
      facts.family = x86::CMOV_ROW.family;
      facts.size = static_cast<std::uint8_t>(x86::letter_size(x86::CMOV_ROW.family, letter));
      table.add({{x86::CMOV_ROW.base, code, letter}}, facts, m);
    }
    mnemonic_facts jump;
    jump.bits = BIT_DIRECT_BRANCH;
    table.add({{"j", code, {}}}, jump, m);
  }
  // A base with no letters on a machine is no word of it (pusha on x86-64).
  for (std::size_t r = 0; r < bases.size(); ++r) {
    if (x86::letters_on(x86::SIZE_LETTER_ROWS[r], m).empty()) continue;
    table.add({{x86::SIZE_LETTER_ROWS[r].base, {}, {}}}, bases[r], m);
  }
  for (const unspelled_letters& row : UNSPELLED_LETTERS) {
    std::string_view letters = row.letters[m.column];
    for (std::size_t i = 0; i < letters.size(); ++i) {
      std::string_view letter = letters.substr(i, 1);
      mnemonic_facts facts = facts_of(m, row.base);
      facts.cut = 1;
      if (letter == row.short_letter) facts.bits |= BIT_OPERAND_SIZE_PREFIX;
      table.add({{row.base, letter, {}}}, facts, m);
    }
  }
  add_whole_words<x86::SIGN_EXTENSIONS>(table, m);
  add_whole_words<WORD_RENAMES>(table, m);
  add_whole_words<LETTERED_RENAMES>(table, m);
  add_whole_words<x86::REVERSED_X87>(table, m);
  add_whole_words<DIRECT_BRANCHES>(table, m);
  add_whole_words<x86::INTEL_ORDER>(table, m);
  add_whole_words<UNSIZED_MEMORY>(table, m);
  add_whole_words<BARE_OPERANDS>(table, m);
}

// i386 first: its words take the slots they had before x86-64's came in.
constexpr mnemonic_table build() {
  mnemonic_table table;
  add_words_of(table, x86::I386);
  add_words_of(table, x86::X86_64);
  return table;
}

constexpr mnemonic_table TABLE = build();

}  // namespace

const mnemonic_facts* find_mnemonic(std::string_view word, const x86::machine& m) {
  if (word.empty() || word.size() > MAX_WORD) return nullptr;
  word_key key;
  key.low = x86::packed_name(word.data(), std::min<std::size_t>(word.size(), 8));
  if (word.size() > 8) key.high = x86::packed_name(word.data() + 8, word.size() - 8);
  for (std::size_t probe = 0; probe < SLOTS; ++probe) {
    const slot& place = TABLE.slots[(hash_of(key, MASK) + probe) & MASK];
    if (!place.taken()) return nullptr;
    if (place.key == key) return place.fact[m.column] != 0 ? &TABLE.facts[place.fact[m.column] - 1] : nullptr;
  }
  return nullptr;
}

}  // namespace quorvex::modern
