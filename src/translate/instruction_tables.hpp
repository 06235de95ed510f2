// What the translator knows about x86 mnemonics, as data: one table per fact.
// A mnemonic that needs the same treatment as others is a new row here, or in
// x86/mnemonic_rows.hpp when the modern modes read it too. The default mode
// reads the i386 rows and columns of the shared tables (DEFAULT_MACHINE).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "translate/character_classes.hpp"
#include "x86/machine.hpp"
#include "x86/mnemonic_rows.hpp"
#include "x86/size_letters.hpp"

namespace quorvex {

// The machine of the code the default mode reads.
inline constexpr const x86::machine& DEFAULT_MACHINE = x86::I386;

struct mnemonic_rename {
  std::string_view att;
  std::string_view intel;
};

// The whole-word renames of the default mode alone.
inline constexpr mnemonic_rename DEFAULT_MODE_RENAMES[] = {
    {"movsl", "movsd"},      {"stosl", "stosd"},      {"lodsl", "lodsd"}, {"scasl", "scasd"},
    {"cmpsl", "cmpsd"},      {"insl", "insd"},        {"outsl", "outsd"},
    // Older spellings of the 64-bit integer FPU forms; the "q" form then loses its suffix.
    {"fildll", "fildq"},     {"fistpll", "fistpq"},   {"fisttpll", "fisttpq"},
};

template <const auto& Table>
constexpr std::size_t rows_on(const x86::machine& m) {
  std::size_t count = 0;
  for (const auto& row : Table) count += x86::has(row.on, m) ? 1 : 0;
  return count;
}

// Whole-word renames applied to every instruction line, with or without
// operands: the sign extensions of the machine, then the default mode's own.
inline constexpr auto FIRST_RENAMES = [] {
  std::array<mnemonic_rename, rows_on<x86::SIGN_EXTENSIONS>(DEFAULT_MACHINE) + std::size(DEFAULT_MODE_RENAMES)> rows{};
  std::size_t at = 0;
  for (const x86::renamed_word& row : x86::SIGN_EXTENSIONS) {
    if (x86::has(row.on, DEFAULT_MACHINE)) rows[at++] = {row.att, row.intel};
  }
  for (const mnemonic_rename& row : DEFAULT_MODE_RENAMES) rows[at++] = row;
  return rows;
}();

// The 32-bit string instructions that a prefix line ("rep movsl") names as its operand.
inline constexpr mnemonic_rename STRING_INSTRUCTIONS[] = {
    {"movsl", "movsd"}, {"stosl", "stosd"}, {"lodsl", "lodsd"},
    {"scasl", "scasd"}, {"cmpsl", "cmpsd"}, {"insl", "insd"}, {"outsl", "outsd"},
};

inline constexpr std::string_view STRING_PREFIXES[] = {"rep", "repe", "repz", "repne", "repnz"};

// Words that stand before an instruction on its line: what follows is that
// instruction, no operand ("lock incl _foo").
inline constexpr std::string_view LINE_PREFIXES[] = {
    "lock", "rep", "repe", "repz", "repne", "repnz", "data16", "data32", "addr16", "addr32",
};

// A missing size letter.
inline constexpr char NO_SIZE_LETTER = '\0';

// Renames that apply only when operands follow; they fix the size letters too
// (operand 0 is the AT&T source).
struct sized_rename {
  std::string_view att;
  std::string_view intel;
  char size_letters[3];
};

inline constexpr sized_rename SECOND_RENAMES[] = {
    {"lcall", "call far ", {NO_SIZE_LETTER, NO_SIZE_LETTER, NO_SIZE_LETTER}},
    {"ljmp", "jmp far ", {NO_SIZE_LETTER, NO_SIZE_LETTER, NO_SIZE_LETTER}},
    {"movsbw", "movsx", {'b', 'w', NO_SIZE_LETTER}},
    {"movsbl", "movsx", {'b', 'l', NO_SIZE_LETTER}},
    {"movswl", "movsx", {'w', 'l', NO_SIZE_LETTER}},
    {"movzbw", "movzx", {'b', 'w', NO_SIZE_LETTER}},
    {"movzbl", "movzx", {'b', 'l', NO_SIZE_LETTER}},
    {"movzwl", "movzx", {'w', 'l', NO_SIZE_LETTER}},
};

// The size keyword for one size letter, in both dialects.
struct size_keyword {
  char letter;
  std::string_view nasm;
  std::string_view tasm;
};

// Words beginning with "f" whose second letter is not "i".
inline constexpr size_keyword FLOAT_SIZE_KEYWORDS[] = {
    {'s', "DWORD ", "DWORD PTR "},
    {'l', "QWORD ", "QWORD PTR "},
    {'t', "TWORD ", "TBYTE PTR "},
};

// Every other word.
inline constexpr size_keyword INTEGER_SIZE_KEYWORDS[] = {
    {'b', "BYTE ", "BYTE PTR "},
    {'w', "WORD ", "WORD PTR "},
    {'l', "DWORD ", "DWORD PTR "},
};

// Words beginning with "fi" also spell the 16- and 64-bit integers as AT&T does.
inline constexpr size_keyword FPU_INTEGER_SIZE_KEYWORDS[] = {
    {'s', "WORD ", "WORD PTR "},
    {'q', "QWORD ", "QWORD PTR "},
};

// A jump or call target without a size letter is a 32-bit pointer.
inline constexpr size_keyword BRANCH_SIZE_KEYWORD = {NO_SIZE_LETTER, "DWORD ", "DWORD PTR "};

// AT&T reads an operand without "$" as memory, but for the target of a direct
// branch: jmp and every jCC (jcxz, jecxz), call and the loop family. The words
// are compared after the suffix cut and the far renames ("call far ").
inline constexpr std::string_view DIRECT_BRANCH_PREFIXES[] = {"j", "call", "loop"};

// The size letters that the shared table (x86/size_letters.hpp) does not hold:
// bound's letter names the register (UNSIZED_MEMORY_WORDS), which the modern
// modes do not cut.
inline constexpr x86::size_letter_row DEFAULT_MODE_SIZE_LETTER_ROWS[] = {
    {"bound", x86::letter_family::integer, {"wl", ""}},
};

// Shifts (x86::SHIFTS), double shifts (x86::DOUBLE_SHIFTS), the words in the
// Intel order (x86::INTEL_ORDER) and the reversed x87 forms (x86::REVERSED_X87)
// are the shared rows.

// Bases whose size letter names the register; the memory operand has a size of
// its own that NASM takes only without a keyword.
inline constexpr std::string_view UNSIZED_MEMORY_WORDS[] = {
    "lar",        "lsl",        "bound",     "cvtsd2si",   "cvttsd2si", "cvtss2si",
    "cvttss2si",  "vcvtsd2si",  "vcvttsd2si", "vcvtss2si", "vcvttss2si",
};

// Settled by the length first, then by one comparison of the characters.
inline constexpr bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::char_traits<char>::compare(a.data(), b.data(), a.size()) == 0;
}

