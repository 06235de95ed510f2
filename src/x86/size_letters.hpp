// The mnemonics AT&T syntax writes with a size letter, and the size each letter
// names. How to use it: call split_size_letter on an AT&T mnemonic (lower case,
// no prefixes); a result with size 0 means no letter is cut and the word is the
// mnemonic as it stands ("pcmpgtb", "setb", "fucomip"), else `base` is the
// mnemonic without its letter and `size` the operand size in bytes ("movl" ->
// "mov", 4). `row` tells the family, for a caller that spells the size itself
// (x87 words, string instructions). One hash lookup, no allocation. A mode
// with its own compile-time mnemonic table can read SIZE_LETTER_ROWS,
// LONG_LONG_BASES, CMOV_ROW and letter_size instead, as the modern modes'
// mnemonic_facts.cpp does, so that both lookups stand on the same rows.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvex::x86 {

// What the letters of a family mean.
enum class letter_family : std::uint8_t {
  integer,      // b 1, w 2, l 4
  string,       // b 1, w 2, l 4: the string instructions (movs, stos, ...)
  branch,       // w 2, l 4: call, jmp, ret and their far forms, as clang writes them
  x87_real,     // s 4, l 8, t 10
  x87_integer,  // s 2, l 4, q 8, ll 8
  sse_integer,  // l 4: the integer source of an SSE conversion (cvtsi2sdl)
  vector,       // x 16, y 32, z 64: the memory width of a narrowing conversion
};

struct size_letter_row {
  std::string_view base;
  letter_family family;
  std::string_view letters;  // the letters this base takes ("ll" stands for itself)
};

// Every condition code of jCC, setCC and cmovCC.
inline constexpr std::string_view CONDITION_CODES[] = {
    "o", "no", "b",   "c", "nae", "ae", "nb", "nc", "e",  "z",  "ne", "nz", "be", "na", "a",
    "nbe", "s", "ns", "p", "pe",  "np", "po", "l",  "nge", "ge", "nl", "le", "ng", "g", "nle",
};

