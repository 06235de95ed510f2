/*
 * Holds append_expression, which rewrites one gas expression as NASM text, against tables of input
 * and expected text. Plain cases go through translate, which makes a fresh context and buffer for
 * its call; tests that look at the names in ctx.used, or at what a buffer already holds, make
 * their own. The expression_place argument says where the text will stand, and the same input can
 * become bare text, a bracketed group or a refusal depending on it. A refusal is a thrown
 * statement_error.
 */
#include "modern/expression/expression.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "modern/formats/format_registry.hpp"
#include "support/recording_context.hpp"

namespace quorvex::modern {
namespace {

using testing::recording_context;

// A statement_error is not caught here but passes to the caller. The text is copied because `out`
// ends with the call.
std::string translate(std::string_view gas, expression_place place = expression_place::alone) {
  recording_context ctx;
  nasm_text out;
  append_expression(gas, ctx, out, place);
  return std::string(out.view());
}

struct expression_case {
  std::string_view gas;
  std::string_view nasm;
};

// Where gas and NASM group differently, brackets keep gas's value: gas reads 8|4&5 from left to
// right as (8|4)&5 = 12&5 = 4, while NASM, whose & binds tighter, would get 8|4 = 12. A comparison
// gets a minus because true is -1 in gas and 1 in NASM. Signed division and remainder are // and
// %% in NASM, where / and % are unsigned.
constexpr expression_case EXPRESSIONS[] = {
    // Numbers: NASM would read 017 as decimal.
    {"42", "42"}, {"0", "0"}, {"0x1f", "0x1f"}, {"0X1F", "0x1F"}, {"017", "0o17"}, {"00", "0o0"},
    {"0b101", "0b101"}, {"0B11", "0b11"}, {"'a", "97"}, {"'a'", "97"}, {"'\\n", "10"}, {"'\\\\", "92"},
    {"'\\101", "65"}, {"'\\0", "0"}, {"' ", "32"},
    // Names and the current place.
    {"foo", "foo"}, {".L5", "?L5"}, {".LC0+4", "?LC0+4"}, {"main.cold", "main.cold"}, {"byte", "$byte"},
    {".", "$"}, {".-.L3", "$-?L3"}, {"a$b", "a$b"}, {"byte+4", "$byte+4"}, {".+4", "$+4"}, {"a+017", "a+0o17"},
    {"a+4-b", "a+4-b"}, {"a-4+b", "a-4+b"}, {".Ltmp1-.Ltmp0", "?Ltmp1-?Ltmp0"}, {"a-.", "a-$"}, {"a+byte", "a+$byte"},
    {"a-b-c", "a-b-c"},
    {"_GLOBAL_OFFSET_TABLE_+4", "_GLOBAL_OFFSET_TABLE_+4+$$-$ wrt ..gotpc"},
    // gas's precedence made explicit where NASM's differs.
    {"1+2*3", "1+2*3"}, {"(1+2)*3", "(1+2)*3"}, {"1<<4|3", "1<<4|3"}, {"8|4&5", "(8|4)&5"},
    {"8&4|5", "8&4|5"}, {"1+2&3", "1+(2&3)"}, {"(1+2)&3", "1+2&3"}, {"2*3<<1", "2*3<<1"},
    {"2<<3*1", "(2<<3)*1"}, {"2-1-1", "2-1-1"}, {"2-(1-1)", "2-(1-1)"}, {"a-(b+c)", "a-(b+c)"},
    {"1|2^3", "(1|2)^3"}, {"1^2|3", "1^2|3"},
    // Operators NASM spells otherwise.
    {"10/3", "10//3"}, {"10%3", "10 %% 3"}, {"6!1", "6|~1"}, {"6!(1+1)", "6|~(1+1)"},
    {"3<2", "-(3<2)"}, {"3>=2", "-(3>=2)"}, {"1==1", "-(1==1)"}, {"1<>2", "-(1!=2)"},
    {"1&&2", "1&&2"}, {"0||1&&2", "0||1&&2"}, {"(0||1)&&2", "(0||1)&&2"},
    // Unary operators.
    {"-4", "-4"}, {"-(4)", "-4"}, {"- -4", "-(-4)"}, {"~0", "~0"}, {"!0", "!0"}, {"-(a+b)", "-(a+b)"},
    {"+4", "+4"}, {"-0", "-0"}, {"-017", "-0o17"}, {"-0x1f", "-0x1f"}, {"-0b1", "-0b1"}, {"0xaBc9", "0xaBc9"},
    // Blanks.
    {" a + 4 ", "a+4"}, {"( a )", "a"},
    // Relocations: the suffix becomes a wrt after the whole expression.
    {".L5@GOTOFF", "?L5 wrt ..gotoff"}, {"foo@GOTOFF+4", "foo+4 wrt ..gotoff"}, {"foo@gotoff", "foo wrt ..gotoff"},
    {"foo@GOT", "foo wrt ..got"}, {"x@INDNTPOFF", "x wrt ..tlsie"},
    {"x@indntpoff", "x wrt ..tlsie"},
    // gas counts the GOT from the start of the instruction, NASM from the field.
    {"_GLOBAL_OFFSET_TABLE_", "_GLOBAL_OFFSET_TABLE_+$$-$ wrt ..gotpc"},
    {"_GLOBAL_OFFSET_TABLE_+(.Ltmp0-.L0$pb)", "_GLOBAL_OFFSET_TABLE_+(?Ltmp0-?L0$pb)+$$-$ wrt ..gotpc"},
};

TEST(ModernExpression, EachExpressionTranslatesAsTheTableSays) {
  for (const expression_case& c : EXPRESSIONS) {
    // A wrong text marks the row and the loop goes on; an unexpected statement_error leaves the
    // loop, so later rows are not tried.
    EXPECT_EQ(translate(c.gas), c.nasm) << c.gas;
  }
}

// After "[ebx+" an operator looser than '+' must not take the base with it.
constexpr expression_case SUM_TERMS[] = {
    {"a", "a"}, {"a+4", "a+4"}, {"a-4", "a-4"}, {"-4", "-4"}, {"a*2", "a*2"},
    {"a|1", "(a|1)"}, {"a&1", "(a&1)"}, {"a<<1", "(a<<1)"}, {"a@GOTOFF+4", "a+4 wrt ..gotoff"},
};

TEST(ModernExpression, ASumTermIsGroupedWhereNasmWouldBindTheBase) {
  for (const expression_case& c : SUM_TERMS) {
    // Written bare after "[ebx+", a|1 would be read as (ebx+a)|1, hence "(a|1)"; a*2 and a-4 bind
    // at least as tightly as the '+' and stay bare.
    EXPECT_EQ(translate(c.gas, expression_place::sum_term), c.nasm) << c.gas;
  }
}

TEST(ModernExpression, PltIsWrittenOnlyAsABranchTarget) {
  EXPECT_EQ(translate("f@PLT", expression_place::branch_target), "f wrt ..plt");
  for (expression_place place : {expression_place::alone, expression_place::sum_term}) {
    recording_context ctx;
    nasm_text out;
    try {
      append_expression("f@PLT", ctx, out, place);
      // Reached only when the call above did not throw.
      ADD_FAILURE() << "f@PLT was translated outside a branch";
    } catch (const statement_error& error) {
      EXPECT_NE(error.reason.find("R_386_PLT32"), std::string::npos) << error.reason;
    }
  }
}

TEST(ModernExpression, NotesEachNameOnceForEachUseInOrder) {
  recording_context ctx;
  nasm_text out;
  append_expression("b+a-b+.+_GLOBAL_OFFSET_TABLE_", ctx, out);
  // b stands twice because it is used twice. The place '.' is no name and adds nothing, while the
  // GOT's name is noted like the others.
  EXPECT_EQ(ctx.used, (std::vector<std::string>{"b", "a", "b", "_GLOBAL_OFFSET_TABLE_"}));
}

TEST(ModernExpression, NotesTheNamesOfANameAndOffsetOrTwoNames) {
  recording_context ctx;
  nasm_text out;
  append_expression(".LC0+4", ctx, out, expression_place::sum_term);
  append_expression("x-12", ctx, out);
  append_expression("b-a", ctx, out);
  // Three calls append to one buffer without a separator, so their texts run together. The names
  // are noted in gas's spelling, .LC0, although the text says ?LC0.
  EXPECT_EQ(out.view(), "?LC0+4x-12b-a");
  EXPECT_EQ(ctx.used, (std::vector<std::string>{".LC0", "x", "b", "a"}));
}

TEST(ModernExpression, AppendsWithoutTouchingWhatIsThere) {
  recording_context ctx;
  nasm_text out;
  out += "dd ";
  append_expression(".L5@GOTOFF", ctx, out);
  EXPECT_EQ(out.view(), "dd ?L5 wrt ..gotoff");
}

// Among the refusals are malformed numbers (08 is octal with an 8), references to numeric labels
// (1f), a second relocation suffix, and input left over after a whole expression, as in "1)" and
// "a b".
TEST(ModernExpression, RefusesWhatNasmCannotSayTheSame) {
  for (std::string_view gas : {"x@NTPOFF", "x@TLSGD", "x@foo", "a@GOT+b@GOT", "1f", "2b", "08", "0x", "\"a\"",
                               "(1", "1)", "", "+", "1+", "a b", "'", "'\\q", "0f1.5",
                               "0x1g", "0xg", "0x_", "-08", "-1f", "-", "a+08", "a+1f", "$a-1"}) {
    recording_context ctx;
    nasm_text out;
    EXPECT_THROW(append_expression(gas, ctx, out), statement_error) << gas;
  }
}

TEST(ModernExpression, DeepNestingIsRefusedNotRecursedWithoutEnd) {
  recording_context ctx;
  nasm_text out;
  EXPECT_THROW(append_expression(std::string(100000, '(') + "1" + std::string(100000, ')'), ctx, out), statement_error);
  EXPECT_THROW(append_expression(std::string(100000, '-') + "1", ctx, out), statement_error);
  EXPECT_THROW(append_expression(std::string(100000, '~'), ctx, out), statement_error);
  // The refused calls used the same buffer, so it is emptied before the text is compared. Thirty
  // levels must still work, and the brackets around a lone number are dropped.
  out.clear();
  append_expression(std::string(30, '(') + "1" + std::string(30, ')'), ctx, out);
  EXPECT_EQ(out.view(), "1");
}

TEST(ModernExpression, AFormatWithoutPicRelocationsNamesItself) {
  // A changed copy, so ELF32 stays whole for the other tests. The new name must turn up in the
  // reason, which shows that it comes from the context's format.
  object_format format = ELF32;
  format.name = "win32";
  format.relocations = {};  // no relocation rows: no PIC
  recording_context ctx(format);
  nasm_text out;
  try {
    append_expression("f@GOT", ctx, out);
    ADD_FAILURE() << "f@GOT was translated";
  } catch (const statement_error& error) {
    EXPECT_NE(error.reason.find("win32"), std::string::npos) << error.reason;
  }
}

// gas reads the suffix the same way on every format; the format's rows say
// what NASM writes or why it cannot, with the suffix's own spelling.
TEST(ModernExpression, EachFormatsRelocationRowsDecideWhatASpecifierBecomes) {
  struct relocation_case {
    const object_format& format;
    std::string_view gas;
    expression_place place;
    std::string_view nasm;    // empty: refused
    std::string_view reason;  // for a refusal
  };
  // On win32 the '@' of _f@12 belongs to the name, while on ELF32 an unknown word after '@' is
  // refused as a suffix. The GOT's bare name gets +$$-$ on ELF32; with @GOTPC written out it does
  // not.
  const relocation_case cases[] = {
      {ELF32, "x@gotoff", expression_place::alone, "x wrt ..gotoff", ""},
      {ELF32, "x@GOT+4", expression_place::alone, "x+4 wrt ..got", ""},
      {ELF32, "f@plt", expression_place::branch_target, "f wrt ..plt", ""},
      {ELF32, "_GLOBAL_OFFSET_TABLE_", expression_place::alone, "_GLOBAL_OFFSET_TABLE_+$$-$ wrt ..gotpc", ""},
      {ELF32, "_GLOBAL_OFFSET_TABLE_@GOTPC", expression_place::alone, "_GLOBAL_OFFSET_TABLE_ wrt ..gotpc", ""},
      {ELF32, "f@PLT", expression_place::alone, "", "@PLT outside a call or jump target (NASM makes R_386_PLT32"},
      {ELF32, "x@tlsgd", expression_place::alone, "", "NASM has no R_386_TLS_GD relocation (@TLSGD) in \"x@tlsgd\""},
      // COFF's word: ELF's gas does not read it as a relocation.
      {ELF32, "x@SECREL32", expression_place::alone, "", "an unknown relocation suffix"},
      {WIN32, "_f@12", expression_place::alone, "_f@12", ""},
      {WIN32, "_GLOBAL_OFFSET_TABLE_+4", expression_place::alone, "_GLOBAL_OFFSET_TABLE_+4", ""},
      {WIN32, "_x@gotoff+4", expression_place::alone, "", "a relocation suffix that win32 does not have"},
      {WIN32, "_x@secrel32", expression_place::alone, "", "NASM's win32 output has no @SECREL32 relocation"},
  };
  for (const relocation_case& c : cases) {
    SCOPED_TRACE(std::string(c.format.name) + " " + std::string(c.gas));
    recording_context ctx(c.format);
    nasm_text out;
    try {
      append_expression(c.gas, ctx, out, c.place);
      EXPECT_EQ(out.view(), c.nasm);
    } catch (const statement_error& error) {
      // Fails for a row that expects text. The check after it cannot fail for such a row, since
      // its empty reason is found in any string.
      EXPECT_TRUE(c.nasm.empty()) << error.reason;
      EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    }
  }
}

}  // namespace
}  // namespace quorvex::modern
