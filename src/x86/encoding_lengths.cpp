#include "x86/encoding_lengths.hpp"

#include <array>
#include <iterator>

#include "x86/size_letters.hpp"

namespace quorvex::x86 {
namespace {

// Every statement looks its word up: an open-addressing table of the rows,
// built at compile time, costs a hash and a compare or two.
constexpr std::size_t SLOTS = 512;
constexpr std::size_t MASK = SLOTS - 1;
static_assert(std::size(LENGTH_ROWS) * 2 < SLOTS);

constexpr std::size_t hash_of(std::string_view word) {
  std::size_t hash = 2166136261u;
  for (char c : word) hash = ((hash ^ static_cast<unsigned char>(c)) * 16777619u) & 0xffffffffu;
  return hash;
}

constexpr auto ROW_SLOTS = [] {
  std::array<std::uint16_t, SLOTS> slots{};  // one more than a row's index; 0: empty
  for (std::size_t row = 0; row < std::size(LENGTH_ROWS); ++row) {
    std::size_t at = hash_of(LENGTH_ROWS[row].nasm) & MASK;
    while (slots[at] != 0) at = (at + 1) & MASK;
    slots[at] = static_cast<std::uint16_t>(row + 1);
  }
  return slots;
}();

bool same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

bool is_condition_code(std::string_view code) {
  for (std::string_view known : CONDITION_CODES) {
    if (same(known, code)) return true;
  }
  return false;
}

}  // namespace

const length_row* find_length_row(std::string_view nasm_word) {
  for (std::size_t at = hash_of(nasm_word) & MASK; ROW_SLOTS[at] != 0; at = (at + 1) & MASK) {
    const length_row& row = LENGTH_ROWS[ROW_SLOTS[at] - 1];
    if (same(row.nasm, nasm_word)) return &row;
  }
  for (const length_row* stem : {&CONDITIONAL_JUMP, &SET_ON_CONDITION, &MOVE_ON_CONDITION}) {
    if (nasm_word.starts_with(stem->nasm) && is_condition_code(nasm_word.substr(stem->nasm.size()))) return stem;
  }
  return nullptr;
}

}  // namespace quorvex::x86
