// The AT&T mnemonics every mode reads the same way beyond their size letters
// (size_letters.hpp), one table per fact; each row names the machines that
// have the word. A mode keeps in its own tables only the rows it alone reads.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "x86/machine.hpp"

namespace quorvex::x86 {

struct renamed_word {
  std::string_view att;
  std::string_view intel;
  machines on;
};

// The sign extensions of the accumulator, which Intel syntax names otherwise.
inline constexpr renamed_word SIGN_EXTENSIONS[] = {
    {"cbtw", "cbw", on_both},   {"cwtl", "cwde", on_both},   {"cwtd", "cwd", on_both},
    {"cltd", "cdq", on_both},   {"cltq", "cdqe", on_x86_64}, {"cqto", "cqo", on_x86_64},
};

// x87 arithmetic whose register forms AT&T names by the reverse operation when
// the destination is not %st(0); the popping forms always have such a destination.
struct reversed_x87_row {
  std::string_view att;
  std::string_view intel;
  bool pops;
  machines on;
};

inline constexpr reversed_x87_row REVERSED_X87[] = {
    {"fsub", "fsubr", false, on_both},  {"fsubr", "fsub", false, on_both},  {"fdiv", "fdivr", false, on_both},
    {"fdivr", "fdiv", false, on_both},  {"fsubp", "fsubrp", true, on_both}, {"fsubrp", "fsubp", true, on_both},
    {"fdivp", "fdivrp", true, on_both}, {"fdivrp", "fdivp", true, on_both},
};

struct listed_word {
  std::string_view att;
  machines on;
};

// Shifts and rotates: with a single operand AT&T shifts by one; a %cl count
// does not size memory.
inline constexpr listed_word SHIFTS[] = {
    {"sal", on_both}, {"sar", on_both}, {"shl", on_both}, {"shr", on_both},
    {"rol", on_both}, {"ror", on_both}, {"rcl", on_both}, {"rcr", on_both},
};

// Double shifts: with two operands the count is the implicit %cl.
inline constexpr listed_word DOUBLE_SHIFTS[] = {{"shld", on_both}, {"shrd", on_both}};

// Written by AT&T in the Intel operand order. bound has no 64-bit form.
inline constexpr listed_word INTEL_ORDER[] = {{"enter", on_both}, {"bound", on_i386}};

// Whether two words are the same, the lengths and first letters compared
// first: the tables built from these rows at compile time make many
// comparisons, and these cost the constant evaluation fewer steps than ==
// (clang stops one at about a million).
constexpr bool same_word(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

// The place of word's row in Table on machine m, or the size of Table. (An
// index, not a pointer: GCC's constant evaluation under the sanitizers cannot
// compare a pointer into a table with null.)
template <const auto& Table>
constexpr std::size_t place_on(std::string_view word, const machine& m) {
  std::size_t place = 0;
  for (const auto& row : Table) {
    if (same_word(row.att, word) && has(row.on, m)) return place;
    ++place;
  }
  return place;
}

template <const auto& Table>
constexpr bool lists_on(std::string_view word, const machine& m) {
  return place_on<Table>(word, m) < std::size(Table);
}

}  // namespace quorvex::x86
