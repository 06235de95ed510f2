// What the modern modes alone know about AT&T mnemonics beyond their size
// letters (x86/size_letters.hpp) and the rows every mode reads
// (x86/mnemonic_rows.hpp): one table per fact, held against GNU as's bytes.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "x86/mnemonic_rows.hpp"

namespace quorvex::modern {

struct word_rename {
  std::string_view att;
  std::string_view nasm;
};

// Whole words that NASM spells otherwise (beside x86::SIGN_EXTENSIONS).
inline constexpr word_rename WORD_RENAMES[] = {
    {"xlat", "xlatb"}, {"fucompi", "fucomip"}, {"fcompi", "fcomip"},
};

// Bases whose word-size letter NASM writes as an o16 prefix: its "retw 4"
// drops the 66 byte.
struct prefixed_letter {
  std::string_view base;
  std::string_view letter;
  std::string_view nasm;
};

inline constexpr prefixed_letter PREFIXED_LETTERS[] = {{"ret", "w", "o16 ret"}, {"lret", "w", "o16 retf"}};

// Words whose bare AT&T form means an operand NASM needs written.
inline constexpr word_rename BARE_OPERANDS[] = {{"fnstsw", "ax"}, {"fstsw", "ax"}};

// Bases whose size letter NASM spells as part of the mnemonic: "pushfl" is
// "pushfd", "movsq" is "movsq", "lretl" is "retf" with no letter at all.
struct lettered_rename {
  std::string_view att;  // the base, without its letter
  std::string_view nasm;
  std::string_view byte_letter;
  std::string_view word_letter;
  std::string_view dword_letter;
  std::string_view qword_letter;
  bool string = false;  // a string instruction: its AT&T operands are implied in NASM
  x86::machines on = x86::on_both;
};

inline constexpr lettered_rename LETTERED_RENAMES[] = {
    {"movs", "movs", "b", "w", "d", "q", true}, {"stos", "stos", "b", "w", "d", "q", true},
    {"lods", "lods", "b", "w", "d", "q", true}, {"scas", "scas", "b", "w", "d", "q", true},
    {"cmps", "cmps", "b", "w", "d", "q", true}, {"ins", "ins", "b", "w", "d", "", true},
    {"outs", "outs", "b", "w", "d", "", true},  {"pushf", "pushf", "", "w", "d", "q"},
    {"popf", "popf", "", "w", "d", "q"},        {"pusha", "pusha", "", "w", "d", "", false, x86::on_i386},
    {"popa", "popa", "", "w", "d", "", false, x86::on_i386},        {"iret", "iret", "", "w", "d", "q"},
    {"lret", "retf", "", "", "", ""},           {"lcall", "call", "", "", "", ""},
    {"ljmp", "jmp", "", "", "", ""},
};

// System and x87 control words that take a size letter in gas and none in
// NASM. The letter names the operand size, which NASM reads from a register
// operand and which a memory operand's bytes do not show, but for the 16-bit
// form of a descriptor table or an x87 environment: 66 before the opcode,
// NASM's o16.
struct unspelled_letters {
  std::string_view base;
  std::string_view letters[x86::MACHINE_COLUMNS];  // gas's letters on i386 and on x86-64
  std::string_view short_letter = {};              // the letter of the 16-bit form, written as o16
};

inline constexpr unspelled_letters UNSPELLED_LETTERS[] = {
    {"lgdt", {"wl", "q"}, "w"},   {"lidt", {"wl", "q"}, "w"},    {"sgdt", {"wl", "q"}, "w"},
    {"sidt", {"wl", "q"}, "w"},   {"fsave", {"ls", "ls"}, "s"},  {"fnsave", {"ls", "ls"}, "s"},
    {"frstor", {"ls", "ls"}, "s"}, {"fldenv", {"ls", "ls"}, "s"}, {"fstenv", {"ls", "ls"}, "s"},
    {"fnstenv", {"ls", "ls"}, "s"},
    // NASM writes REX.W for "str rax", gas does not: x86-64's strq stays out.
    {"sldt", {"wl", "wlq"}},      {"str", {"wl", "wl"}},         {"smsw", {"wl", "wlq"}},
    {"lldt", {"w", "w"}},         {"ltr", {"w", "w"}},           {"lmsw", {"w", "w"}},
    {"verr", {"w", "w"}},         {"verw", {"w", "w"}},          {"fldcw", {"w", "w"}},
    {"fstcw", {"w", "w"}},        {"fnstcw", {"w", "w"}},        {"fstsw", {"w", "w"}},
    {"fnstsw", {"w", "w"}},       {"cmpxchg8b", {"q", "q"}},
};

// Zero- and sign-extending moves: NASM's word and the two sizes AT&T's letters
// name, on the machines that have them.
struct extending_move {
  std::string_view att;
  std::string_view nasm;
  int source_size;
  int destination_size;
  x86::machines on = x86::on_both;
};

inline constexpr extending_move EXTENDING_MOVES[] = {
    {"movzbw", "movzx", 1, 2}, {"movzbl", "movzx", 1, 4}, {"movzwl", "movzx", 2, 4},
    {"movsbw", "movsx", 1, 2}, {"movsbl", "movsx", 1, 4}, {"movswl", "movsx", 2, 4},
    {"movzbq", "movzx", 1, 8, x86::on_x86_64}, {"movzwq", "movzx", 2, 8, x86::on_x86_64},
    {"movsbq", "movsx", 1, 8, x86::on_x86_64}, {"movswq", "movsx", 2, 8, x86::on_x86_64},
    {"movslq", "movsxd", 4, 8, x86::on_x86_64},
    // gas's Intel words with the source's letter: the register names the destination.
    {"movzxb", "movzx", 1, 0}, {"movzxw", "movzx", 2, 0}, {"movsxb", "movsx", 1, 0}, {"movsxw", "movsx", 2, 0},
    {"movsxl", "movsxd", 4, 0, x86::on_x86_64},
    // ... and with the letter alone; "movsb %al, %ax" reads as "movsxb" (instruction_text.cpp).
    {"movzb", "movzx", 1, 0}, {"movzw", "movzx", 2, 0},
};

// The move of a 64-bit immediate or of a 64-bit address (movabs): NASM's mov
// with "qword" on the immediate or inside the address.
inline constexpr std::string_view WIDE_MOVES[] = {"movabs"};

// Words whose bare operand is a place to go, not memory.
inline constexpr std::string_view DIRECT_BRANCHES[] = {
    "jmp", "call", "loop", "loope", "loopz", "loopne", "loopnz", "jcxz", "jecxz", "xbegin",
};

// Symmetric words whose two registers NASM encodes the other way round unless
// they stay in AT&T's order: "xchgl %ecx, %edx" is 87 CA only as "xchg ecx, edx".
inline constexpr std::string_view SAME_ORDER_REGISTERS[] = {"xchg"};

// Words whose register operand does not tell the size of their memory operand.
inline constexpr std::string_view OWN_MEMORY_SIZE[] = {"crc32"};

// Words whose memory operand has a size of its own that NASM takes only bare.
inline constexpr std::string_view UNSIZED_MEMORY[] = {"lea", "lar", "lsl", "bound", "lds", "les", "lfs", "lgs", "lss"};

// NASM's words with a sign-extended 8-bit immediate form beside the full one
// (83, 6B, 6A): the ones whose immediate gas's width must be written for.
inline constexpr std::string_view IMMEDIATE_BYTE_FORMS[] = {"add", "or",  "adc",  "sbb", "and",
                                                             "sub", "xor", "cmp", "imul", "push"};

// Words whose implied accumulator gas also takes written as a second operand:
// "idiv %ebx, %eax" is "idiv %ebx" (another register there is gas's error).
inline constexpr std::string_view NAMED_ACCUMULATOR[] = {"div", "idiv"};

// gas's prefix words and NASM's spelling of each.
inline constexpr word_rename PREFIXES[] = {
    {"lock", "lock"},   {"rep", "rep"},     {"repe", "repe"},   {"repz", "repz"},
    {"repne", "repne"}, {"repnz", "repnz"}, {"data16", "o16"}, {"data32", "o32"},
    {"addr16", "a16"},  {"addr32", "a32"},  {"xacquire", "xacquire"}, {"xrelease", "xrelease"},
    // NASM 2.16 has no notrack; it is the DS segment prefix byte, 3E.
    {"notrack", "ds"},  {"bnd", "bnd"},     {"cs", "cs"},       {"ds", "ds"},
    {"es", "es"},       {"fs", "fs"},       {"gs", "gs"},       {"ss", "ss"},
    // NASM has no word for a REX prefix of its own (x86-64's "rex64" before a call).
    {"rex64", ""},
};

// The word a row stands for: the row itself, or its AT&T field.
constexpr std::string_view row_word(std::string_view row) { return row; }
template <class Row>
constexpr std::string_view row_word(const Row& row) {
  return row.att;
}

// The place of word's row in Table, or the size of Table. (An index, not a
// pointer: GCC's constant evaluation under the sanitizers cannot compare a
// pointer into a table with null.)
template <const auto& Table>
constexpr std::size_t find_word(std::string_view word) {
  std::size_t index = 0;
  for (const auto& row : Table) {
    if (x86::same_word(row_word(row), word)) return index;
    ++index;
  }
  return index;
}

template <const auto& Table>
constexpr bool has_row(std::size_t index) {
  return index < std::size(Table);
}

template <const auto& Table>
constexpr bool is_one_of(std::string_view word) {
  for (std::string_view row : Table) {
    if (x86::same_word(row, word)) return true;
  }
  return false;
}

}  // namespace quorvex::modern