// The bases that take a letter. cmovCC (letters w, l) is made from CONDITION_CODES.
inline constexpr size_letter_row SIZE_LETTER_ROWS[] = {
    {"mov", letter_family::integer, "bwl"},     {"add", letter_family::integer, "bwl"},
    {"adc", letter_family::integer, "bwl"},     {"sub", letter_family::integer, "bwl"},
    {"sbb", letter_family::integer, "bwl"},     {"and", letter_family::integer, "bwl"},
    {"or", letter_family::integer, "bwl"},      {"xor", letter_family::integer, "bwl"},
    {"cmp", letter_family::integer, "bwl"},     {"test", letter_family::integer, "bwl"},
    {"not", letter_family::integer, "bwl"},     {"neg", letter_family::integer, "bwl"},
    {"inc", letter_family::integer, "bwl"},     {"dec", letter_family::integer, "bwl"},
    {"mul", letter_family::integer, "bwl"},     {"imul", letter_family::integer, "bwl"},
    {"div", letter_family::integer, "bwl"},     {"idiv", letter_family::integer, "bwl"},
    {"sal", letter_family::integer, "bwl"},     {"sar", letter_family::integer, "bwl"},
    {"shl", letter_family::integer, "bwl"},     {"shr", letter_family::integer, "bwl"},
    {"rol", letter_family::integer, "bwl"},     {"ror", letter_family::integer, "bwl"},
    {"rcl", letter_family::integer, "bwl"},     {"rcr", letter_family::integer, "bwl"},
    {"xchg", letter_family::integer, "bwl"},    {"xadd", letter_family::integer, "bwl"},
    {"cmpxchg", letter_family::integer, "bwl"}, {"in", letter_family::integer, "bwl"},
    {"out", letter_family::integer, "bwl"},     {"crc32", letter_family::integer, "bwl"},
    {"push", letter_family::integer, "wl"},     {"pop", letter_family::integer, "wl"},
    {"lea", letter_family::integer, "wl"},      {"bt", letter_family::integer, "wl"},
    {"bts", letter_family::integer, "wl"},      {"btr", letter_family::integer, "wl"},
    {"btc", letter_family::integer, "wl"},      {"bsf", letter_family::integer, "wl"},
    {"bsr", letter_family::integer, "wl"},      {"shld", letter_family::integer, "wl"},
    {"shrd", letter_family::integer, "wl"},     {"movbe", letter_family::integer, "wl"},
    {"popcnt", letter_family::integer, "wl"},   {"lzcnt", letter_family::integer, "wl"},
    {"tzcnt", letter_family::integer, "wl"},    {"nop", letter_family::integer, "wl"},
    {"enter", letter_family::integer, "wl"},    {"leave", letter_family::integer, "wl"},
    {"pushf", letter_family::integer, "wl"},    {"popf", letter_family::integer, "wl"},
    {"pusha", letter_family::integer, "wl"},    {"popa", letter_family::integer, "wl"},
    {"lar", letter_family::integer, "wl"},      {"lsl", letter_family::integer, "wl"},
    {"bswap", letter_family::integer, "l"},     {"andn", letter_family::integer, "l"},
    {"bextr", letter_family::integer, "l"},     {"blsi", letter_family::integer, "l"},
    {"blsr", letter_family::integer, "l"},      {"blsmsk", letter_family::integer, "l"},
    {"bzhi", letter_family::integer, "l"},      {"sarx", letter_family::integer, "l"},
    {"shlx", letter_family::integer, "l"},      {"shrx", letter_family::integer, "l"},
    {"rorx", letter_family::integer, "l"},      {"mulx", letter_family::integer, "l"},
    {"pdep", letter_family::integer, "l"},      {"pext", letter_family::integer, "l"},
    {"adcx", letter_family::integer, "l"},      {"adox", letter_family::integer, "l"},
    // The letter of these names the integer register, not the memory operand.
    {"cvtsd2si", letter_family::integer, "l"},  {"cvttsd2si", letter_family::integer, "l"},
    {"cvtss2si", letter_family::integer, "l"},  {"cvttss2si", letter_family::integer, "l"},
    {"vcvtsd2si", letter_family::integer, "l"}, {"vcvttsd2si", letter_family::integer, "l"},
    {"vcvtss2si", letter_family::integer, "l"}, {"vcvttss2si", letter_family::integer, "l"},
    {"movs", letter_family::string, "bwl"},     {"stos", letter_family::string, "bwl"},
    {"lods", letter_family::string, "bwl"},     {"scas", letter_family::string, "bwl"},
    {"cmps", letter_family::string, "bwl"},     {"ins", letter_family::string, "bwl"},
    {"outs", letter_family::string, "bwl"},     {"call", letter_family::branch, "wl"},
    {"jmp", letter_family::branch, "wl"},       {"ret", letter_family::branch, "wl"},
    {"lcall", letter_family::branch, "wl"},     {"ljmp", letter_family::branch, "wl"},
    {"lret", letter_family::branch, "wl"},      {"iret", letter_family::branch, "wl"},
    {"fld", letter_family::x87_real, "slt"},    {"fstp", letter_family::x87_real, "slt"},
    {"fst", letter_family::x87_real, "sl"},     {"fadd", letter_family::x87_real, "sl"},
    {"fsub", letter_family::x87_real, "sl"},    {"fsubr", letter_family::x87_real, "sl"},
    {"fmul", letter_family::x87_real, "sl"},    {"fdiv", letter_family::x87_real, "sl"},
    {"fdivr", letter_family::x87_real, "sl"},   {"fcom", letter_family::x87_real, "sl"},
    {"fcomp", letter_family::x87_real, "sl"},   {"fild", letter_family::x87_integer, "slq"},
    {"fistp", letter_family::x87_integer, "slq"}, {"fisttp", letter_family::x87_integer, "slq"},
    {"fist", letter_family::x87_integer, "sl"}, {"fiadd", letter_family::x87_integer, "sl"},
    {"fisub", letter_family::x87_integer, "sl"}, {"fisubr", letter_family::x87_integer, "sl"},
    {"fimul", letter_family::x87_integer, "sl"}, {"fidiv", letter_family::x87_integer, "sl"},
    {"fidivr", letter_family::x87_integer, "sl"}, {"ficom", letter_family::x87_integer, "sl"},
    {"ficomp", letter_family::x87_integer, "sl"}, {"cvtsi2sd", letter_family::sse_integer, "l"},
    {"cvtsi2ss", letter_family::sse_integer, "l"}, {"vcvtsi2sd", letter_family::sse_integer, "l"},
    {"vcvtsi2ss", letter_family::sse_integer, "l"}, {"vcvtusi2sd", letter_family::sse_integer, "l"},
    {"vcvtusi2ss", letter_family::sse_integer, "l"}, {"vcvtpd2dq", letter_family::vector, "xy"},
    {"vcvtpd2ps", letter_family::vector, "xy"}, {"vcvttpd2dq", letter_family::vector, "xy"},
    {"vcvtpd2udq", letter_family::vector, "xy"}, {"vcvttpd2udq", letter_family::vector, "xy"},
    {"vcvtqq2ps", letter_family::vector, "xy"}, {"vcvtuqq2ps", letter_family::vector, "xy"},
    {"vfpclasspd", letter_family::vector, "xyz"}, {"vfpclassps", letter_family::vector, "xyz"},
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
      return letter[0] == 'b' ? 1 : letter[0] == 'w' ? 2 : letter[0] == 'l' ? 4 : 0;
    case letter_family::branch:
      return letter[0] == 'w' ? 2 : letter[0] == 'l' ? 4 : 0;
    case letter_family::x87_real:
      return letter[0] == 's' ? 4 : letter[0] == 'l' ? 8 : letter[0] == 't' ? 10 : 0;
    case letter_family::x87_integer:
      return letter[0] == 's' ? 2 : letter[0] == 'l' ? 4 : letter[0] == 'q' ? 8 : 0;
    case letter_family::sse_integer:
      return letter[0] == 'l' ? 4 : 0;
    case letter_family::vector:
      return letter[0] == 'x' ? 16 : letter[0] == 'y' ? 32 : letter[0] == 'z' ? 64 : 0;
  }
  return 0;
}

// The family of cmovCC with a letter.
inline constexpr size_letter_row CMOV_ROW = {"cmov", letter_family::integer, "wl"};

struct sized_mnemonic {
  std::string_view base;  // the mnemonic without its letter, or the whole word
  int size;               // in bytes; 0 when no letter is cut
  const size_letter_row* row = nullptr;  // the base's row when a letter is cut
};

// movl -> {mov, 4}; fldt -> {fld, 10}; fildll -> {fild, 8}; cvtsi2sdl ->
// {cvtsi2sd, 4}; cmovnel -> {cmovne, 4}; pcmpgtb, setb, movsd -> whole, 0.
sized_mnemonic split_size_letter(std::string_view att_mnemonic);

}  // namespace quorvex::x86
