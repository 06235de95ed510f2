/*
 * Checks how an AT&T mnemonic is split into its base name and the operand size that its last
 * letters give. Two tables list words with the expected base and size, one for I386 and one for
 * X86_64, and expect_splits runs each against its machine. A further test checks which letter
 * family the matching row belongs to. The last one works from the other side: it builds words out
 * of SIZE_LETTER_ROWS and expects each to lead back to its row, so new rows are covered without
 * new cases.
 */
#include "x86/size_letters.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace quorvex::x86 {
namespace {

// One word and its expected split. When size is 0, base repeats att in full.
struct split_case {
  std::string_view att;
  std::string_view base;
  // In bytes: 4 for "movl", 10 for "fldt", 64 for the "z" of "vfpclasspsz".
  int size;
};

// A size 0 row keeps the whole word: no letter is cut.
constexpr split_case SPLITS[] = {
    {"movl", "mov", 4},         {"movw", "mov", 2},           {"movb", "mov", 1},
    {"addl", "add", 4},         {"subb", "sub", 1},           {"sbbl", "sbb", 4},
    {"orw", "or", 2},           {"testb", "test", 1},         {"imull", "imul", 4},
    {"mull", "mul", 4},         {"shll", "shl", 4},           {"sall", "sal", 4},
    {"rcll", "rcl", 4},         {"shldl", "shld", 4},         {"btsl", "bts", 4},
    {"leal", "lea", 4},         {"pushl", "push", 4},         {"popw", "pop", 2},
    {"nopw", "nop", 2},         {"nopl", "nop", 4},           {"pushfl", "pushf", 4},
    {"popal", "popa", 4},       {"bswapl", "bswap", 4},       {"popcntl", "popcnt", 4},
    {"crc32b", "crc32", 1},     {"cmpxchgl", "cmpxchg", 4},   {"cmovel", "cmove", 4},
    {"cmovnbw", "cmovnb", 2},   {"cmovll", "cmovl", 4},       {"cmovgel", "cmovge", 4},
    {"flds", "fld", 4},         {"fldl", "fld", 8},           {"fldt", "fld", 10},
    {"fstps", "fstp", 4},       {"fstpt", "fstp", 10},        {"fsts", "fst", 4},
    {"fsubrl", "fsubr", 8},     {"fcomps", "fcomp", 4},       {"filds", "fild", 2},
    {"fildl", "fild", 4},       {"fildq", "fild", 8},         {"fildll", "fild", 8},
    {"fistpll", "fistp", 8},    {"fisttpq", "fisttp", 8},     {"fists", "fist", 2},
    {"fimull", "fimul", 4},     {"cvtsi2sdl", "cvtsi2sd", 4}, {"cvtsi2ssl", "cvtsi2ss", 4},
    {"vcvtsi2sdl", "vcvtsi2sd", 4}, {"cvttsd2sil", "cvttsd2si", 4}, {"vcvtpd2psx", "vcvtpd2ps", 16},
    {"vcvtpd2psy", "vcvtpd2ps", 32}, {"vfpclasspsz", "vfpclassps", 64}, {"stosl", "stos", 4},
    {"movsb", "movs", 1},       {"lodsw", "lods", 2},         {"scasb", "scas", 1},
    {"calll", "call", 4},       {"retl", "ret", 4},           {"jmpl", "jmp", 4},
    {"lretl", "lret", 4},       {"iretl", "iret", 4},
    // Words whose last letter is part of the name.
    {"pcmpgtb", "pcmpgtb", 0},  {"punpcklbw", "punpcklbw", 0}, {"vpshufb", "vpshufb", 0},
    {"paddb", "paddb", 0},      {"psubw", "psubw", 0},        {"setb", "setb", 0},
    {"sets", "sets", 0},        {"setl", "setl", 0},          {"cmovl", "cmovl", 0},
    {"jl", "jl", 0},            {"jmp", "jmp", 0},            {"sub", "sub", 0},
    {"sbb", "sbb", 0},          {"mul", "mul", 0},            {"imul", "imul", 0},
    {"shl", "shl", 0},          {"sal", "sal", 0},            {"rcl", "rcl", 0},
    {"lsl", "lsl", 0},          {"bts", "bts", 0},            {"fst", "fst", 0},
    {"fmul", "fmul", 0},        {"fimul", "fimul", 0},        {"fsubr", "fsubr", 0},
    {"fcomp", "fcomp", 0},      {"fistp", "fistp", 0},        {"fldl2e", "fldl2e", 0},
    {"fldl2t", "fldl2t", 0},    {"fstsw", "fstsw", 0},        {"fldcw", "fldcw", 0},
    {"movsd", "movsd", 0},      {"cmpsd", "cmpsd", 0},        {"movss", "movss", 0},
    {"addss", "addss", 0},      {"mulsd", "mulsd", 0},        {"movq", "movq", 0},
    {"movd", "movd", 0},        {"cmpxchg8b", "cmpxchg8b", 0}, {"cvtsi2sd", "cvtsi2sd", 0},
    {"vcvtpd2ps", "vcvtpd2ps", 0}, {"cltd", "cltd", 0},        {"movzbl", "movzbl", 0},
    {"", "", 0},                {"l", "l", 0},
    // x86-64's letters are not i386's.
    {"addq", "addq", 0},        {"pushq", "pushq", 0},        {"cmovneq", "cmovneq", 0},
};

// The same words on x86-64: q is a size, and some of i386's letters are none.
constexpr split_case X86_64_SPLITS[] = {
    {"movl", "mov", 4},         {"addq", "add", 8},           {"pushq", "push", 8},
    {"popw", "pop", 2},         {"pushl", "pushl", 0},        {"pushfq", "pushf", 8},
    {"pushfl", "pushfl", 0},    {"popal", "popal", 0},        {"callq", "call", 8},
    {"calll", "calll", 0},      {"retq", "ret", 8},           {"lretq", "lret", 8},
    {"movsq", "movs", 8},       {"insl", "ins", 4},           {"insq", "insq", 0},
    {"inl", "in", 4},           {"inq", "inq", 0},            {"cmovneq", "cmovne", 8},
    {"cvtsi2sdq", "cvtsi2sd", 8}, {"cvttsd2siq", "cvttsd2si", 8}, {"bswapq", "bswap", 8},
    {"fildq", "fild", 8},       {"fildll", "fild", 8},        {"fldt", "fld", 10},
    {"leaveq", "leave", 8},     {"leavel", "leavel", 0},
};

// The machine is a parameter because the same word can split differently: "pushl" gives "push" and
// 4 on I386 but stays whole on X86_64, where "pushq" gives "push" and 8.
void expect_splits(std::span<const split_case> cases, const machine& m) {
  for (const split_case& c : cases) {
    sized_mnemonic split = split_size_letter(c.att, m);
    EXPECT_EQ(split.base, c.base) << c.att << " on " << m.name;
    EXPECT_EQ(split.size, c.size) << c.att << " on " << m.name;
    // The row pointer and the size must agree: a row is set exactly when a letter was cut. Callers
    // can therefore test either one.
    EXPECT_EQ(split.row != nullptr, c.size != 0) << c.att << " on " << m.name;
  }
}

TEST(SizeLetters, EachWordSplitsAsTheTableSays) {
  expect_splits(SPLITS, I386);
  expect_splits(X86_64_SPLITS, X86_64);
}

// The same letter means different sizes in different families: "l" is 8 bytes in "fldl" but 4 in
// "fildl". The row is dereferenced without a check, so a word added here must be one that splits
// on I386; for any other word the row is null.
TEST(SizeLetters, TheRowNamesTheFamilyOfTheLetter) {
  EXPECT_EQ(split_size_letter("fldl", I386).row->family, letter_family::x87_real);
  EXPECT_EQ(split_size_letter("fildl", I386).row->family, letter_family::x87_integer);
  EXPECT_EQ(split_size_letter("stosl", I386).row->family, letter_family::string);
  EXPECT_EQ(split_size_letter("calll", I386).row->family, letter_family::branch);
  EXPECT_EQ(split_size_letter("cmovel", I386).row->family, letter_family::integer);
  EXPECT_EQ(split_size_letter("cvtsi2sdl", I386).row->family, letter_family::sse_integer);
}

// Every row's every letter comes back as that row on each machine, and a
// letter the row does not take there is not cut.
TEST(SizeLetters, EveryRowAndLetterRoundTrips) {
  // The letters a row takes depend on the machine, so the whole table is walked once for each.
  for (const machine* m : {&I386, &X86_64}) {
    for (const size_letter_row& row : SIZE_LETTER_ROWS) {
      // Tries single letters only. The two-letter ending of "fildll" is covered by the word tables
      // above.
      for (char letter : std::string_view("bwlqstxyz")) {
        std::string word(row.base);
        word += letter;
        sized_mnemonic split = split_size_letter(word, *m);
        // The size follows from the family and the letter, not from the base name, and is used
        // below only if the row takes the letter.
        int size = letter_size(row.family, std::string_view(&letter, 1));
        // letters_on gives the letters this row accepts on this machine, so the table itself
        // decides which outcome is expected.
        bool taken = letters_on(row, *m).find(letter) != std::string_view::npos;
        if (taken) {
          // Compares addresses: the split must point to this very row of the table, not to another
          // one with equal contents.
          EXPECT_EQ(split.row, &row) << word << " on " << m->name;
          EXPECT_EQ(split.base, row.base) << word << " on " << m->name;
          EXPECT_EQ(split.size, size) << word << " on " << m->name;
          // A size of 0 stands for no cut, so a letter that a row takes must have a real size in
          // its family.
          EXPECT_NE(size, 0) << word << " on " << m->name;
        } else if (split.row == &row) {
          // Reached when a letter was cut on behalf of this row although the row doesn't list it.
          // A word that stays whole, or that is split through a different row, is accepted.
          ADD_FAILURE() << word << " is cut though " << row.base << " does not take " << letter << " on " << m->name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvex::x86
