// What the translator knows about x86 mnemonics, as data: one table per fact.
// A mnemonic that needs the same treatment as others is a new row here.
#pragma once

#include <string_view>

namespace quorvex {

struct mnemonic_rename {
  std::string_view att;
  std::string_view intel;
};

// Whole-word renames applied to every instruction line, with or without operands.
inline constexpr mnemonic_rename FIRST_RENAMES[] = {
    {"cbtw", "cbw"},         {"cwtl", "cwde"},        {"cwtd", "cwd"},   {"cltd", "cdq"},
    {"movsl", "movsd"},      {"stosl", "stosd"},      {"lodsl", "lodsd"}, {"scasl", "scasd"},
    {"cmpsl", "cmpsd"},      {"insl", "insd"},        {"outsl", "outsd"},
    // Older spellings of the 64-bit integer FPU forms; the "q" form then loses its suffix.
    {"fildll", "fildq"},     {"fistpll", "fistpq"},   {"fisttpll", "fisttpq"},
};

// The 32-bit string instructions that a prefix line ("rep movsl") names as its operand.
inline constexpr mnemonic_rename STRING_INSTRUCTIONS[] = {
    {"movsl", "movsd"}, {"stosl", "stosd"}, {"lodsl", "lodsd"},
    {"scasl", "scasd"}, {"cmpsl", "cmpsd"}, {"insl", "insd"}, {"outsl", "outsd"},
};

inline constexpr std::string_view STRING_PREFIXES[] = {"rep", "repe", "repz", "repne", "repnz"};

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

// NASM reads a bare symbol as its address; for these words (compared after the
// suffix cut) it is a memory operand and goes in brackets.
inline constexpr std::string_view MEMORY_OPERAND_WORDS[] = {
    "add",  "adc",  "sub",   "sbb",     "and",  "or",   "xor",  "not",  "neg",  "test",
    "push", "pop",  "mul",   "imul",    "div",  "idiv", "shl",  "shr",  "sal",  "sar",
    "rol",  "ror",  "rcl",   "rcr",     "shld", "shrd", "xchg", "xadd", "cmpxchg",
    "bt",   "bts",  "btr",   "btc",     "bsf",  "bsr",  "bound", "lds", "les",  "lfs",
    "lgs",  "lss",  "lar",   "lsl",     "sldt", "str",  "lldt", "ltr",  "verr", "verw",
    "sgdt", "sidt", "lgdt",  "lidt",    "smsw", "lmsw", "invlpg",
};

// The same for every word with one of these beginnings (and every word beginning with "f").
inline constexpr std::string_view MEMORY_OPERAND_PREFIXES[] = {"mov", "inc", "dec", "cmp", "set", "cmov"};

// Condition codes of cmovCC and setCC: "cmovl" is a condition, "cmovel" cmove with a size.
inline constexpr std::string_view CONDITION_CODES[] = {
    "o", "no", "b",  "c",  "nae", "ae", "nb", "nc", "e",  "z",  "ne", "nz",  "be", "na", "a",
    "nbe", "s", "ns", "p", "pe",  "np", "po", "l",  "nge", "ge", "nl", "le", "ng", "g",  "nle",
};

// Shifts and rotates: with a single operand AT&T shifts by one.
inline constexpr std::string_view SHIFT_WORDS[] = {"sal", "sar", "shl", "shr", "rol", "ror", "rcl", "rcr"};

// AT&T names the register forms of these with a destination other than %st(0)
// by the reverse operation. The "p" forms always have such a destination.
struct reversed_fpu_pair {
  std::string_view att;
  std::string_view intel;
  bool always;
};

inline constexpr reversed_fpu_pair REVERSED_FPU_OPERATIONS[] = {
    {"fsub", "fsubr", false},   {"fsubr", "fsub", false},   {"fdiv", "fdivr", false},
    {"fdivr", "fdiv", false},   {"fsubp", "fsubrp", true},  {"fsubrp", "fsubp", true},
    {"fdivp", "fdivrp", true},  {"fdivrp", "fdivp", true},
};

// Instructions that AT&T writes in the Intel operand order.
inline constexpr std::string_view UNREVERSED_OPERAND_WORDS[] = {"enter", "bound"};

// Mnemonics whose last letter belongs to the name, not to a size: never cut,
// and no size letter ("sub" is no "su" of bytes, "verw" no "ver" of words).
inline constexpr std::string_view WHOLE_MNEMONICS[] = {
    "sub", "sbb", "mul",  "imul", "shl",  "sal",  "rol", "rcl",
    "lsl", "verw", "smsw", "lmsw", "fst", "fist", "fmul", "fimul",
};

// The size letter names the register; the memory operand has a size of its own
// that NASM takes only without a keyword.
inline constexpr std::string_view UNSIZED_MEMORY_WORDS[] = {"lar", "lsl", "bound"};

// Settled by the length first, then by one comparison of the characters.
inline constexpr bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::char_traits<char>::compare(a.data(), b.data(), a.size()) == 0;
}

inline constexpr bool starts_with(std::string_view word, std::string_view prefix) {
  return word.size() >= prefix.size() && same_text(word.substr(0, prefix.size()), prefix);
}

constexpr std::string_view row_key(std::string_view row) { return row; }
template <class Row>
constexpr std::string_view row_key(const Row& row) {
  return row.att;
}

// The row of Table for word (a plain word, or a row's AT&T name), or null.
// The lines' own lookups go through mnemonic_lookup.hpp; these scans serve the
// rare cases (string operands, cmov conditions).
template <const auto& Table>
constexpr auto find_row(std::string_view word) {
  decltype(&Table[0]) found = nullptr;
  for (const auto& row : Table) {
    if (same_text(row_key(row), word)) return found = &row;
  }
  return found;
}

template <const auto& Table>
constexpr bool is_listed(std::string_view word) {
  for (std::string_view row : Table) {
    if (same_text(row, word)) return true;
  }
  return false;
}

// cmovCC with a size letter: the last letter is "w" or "l" and what stands
// before it is "cmov" and a condition code.
inline constexpr bool is_sized_cmov(std::string_view word) {
  if (!starts_with(word, "cmov") || word.size() < 6) return false;
  char last = word.back();
  if (last != 'w' && last != 'l') return false;
  return is_listed<CONDITION_CODES>(word.substr(4, word.size() - 5));
}

static_assert(is_sized_cmov("cmovel") && is_sized_cmov("cmovnbw") && is_sized_cmov("cmovll"));
static_assert(!is_sized_cmov("cmovl") && !is_sized_cmov("cmovnb") && !is_sized_cmov("cmovnl"));

}  // namespace quorvex