inline constexpr bool starts_with(std::string_view word, std::string_view prefix) {
  return word.size() >= prefix.size() && same_text(word.substr(0, prefix.size()), prefix);
}

constexpr std::string_view row_key(std::string_view row) { return row; }
constexpr bool row_on(std::string_view) { return true; }
template <class Row>
constexpr bool row_on(const Row& row) {
  if constexpr (requires { row.on; }) {
    return x86::has(row.on, DEFAULT_MACHINE);
  } else {
    return true;
  }
}
template <class Row>
constexpr std::string_view row_key(const Row& row) {
  return row.att;
}

// The row of Table for word (a plain word, or a row's AT&T name), or null.
// The lines' own lookups go through mnemonic_lookup.hpp; these scans serve the
// rare cases (string operands).
template <const auto& Table>
constexpr auto find_row(std::string_view word) {
  decltype(&Table[0]) found = nullptr;
  for (const auto& row : Table) {
    if (same_text(row_key(row), word)) return found = &row;
  }
  return found;
}

// Lower-case letters and digits, a letter first: a word that can be a
// mnemonic, unlike "#", "mul:b" or "MOVL".
inline constexpr bool is_mnemonic_spelling(std::string_view word) {
  if (word.empty() || word[0] < 'a' || word[0] > 'z') return false;
  for (char c : word) {
    if (!is_in_class(c, CHAR_MNEMONIC)) return false;
  }
  return true;
}

inline constexpr bool is_direct_branch(std::string_view word) {
  for (std::string_view prefix : DIRECT_BRANCH_PREFIXES) {
    if (starts_with(word, prefix)) return true;
  }
  return false;
}

}  // namespace quorvex
