#include "x86/encoding_lengths.hpp"

#include <array>
#include <iterator>

#include "x86/size_letters.hpp"

namespace quorvex::x86 {
namespace {

// Every statement looks its word up: an open-addressing table of the rows'
// words and of every stem's word with each condition code ("jne", "setg",
// "cmovae"), built at compile time, costs a hash and a compare or two.
constexpr std::size_t SLOTS = 1024;
constexpr std::size_t MASK = SLOTS - 1;
constexpr std::size_t MAX_WORD = 16;
constexpr const length_row* STEMS[] = {&CONDITIONAL_JUMP, &SET_ON_CONDITION, &MOVE_ON_CONDITION};
static_assert((std::size(LENGTH_ROWS) + std::size(STEMS) * std::size(CONDITION_CODES)) * 2 < SLOTS);

constexpr std::size_t hash_on(std::size_t hash, std::string_view piece) {
  for (char c : piece) hash = ((hash ^ static_cast<unsigned char>(c)) * 16777619u) & 0xffffffffu;
  return hash;
}
constexpr std::size_t hash_of(std::string_view word) { return hash_on(2166136261u, word); }

struct word_slot {
  std::array<char, MAX_WORD> word{};
  std::uint8_t size = 0;  // 0: empty
  const length_row* row = nullptr;

  constexpr std::string_view view() const { return {word.data(), size}; }
};

struct word_table {
  std::array<word_slot, SLOTS> slots{};

  // The first row to name a word keeps it: a table row before a stem's.
  constexpr void add(std::string_view stem, std::string_view code, const length_row* row) {
    if (stem.size() + code.size() > MAX_WORD) throw "a length table word longer than sixteen characters";
    word_slot entry;
    for (char c : stem) entry.word[entry.size++] = c;
    for (char c : code) entry.word[entry.size++] = c;
    for (std::size_t at = hash_of(entry.view()) & MASK;; at = (at + 1) & MASK) {
      if (slots[at].size == 0) {
        entry.row = row;
        slots[at] = entry;
        return;
      }
      if (slots[at].view() == entry.view()) return;
    }
  }
};

constexpr word_table WORD_SLOTS = [] {
  word_table table;
  for (const length_row& row : LENGTH_ROWS) table.add(row.nasm, {}, &row);
  for (const length_row* stem : STEMS) {
    for (std::string_view code : CONDITION_CODES) table.add(stem->nasm, code, stem);
  }
  return table;
}();

// Whether a slot's word is stem then letter.
bool same(std::string_view word, std::string_view stem, std::string_view letter) {
  if (word.size() != stem.size() + letter.size()) return false;
  for (std::size_t i = 0; i < stem.size(); ++i) {
    if (word[i] != stem[i]) return false;
  }
  for (std::size_t i = 0; i < letter.size(); ++i) {
    if (word[stem.size() + i] != letter[i]) return false;
  }
  return true;
}

}  // namespace

const length_row* find_length_row(std::string_view stem, std::string_view letter) {
  for (std::size_t at = hash_on(hash_of(stem), letter) & MASK; WORD_SLOTS.slots[at].size != 0; at = (at + 1) & MASK) {
    const word_slot& slot = WORD_SLOTS.slots[at];
    if (same(slot.view(), stem, letter)) return slot.row;
  }
  return nullptr;
}

}  // namespace quorvex::x86
