// The mnemonics AT&T syntax writes with a size letter, and the size each letter
// names. How to use it: call split_size_letter on an AT&T mnemonic (lower case,
// no prefixes) with the machine; a result with size 0 means no letter is cut
// and the word is the mnemonic as it stands ("pcmpgtb", "setb", "fucomip"),
// else `base` is the mnemonic without its letter and `size` the operand size
// in bytes ("movl" -> "mov", 4). `row` tells the family, for a caller that
// spells the size itself (x87 words, string instructions). A mode with its
// own compile-time mnemonic table reads SIZE_LETTER_ROWS, LONG_LONG_BASES,
// CMOV_ROW and letter_size instead, as the modern modes' mnemonic_facts.cpp
// and the default mode's mnemonic_lookup.hpp do, so that every lookup stands
// on the same rows. Each row has the letters of each machine: a letter gas
// takes on one machine only ("addq") is in that machine's column alone.
#pragma once

#include <cstdint>
#include <string_view>

#include "x86/machine.hpp"

namespace quorvex::x86 {

// What the letters of a family mean.
enum class letter_family : std::uint8_t {
  integer,      // b 1, w 2, l 4, q 8
  string,       // b 1, w 2, l 4, q 8: the string instructions (movs, stos, ...)
  branch,       // w 2, l 4, q 8: call, jmp, ret and their far forms, as clang writes them
  x87_real,     // s 4, l 8, t 10
  x87_integer,  // s 2, l 4, q 8, ll 8
  sse_integer,  // l 4, q 8: the integer source of an SSE conversion (cvtsi2sdl)
  vector,       // x 16, y 32, z 64: the memory width of a narrowing conversion
};

struct size_letter_row {
  std::string_view base;
  letter_family family;
  // The letters this base takes in the column of each machine (machine::column);
  // "ll" stands for itself.
  std::string_view letters[MACHINE_COLUMNS];
};

// The letters of row on machine m.
constexpr std::string_view letters_on(const size_letter_row& row, const machine& m) { return row.letters[m.column]; }

// Every condition code of jCC, setCC and cmovCC.
inline constexpr std::string_view CONDITION_CODES[] = {
    "o", "no", "b",   "c", "nae", "ae", "nb", "nc", "e",  "z",  "ne", "nz", "be", "na", "a",
    "nbe", "s", "ns", "p", "pe",  "np", "po", "l",  "nge", "ge", "nl", "le", "ng", "g", "nle",
};

// The bases that take a letter, with the letters of i386 and of x86-64. cmovCC
// (CMOV_ROW) is made from CONDITION_CODES.
inline constexpr size_letter_row SIZE_LETTER_ROWS[] = {
    {"mov", letter_family::integer, {"bwl", "bwlq"}}, {"add", letter_family::integer, {"bwl", "bwlq"}},
    {"adc", letter_family::integer, {"bwl", "bwlq"}}, {"sub", letter_family::integer, {"bwl", "bwlq"}},
    {"sbb", letter_family::integer, {"bwl", "bwlq"}}, {"and", letter_family::integer, {"bwl", "bwlq"}},
    {"or", letter_family::integer, {"bwl", "bwlq"}}, {"xor", letter_family::integer, {"bwl", "bwlq"}},
    {"cmp", letter_family::integer, {"bwl", "bwlq"}}, {"test", letter_family::integer, {"bwl", "bwlq"}},
    {"not", letter_family::integer, {"bwl", "bwlq"}}, {"neg", letter_family::integer, {"bwl", "bwlq"}},
    {"inc", letter_family::integer, {"bwl", "bwlq"}}, {"dec", letter_family::integer, {"bwl", "bwlq"}},
    {"mul", letter_family::integer, {"bwl", "bwlq"}}, {"imul", letter_family::integer, {"bwl", "bwlq"}},
    {"div", letter_family::integer, {"bwl", "bwlq"}}, {"idiv", letter_family::integer, {"bwl", "bwlq"}},
    {"sal", letter_family::integer, {"bwl", "bwlq"}}, {"sar", letter_family::integer, {"bwl", "bwlq"}},
    {"shl", letter_family::integer, {"bwl", "bwlq"}}, {"shr", letter_family::integer, {"bwl", "bwlq"}},
    {"rol", letter_family::integer, {"bwl", "bwlq"}}, {"ror", letter_family::integer, {"bwl", "bwlq"}},
    {"rcl", letter_family::integer, {"bwl", "bwlq"}}, {"rcr", letter_family::integer, {"bwl", "bwlq"}},
    {"xchg", letter_family::integer, {"bwl", "bwlq"}}, {"xadd", letter_family::integer, {"bwl", "bwlq"}},
    {"cmpxchg", letter_family::integer, {"bwl", "bwlq"}}, {"in", letter_family::integer, {"bwl", "bwl"}},
    {"out", letter_family::integer, {"bwl", "bwl"}}, {"crc32", letter_family::integer, {"bwl", "bwlq"}},
    {"push", letter_family::integer, {"wl", "wq"}}, {"pop", letter_family::integer, {"wl", "wq"}},
    {"movabs", letter_family::integer, {"", "bwlq"}}, {"lea", letter_family::integer, {"wl", "wlq"}}, {"bt", letter_family::integer, {"wl", "wlq"}},
    {"bts", letter_family::integer, {"wl", "wlq"}}, {"btr", letter_family::integer, {"wl", "wlq"}},
    {"btc", letter_family::integer, {"wl", "wlq"}}, {"bsf", letter_family::integer, {"wl", "wlq"}},
    {"bsr", letter_family::integer, {"wl", "wlq"}}, {"shld", letter_family::integer, {"wl", "wlq"}},
    {"shrd", letter_family::integer, {"wl", "wlq"}}, {"movbe", letter_family::integer, {"wl", "wlq"}},
    {"popcnt", letter_family::integer, {"wl", "wlq"}}, {"lzcnt", letter_family::integer, {"wl", "wlq"}},
    {"tzcnt", letter_family::integer, {"wl", "wlq"}}, {"nop", letter_family::integer, {"wl", "wlq"}},
    {"enter", letter_family::integer, {"wl", "wq"}}, {"leave", letter_family::integer, {"wl", "wq"}},
    {"pushf", letter_family::integer, {"wl", "wq"}}, {"popf", letter_family::integer, {"wl", "wq"}},
    {"pusha", letter_family::integer, {"wl", ""}}, {"popa", letter_family::integer, {"wl", ""}},
    {"lar", letter_family::integer, {"wl", "wlq"}}, {"lsl", letter_family::integer, {"wl", "wlq"}},
    {"bswap", letter_family::integer, {"l", "lq"}}, {"andn", letter_family::integer, {"l", "lq"}},
    {"bextr", letter_family::integer, {"l", "lq"}}, {"blsi", letter_family::integer, {"l", "lq"}},
    {"blsr", letter_family::integer, {"l", "lq"}}, {"blsmsk", letter_family::integer, {"l", "lq"}},
    {"bzhi", letter_family::integer, {"l", "lq"}}, {"sarx", letter_family::integer, {"l", "lq"}},
    {"shlx", letter_family::integer, {"l", "lq"}}, {"shrx", letter_family::integer, {"l", "lq"}},
    {"rorx", letter_family::integer, {"l", "lq"}}, {"mulx", letter_family::integer, {"l", "lq"}},
    {"pdep", letter_family::integer, {"l", "lq"}}, {"pext", letter_family::integer, {"l", "lq"}},
    {"adcx", letter_family::integer, {"l", "lq"}}, {"adox", letter_family::integer, {"l", "lq"}},
    // The letter of these names the integer register, not the memory operand.
    {"cvtsd2si", letter_family::integer, {"l", "lq"}}, {"cvttsd2si", letter_family::integer, {"l", "lq"}},
    {"cvtss2si", letter_family::integer, {"l", "lq"}}, {"cvttss2si", letter_family::integer, {"l", "lq"}},
    {"vcvtsd2si", letter_family::integer, {"l", "lq"}}, {"vcvttsd2si", letter_family::integer, {"l", "lq"}},
    {"vcvtss2si", letter_family::integer, {"l", "lq"}}, {"vcvttss2si", letter_family::integer, {"l", "lq"}},
    {"movs", letter_family::string, {"bwl", "bwlq"}}, {"stos", letter_family::string, {"bwl", "bwlq"}},
    {"lods", letter_family::string, {"bwl", "bwlq"}}, {"scas", letter_family::string, {"bwl", "bwlq"}},
    {"cmps", letter_family::string, {"bwl", "bwlq"}}, {"ins", letter_family::string, {"bwl", "bwl"}},
    {"outs", letter_family::string, {"bwl", "bwl"}}, {"call", letter_family::branch, {"wl", "wq"}},
    {"jmp", letter_family::branch, {"wl", "wq"}}, {"ret", letter_family::branch, {"wl", "wq"}},
    {"lcall", letter_family::branch, {"wl", "wlq"}}, {"ljmp", letter_family::branch, {"wl", "wlq"}},
    {"lret", letter_family::branch, {"wl", "wlq"}}, {"iret", letter_family::branch, {"wl", "wlq"}},
    {"fld", letter_family::x87_real, {"slt", "slt"}}, {"fstp", letter_family::x87_real, {"slt", "slt"}},
    {"fst", letter_family::x87_real, {"sl", "sl"}}, {"fadd", letter_family::x87_real, {"sl", "sl"}},
    {"fsub", letter_family::x87_real, {"sl", "sl"}}, {"fsubr", letter_family::x87_real, {"sl", "sl"}},
    {"fmul", letter_family::x87_real, {"sl", "sl"}}, {"fdiv", letter_family::x87_real, {"sl", "sl"}},
    {"fdivr", letter_family::x87_real, {"sl", "sl"}}, {"fcom", letter_family::x87_real, {"sl", "sl"}},
    {"fcomp", letter_family::x87_real, {"sl", "sl"}}, {"fild", letter_family::x87_integer, {"slq", "slq"}},
    {"fistp", letter_family::x87_integer, {"slq", "slq"}}, {"fisttp", letter_family::x87_integer, {"slq", "slq"}},
    {"fist", letter_family::x87_integer, {"sl", "sl"}}, {"fiadd", letter_family::x87_integer, {"sl", "sl"}},
    {"fisub", letter_family::x87_integer, {"sl", "sl"}}, {"fisubr", letter_family::x87_integer, {"sl", "sl"}},
    {"fimul", letter_family::x87_integer, {"sl", "sl"}}, {"fidiv", letter_family::x87_integer, {"sl", "sl"}},
    {"fidivr", letter_family::x87_integer, {"sl", "sl"}}, {"ficom", letter_family::x87_integer, {"sl", "sl"}},
    {"ficomp", letter_family::x87_integer, {"sl", "sl"}}, {"cvtsi2sd", letter_family::sse_integer, {"l", "lq"}},
    {"cvtsi2ss", letter_family::sse_integer, {"l", "lq"}}, {"vcvtsi2sd", letter_family::sse_integer, {"l", "lq"}},
    {"vcvtsi2ss", letter_family::sse_integer, {"l", "lq"}}, {"vcvtusi2sd", letter_family::sse_integer, {"l", "lq"}},
    {"vcvtusi2ss", letter_family::sse_integer, {"l", "lq"}}, {"vcvtpd2dq", letter_family::vector, {"xy", "xy"}},
    {"vcvtpd2ps", letter_family::vector, {"xy", "xy"}}, {"vcvttpd2dq", letter_family::vector, {"xy", "xy"}},
    {"vcvtpd2udq", letter_family::vector, {"xy", "xy"}}, {"vcvttpd2udq", letter_family::vector, {"xy", "xy"}},
    {"vcvtqq2ps", letter_family::vector, {"xy", "xy"}}, {"vcvtuqq2ps", letter_family::vector, {"xy", "xy"}},
    {"vfpclasspd", letter_family::vector, {"xyz", "xyz"}}, {"vfpclassps", letter_family::vector, {"xyz", "xyz"}},
};

// The x87 integer words that also take "ll" for 8 bytes (fildll).
inline constexpr std::string_view LONG_LONG_BASES[] = {"fild", "fistp", "fisttp"};

// The size in bytes one letter names in a family, 0 for a letter it does not take.
constexpr int letter_size(letter_family family, std::string_view letter) {
  if (letter == "ll") return family == letter_family::x87_integer ? 8 : 0;
  if (letter.size() != 1) return 0;
  switch (family) {
    case letter_family::integer:
    case letter_family::string:
      return letter[0] == 'b' ? 1 : letter[0] == 'w' ? 2 : letter[0] == 'l' ? 4 : letter[0] == 'q' ? 8 : 0;
    case letter_family::branch:
      return letter[0] == 'w' ? 2 : letter[0] == 'l' ? 4 : letter[0] == 'q' ? 8 : 0;
    case letter_family::x87_real:
      return letter[0] == 's' ? 4 : letter[0] == 'l' ? 8 : letter[0] == 't' ? 10 : 0;
    case letter_family::x87_integer:
      return letter[0] == 's' ? 2 : letter[0] == 'l' ? 4 : letter[0] == 'q' ? 8 : 0;
    case letter_family::sse_integer:
      return letter[0] == 'l' ? 4 : letter[0] == 'q' ? 8 : 0;
    case letter_family::vector:
      return letter[0] == 'x' ? 16 : letter[0] == 'y' ? 32 : letter[0] == 'z' ? 64 : 0;
  }
  return 0;
}

// The family of cmovCC with a letter.
inline constexpr size_letter_row CMOV_ROW = {"cmov", letter_family::integer, {"wl", "wlq"}};

struct sized_mnemonic {
  std::string_view base;  // the mnemonic without its letter, or the whole word
  int size;               // in bytes; 0 when no letter is cut
  const size_letter_row* row = nullptr;  // the base's row when a letter is cut
};

// On i386: movl -> {mov, 4}; fldt -> {fld, 10}; fildll -> {fild, 8};
// cvtsi2sdl -> {cvtsi2sd, 4}; cmovnel -> {cmovne, 4}; pcmpgtb, setb, movsd,
// addq -> whole, 0. A scan of the rows: the modes' hot lookups have tables of
// their own built from them.
sized_mnemonic split_size_letter(std::string_view att_mnemonic, const machine& m);

}  // namespace quorvex::x86
