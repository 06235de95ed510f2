#include "modern/instruction/mnemonic_facts.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "modern/instruction/mnemonic_tables.hpp"

namespace quorvex::modern {
namespace {

// A word of up to sixteen characters packed into two integers, the first
// character in the lowest byte of the first: one comparison of each tells two
// words apart. No table word is longer.
constexpr std::size_t MAX_WORD = 16;
static_assert(std::endian::native == std::endian::little, "find_mnemonic packs a word with memcpy");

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

struct slot {
  word_key key;
  std::uint16_t fact = 0;  // 1 + the row in facts; 0: free
};

struct mnemonic_table {
  std::array<slot, SLOTS> slots{};
  std::array<mnemonic_facts, MAX_FACTS> facts{};
  std::size_t count = 0;

  // Adds the spelling unless it is there already (the first source wins).
  constexpr void add(const spelling& word, const mnemonic_facts& what) {
    if (word.length() > MAX_WORD || word.length() == 0) throw "a table word longer than sixteen characters";
    word_key key = word.key();
    for (std::size_t probe = 0;; ++probe) {
      if (probe == SLOTS) throw "the mnemonic table is full";
      slot& place = slots[(hash_of(key, MASK) + probe) & MASK];
      if (place.fact != 0 && place.key == key) return;
      if (place.fact != 0) continue;
      if (count == MAX_FACTS) throw "more mnemonic facts than room";
      facts[count] = what;
      place = {key, static_cast<std::uint16_t>(++count)};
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

// The facts of a base with the letter cut (or none).
constexpr mnemonic_facts facts_of(std::string_view base, std::string_view letter = {},
                                  x86::letter_family family = x86::letter_family::integer) {
  mnemonic_facts facts;
  facts.cut = static_cast<std::uint8_t>(letter.size());
  if (!letter.empty()) {
    facts.bits |= BIT_FAMILY;
    facts.family = family;
    facts.size = static_cast<std::uint8_t>(x86::letter_size(family, letter));
  }
  if (std::size_t rename = find_word<WORD_RENAMES>(base); has_row<WORD_RENAMES>(rename)) {
    facts.nasm = WORD_RENAMES[rename].nasm;
  }
  if (std::size_t index = find_word<LETTERED_RENAMES>(base); has_row<LETTERED_RENAMES>(index)) {
    const lettered_rename& lettered = LETTERED_RENAMES[index];
    facts.nasm = lettered.nasm;
    facts.nasm_letter = facts.size == 1 ? lettered.byte_letter
                        : facts.size == 2 ? lettered.word_letter
                        : facts.size == 4 ? lettered.dword_letter
                                          : std::string_view{};
    if (lettered.string) facts.bits |= BIT_STRING;
    if (base == "lcall" || base == "ljmp") facts.bits |= BIT_FAR;
  }
  if (std::size_t index = find_word<REVERSED_X87>(base); has_row<REVERSED_X87>(index)) {
    facts.bits |= BIT_REVERSED_X87;
    facts.reversed_nasm = REVERSED_X87[index].nasm;
    if (REVERSED_X87[index].pops) facts.bits |= BIT_REVERSED_POPS;
  }
  if (is_one_of<DIRECT_BRANCHES>(base) || is_conditional_jump(base)) facts.bits |= BIT_DIRECT_BRANCH;
  if (is_one_of<SHIFTS>(base)) facts.bits |= BIT_SHIFT;
  if (is_one_of<DOUBLE_SHIFTS>(base)) facts.bits |= BIT_DOUBLE_SHIFT;
  if (is_one_of<UNREVERSED>(base)) facts.bits |= BIT_UNREVERSED;
  if (is_one_of<SAME_ORDER_REGISTERS>(base)) facts.bits |= BIT_SAME_ORDER_REGISTERS;
  if (is_one_of<OWN_MEMORY_SIZE>(base)) facts.bits |= BIT_OWN_MEMORY_SIZE;
  if (is_one_of<UNSIZED_MEMORY>(base)) facts.bits |= BIT_UNSIZED_MEMORY;
  if (base == "push" && facts.size != 0) facts.bits |= BIT_SIZED_IMMEDIATE;
  if (base == "push" || base == "pop") facts.bits |= BIT_STACK;
  return facts;
}

template <const auto& Table>
constexpr void add_whole_words(mnemonic_table& table) {
  for (const auto& row : Table) {
    std::string_view word = row_word(row);
    table.add({{word, {}, {}}}, facts_of(word));
  }
}

constexpr mnemonic_table build() {
  mnemonic_table table;
  for (const word_rename& prefix : PREFIXES) {
    mnemonic_facts facts;
    facts.nasm = prefix.nasm;
    facts.bits = BIT_PREFIX;
    table.add({{prefix.att, {}, {}}}, facts);
  }
  for (const extending_move& move : EXTENDING_MOVES) {
    mnemonic_facts facts;
    facts.nasm = move.nasm;
    facts.size = static_cast<std::uint8_t>(move.destination_size);
    facts.source_size = static_cast<std::uint8_t>(move.source_size);
    table.add({{move.att, {}, {}}}, facts);
  }
  for (const x86::size_letter_row& row : x86::SIZE_LETTER_ROWS) {
    for (std::size_t i = 0; i < row.letters.size(); ++i) {
      std::string_view letter = row.letters.substr(i, 1);
      table.add({{row.base, letter, {}}}, facts_of(row.base, letter, row.family));
    }
    for (std::string_view base : x86::LONG_LONG_BASES) {
      if (base == row.base) table.add({{row.base, "ll", {}}}, facts_of(row.base, "ll", row.family));
    }
  }
  for (std::string_view code : x86::CONDITION_CODES) {
    for (std::string_view letter : {std::string_view("w"), std::string_view("l")}) {
      mnemonic_facts facts;
      facts.cut = 1;
      facts.bits = BIT_FAMILY;
      facts.family = x86::CMOV_ROW.family;
      facts.size = static_cast<std::uint8_t>(x86::letter_size(x86::CMOV_ROW.family, letter));
      table.add({{x86::CMOV_ROW.base, code, letter}}, facts);
    }
    mnemonic_facts jump;
    jump.bits = BIT_DIRECT_BRANCH;
    table.add({{"j", code, {}}}, jump);
  }
  for (const x86::size_letter_row& row : x86::SIZE_LETTER_ROWS) {
    table.add({{row.base, {}, {}}}, facts_of(row.base));
  }
  add_whole_words<WORD_RENAMES>(table);
  add_whole_words<LETTERED_RENAMES>(table);
  add_whole_words<REVERSED_X87>(table);
  add_whole_words<DIRECT_BRANCHES>(table);
  add_whole_words<UNREVERSED>(table);
  add_whole_words<UNSIZED_MEMORY>(table);
  return table;
}

constexpr mnemonic_table TABLE = build();

std::uint64_t load(const char* text, std::size_t bytes) {
  std::uint64_t value = 0;
  std::memcpy(&value, text, bytes);
  return value;
}

// Up to eight characters as word_key packs them, zeros above: loads of a fixed
// size, overlapping where the length falls between, cost less than a call to
// memcpy of the length.
std::uint64_t packed(const char* text, std::size_t size) {
  if (size >= 4) return load(text, 4) | load(text + size - 4, 4) << (8 * (size - 4));
  if (size == 0) return 0;
  auto byte_at = [text](std::size_t at) { return load(text + at, 1) << (8 * at); };
  return byte_at(0) | byte_at(size / 2) | byte_at(size - 1);
}

}  // namespace

const mnemonic_facts* find_mnemonic(std::string_view word) {
  if (word.empty() || word.size() > MAX_WORD) return nullptr;
  word_key key;
  key.low = packed(word.data(), std::min<std::size_t>(word.size(), 8));
  if (word.size() > 8) key.high = packed(word.data() + 8, word.size() - 8);
  for (std::size_t probe = 0; probe < SLOTS; ++probe) {
    const slot& place = TABLE.slots[(hash_of(key, MASK) + probe) & MASK];
    if (place.fact == 0) return nullptr;
    if (place.key == key) return &TABLE.facts[place.fact - 1];
  }
  return nullptr;
}

}  // namespace quorvex::modern
