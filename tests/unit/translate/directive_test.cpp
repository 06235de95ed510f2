// Directive lines: data, storage, symbols, alignment, sections and comment lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex/token.hpp"
#include "support/capture.hpp"

namespace quorvex {
namespace {

using testing::convert_one_line;
using testing::convert_text;

// In TASM mode convert_text puts this opening and closing around the converted lines, while
// convert_one_line gives the line's own output without them.
const std::string TASM_OPENING = ".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\n";
const std::string TASM_CLOSING = "Code32 ends\nend\n";

struct directive_case {
  std::string input;                // one line, with its line end
  std::string nasm;                 // what the line gives in NASM mode
  const char* tasm;                 // in TASM mode; nullptr when the same as NASM
  std::vector<std::string> traces;  // traces that must appear, in this order
};

::testing::AssertionResult has_traces_in_order(const std::string& messages, const std::vector<std::string>& traces) {
  // The search resumes after the previous match, so a trace listed twice has to occur twice. Text
  // between matches is ignored: this proves presence and order, not that nothing else was traced.
  std::size_t from = 0;
  for (const std::string& trace : traces) {
    std::size_t at = messages.find(trace, from);
    if (at == std::string::npos) {
      return ::testing::AssertionFailure() << "trace \"" << trace << "\" missing from \"" << messages << "\"";
    }
    from = at + trace.size();
  }
  return ::testing::AssertionSuccess();
}

// Checks one line in both dialects, with its traces, and that it leaves the
// rest of the input alone and the pass going (the result -1): the whole-file
// conversion adds only the closing " \n".
void expect_lines(const directive_case cases[], std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const directive_case& c = cases[i];
    SCOPED_TRACE(c.input);
    for (int tasm = 0; tasm <= 1; ++tasm) {
      SCOPED_TRACE(tasm ? "TASM" : "NASM");
      const std::string expected = tasm && c.tasm != nullptr ? c.tasm : c.nasm;
      auto line = convert_one_line(c.input, tasm, 2);
      EXPECT_EQ(line.output, expected);
      EXPECT_TRUE(has_traces_in_order(line.messages, c.traces));
      EXPECT_EQ(line.fatal_status, 0);

      auto file = convert_text(c.input, tasm, 0);
      EXPECT_EQ(file.output, (tasm ? TASM_OPENING : "") + expected + " \n" + (tasm ? TASM_CLOSING : ""));
      // Nothing, or the pass's warning about this one line (KeptDirectives below).
      std::string word = c.input.substr(0, c.input.find_first_of(" \t\n"));
      // A backward search from position 0 can match only at the start, so the head of the warning
      // is checked and its tail left open. The word is cut at the first blank; the indented .file
      // line gives an empty word, which does no harm because that line causes no warning.
      EXPECT_TRUE(file.messages.empty() ||
                  file.messages.rfind("WARNING: 1 line that defines data or symbols was kept as comment (" + word + " 1)", 0) == 0)
          << file.messages;
    }
  }
}

// Takes the count from the array's type. The inner call has two arguments and so reaches the
// function above, not this template again.
template <std::size_t N>
void expect_lines(const directive_case (&cases)[N]) {
  expect_lines(cases, N);
}

// Unlike the traces of directive_case, messages is compared whole, so an extra or repeated trace
// fails too. The exception is the end-of-input test of .ascii, which looks for it inside the
// messages of a whole pass.
struct exact_trace_case {
  std::string input;
  std::string output;
  std::string messages;  // everything that reaches the message stream at level 2
};

const std::string ASCII_TRACE = ".ascii {preproc}{.ascii, copy the rest as db}\n";
const std::string PUZZLED = "I don't get it!";

// An escape with a byte value closes the open string, writes the number and opens a new string,
// which is why empty "" pieces stand around adjacent escapes. Digits gather without a limit of
// three, each step taking value * 8 + digit: \1234 gives 668. The expected values count the digits
// 8 and 9 as 10 and 11, so \18 is 8 + 10 = 18. A value of 10 becomes the pair 0Dh, 0Ah however it
// is spelled: \n, \12 or \8.
TEST(AsciiDirective, CopiesTheLineAndTurnsEscapesIntoBytes) {
  const exact_trace_case cases[] = {
      {".ascii \"ab\"\n", "db \"ab\"\n", ASCII_TRACE},
      {".ascii  \"ab\"\n", "db  \"ab\"\n", ASCII_TRACE},
      {".ascii\t\"ab\"\n", "db \"ab\"\n", ASCII_TRACE},
      {".ascii \"Hello, world!\\12\\0\"\n", "db \"Hello, world!\", 0Dh, 0Ah, \"\", 0, \"\"\n", ASCII_TRACE},
      {".ascii \"ab\\n\\0\"\n", "db \"ab\", 0Dh, 0Ah, \"\", 0, \"\"\n", ASCII_TRACE},
      {".ascii \"x\\101y\"\n", "db \"x\", 65, \"y\"\n", ASCII_TRACE},
      {".ascii \"\\15\\12\"\n", "db \"\", 13, \"\", 0Dh, 0Ah, \"\"\n", ASCII_TRACE},
      {".ascii \"\\0\\0\"\n", "db \"\", 0, \"\", 0, \"\"\n", ASCII_TRACE},
      {".ascii \"\\377\"\n", "db \"\", 255, \"\"\n", ASCII_TRACE},
      {".ascii \"\\400\"\n", "db \"\", 256, \"\"\n", ASCII_TRACE},
      {".ascii \"\\1234\"\n", "db \"\", 668, \"\"\n", ASCII_TRACE},
      {".ascii \"\\8\"\n", "db \"\", 0Dh, 0Ah, \"\"\n", ASCII_TRACE},
      {".ascii \"\\9\"\n", "db \"\", 11, \"\"\n", ASCII_TRACE},
      {".ascii \"\\18\"\n", "db \"\", 18, \"\"\n", ASCII_TRACE},
      {".ascii \"a\\\\b\"\n", "db \"a\\b\"\n", ASCII_TRACE},
      {".ascii \"a\\\\nb\"\n", "db \"a\\nb\"\n", ASCII_TRACE},
      {".ascii \"ab\", \"cd\"\n", "db \"ab\", \"cd\"\n", ASCII_TRACE},
      // The escapes the source assembler turns into bytes become bytes, untraced.
      {".ascii \"a\\\"b\"\n", "db \"a\", 34, \"b\"\n", ASCII_TRACE},
      {".ascii \"a\\tb\"\n", "db \"a\", 9, \"b\"\n", ASCII_TRACE},
      {".ascii \"\\b\\f\\r\\v\"\n", "db \"\", 8, \"\", 12, \"\", 13, \"\", 11, \"\"\n", ASCII_TRACE},
      {".ascii \"say \\\"hi\\\"\\n\"\n", "db \"say \", 34, \"hi\", 34, \"\", 0Dh, 0Ah, \"\"\n", ASCII_TRACE},
      // Every other escape keeps its backslash.
      {".ascii \"a\\qb\"\n", "db \"a\\qb\"\n", ASCII_TRACE + PUZZLED},
      {".ascii \"\\x41\\a\"\n", "db \"\\x41\\a\"\n", ASCII_TRACE + PUZZLED + PUZZLED},
      {".ascii \"a\\N\"\n", "db \"a\\N\"\n", ASCII_TRACE + PUZZLED},
      // The character that ends the digits may start the next escape.
      {".ascii \"\\1\\t\\\\\"\n", "db \"\", 1, \"\", 9, \"\\\"\n", ASCII_TRACE},
      // A line end ends the copy whatever the quotes say.
      {".ascii \"ab\n", "db \"ab\n", ASCII_TRACE},
      {".ascii \"a\\0\n", "db \"a\", 0, \"\n", ASCII_TRACE},
      {".ascii \"ab\\\n", "db \"ab\\\n", ASCII_TRACE + PUZZLED},
      {".ascii \"a\xff" "b\"\n", "db \"a\xff" "b\"\n", ASCII_TRACE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    for (int tasm = 0; tasm <= 1; ++tasm) {
      auto line = convert_one_line(c.input, tasm, 2);
      EXPECT_EQ(line.output, c.output);
      EXPECT_EQ(line.messages, c.messages);
      auto file = convert_text(c.input, tasm, 0);
      EXPECT_EQ(file.output, (tasm ? TASM_OPENING : "") + c.output + " \n" + (tasm ? TASM_CLOSING : ""));
    }
  }
}

// \20000000000 is 2 * 8^10 = 2^31 and comes out as -2147483648; \40000000001 is 2^32 + 1 and comes
// out as 1. Long runs settle on a fixed value: sevens stay at -1, since -1 * 8 + 7 = -1, and nines
// reach 613566755, which times 8 plus 11 is itself again modulo 2^32.
TEST(AsciiDirective, ByteValuesWrapAt32BitsAndAreWrittenSigned) {
  const exact_trace_case cases[] = {
      {".ascii \"\\17777777777\"\n", "db \"\", 2147483647, \"\"\n", ASCII_TRACE},
      {".ascii \"\\20000000000\"\n", "db \"\", -2147483648, \"\"\n", ASCII_TRACE},
      {".ascii \"\\77777777777\"\n", "db \"\", -1, \"\"\n", ASCII_TRACE},
      {".ascii \"\\40000000001\"\n", "db \"\", 1, \"\"\n", ASCII_TRACE},
      {".ascii \"\\" + std::string(5000, '7') + "\"\n", "db \"\", -1, \"\"\n", ASCII_TRACE},
      {".ascii \"\\" + std::string(5000, '9') + "\"\n", "db \"\", 613566755, \"\"\n", ASCII_TRACE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 40));
    auto line = convert_one_line(c.input, 0, 2);
    EXPECT_EQ(line.output, c.output);
    EXPECT_EQ(line.messages, c.messages);
  }
}

// The copy adds no line end when the input stops, so the closing " \n" lands directly after the
// text. Digits cut off by the end still give their value and reopen the string: \12 leaves 0Dh,
// 0Ah and a lone quote.
TEST(AsciiDirective, EndOfInputStopsTheCopyAndTheNextLineEndsThePass) {
  const exact_trace_case cases[] = {
      {".ascii \"ab\"", "db \"ab\" \n", ASCII_TRACE},
      {".ascii \"ab\\", "db \"ab\\ \n", ASCII_TRACE + PUZZLED},
      {".ascii \"\\12", "db \"\", 0Dh, 0Ah, \" \n", ASCII_TRACE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    auto file = convert_text(c.input, 0, 2);
    EXPECT_EQ(file.output, c.output);
    EXPECT_TRUE(has_traces_in_order(file.messages, {c.messages}));
  }
}

// A backslash before the line end does not join the lines. It stays in the output, the line end
// finishes the directive, and the second .ascii is dispatched afresh.
TEST(AsciiDirective, LeavesTheNextLineToItself) {
  auto file = convert_text(".ascii \"ab\\\n.ascii \"c\"\n_x:\n");
  EXPECT_EQ(file.output, "db \"ab\\\ndb \"c\"\n_x:\t; basic label\n \n");
}

TEST(AsciiDirective, StreamsALineOfAnyLength) {
  std::string text(200000, 'a');
  auto file = convert_text(".ascii \"" + text + "\\0\"\n");
  EXPECT_EQ(file.output, "db \"" + text + "\", 0, \"\"\n \n");
}

// The directive picks the width: db for .byte, dw for .word, dd for .long and .int. 0x1f becomes
// 01fh, and its leading 0 matters, since an assembler would read a number that starts with a
// letter as a name. A blank after a comma is not doubled, and a missing value leaves an empty
// place. ".byte \n" still counts as a list because a blank ended the word; ".byte\n" becomes a
// comment, as a CommentLine test below checks.
TEST(ValueList, WritesOneDataLineOfTranslatedValues) {
  const directive_case cases[] = {
      {".byte 1,2,3\n", "db  1, 2, 3\n", nullptr, {"{list of numbers}"}},
      {".byte 1, 2, 3\n", "db  1, 2, 3\n", nullptr, {"{list of numbers}"}},
      {".byte 0x41,-1,255\n", "db  041h, -1, 255\n", nullptr, {"{list of numbers}"}},
      {".word 0x1234\n", "dw  01234h\n", nullptr, {"{list of numbers}"}},
      {".long 0x10,0x1f\n", "dd  010h, 01fh\n", nullptr, {"{list of numbers}"}},
      {".int 5\n", "dd  5\n", nullptr, {"{list of numbers}"}},
      {".long _x+4\n", "dd  _x+4\n", nullptr, {"{list of numbers}"}},
      {".long .L5-.L3\n", "dd  _L5-_L3\n", nullptr, {"{list of numbers}"}},
      {".long $_y\n", "dd  DWORD _y\n", "dd  (offset _y)\n", {"{list of numbers}"}},
      {".byte %al\n", "db  al\n", nullptr, {"{list of numbers}"}},
      {".long 0\n", "dd  0\n", nullptr, {"{list of numbers}"}},
      {".byte 1 ,2\n", "db  1 , 2\n", nullptr, {"{list of numbers}"}},
      {".byte 1,,2\n", "db  1, , 2\n", nullptr, {"{list of numbers}"}},
      {".byte 1,\n", "db  1, \n", nullptr, {"{list of numbers}"}},
      {".word -0x10\n", "dw  -0x10\n", nullptr, {"{list of numbers}"}},
      {".byte \n", "db  \n", nullptr, {"{list of numbers}"}},
  };
  expect_lines(cases);
}

// The line end after the last value is written even when the input has none, unlike the copy of
// .ascii, so the closing " \n" stands on a line of its own.
TEST(ValueList, EndOfInputEndsTheLastValue) {
  EXPECT_EQ(convert_text(".long 1").output, "dd  1\n \n");
  EXPECT_EQ(convert_text(".byte 1,2").output, "db  1, 2\n \n");
}

// .comm writes the public declaration and then the storage; .lcomm writes just the storage. NASM
// fills the size with zero bytes by times, while TASM reserves it with dup(?). A blank that
// follows an operand goes out with it, so the one after "_x" in "_x , 4 " appears in both lines.
TEST(CommonBlock, DefinesTheSymbolOverItsSize) {
  const directive_case cases[] = {
      {".comm _x,4\n", "global _x\n_x  times 4 db 0\n", "public _x\n_x  db 4 dup(?)\n", {"{.comm to dup(?)}"}},
      {".comm _buf,0x100\n", "global _buf\n_buf  times 0100h db 0\n", "public _buf\n_buf  db 0100h dup(?)\n",
       {"{.comm to dup(?)}"}},
      {".comm .Lx,4\n", "global _Lx\n_Lx  times 4 db 0\n", "public _Lx\n_Lx  db 4 dup(?)\n", {"{.comm to dup(?)}"}},
      {".lcomm _y,8\n", "_y  times 8 db 0\n", "_y  db 8 dup(?)\n", {"{.lcomm to dup(?)}"}},
      {".comm _x , 4 \n", "global _x \n_x   times 4  db 0\n", "public _x \n_x   db 4  dup(?)\n", {"{.comm to dup(?)}"}},
      // A third operand (the alignment of ELF compilers) is dropped with the rest of its line.
      {".comm _x,4,4\n", "global _x\n_x  times 4 db 0\n", "public _x\n_x  db 4 dup(?)\n",
       {"{.comm to dup(?)}", "{MILDLY DEFECTIVE .COMM!!!}"}},
      {".lcomm _y,8,4 # x, y\n", "_y  times 8 db 0\n", "_y  db 8 dup(?)\n",
       {"{.lcomm to dup(?)}", "{MILDLY DEFECTIVE .LCOMM!!!}"}},
      // A symbol that ends the line gets an empty size; the next line is not read.
      {".comm _x\n", "global _x\n_x  times  db 0\n", "public _x\n_x  db  dup(?)\n",
       {"{.comm to dup(?)}", "{BROKEN .COMM!!!}"}},
      {".lcomm _y\n", "_y  times  db 0\n", "_y  db  dup(?)\n", {"{.lcomm to dup(?)}", "{BROKEN .LCOMM!!!}"}},
  };
  expect_lines(cases);
}

// The table above only proves that traces are present; this proves that a well-formed line draws
// no complaint and that a third operand is not called broken.
TEST(CommonBlock, TracesOnlyWhatIsWrong) {
  auto good = convert_one_line(".comm _x,4\n", 0, 2);
  EXPECT_EQ(good.messages.find("BROKEN"), std::string::npos);
  EXPECT_EQ(good.messages.find("DEFECTIVE"), std::string::npos);
  auto third = convert_one_line(".comm _x,4,4\n", 0, 2);
  EXPECT_EQ(third.messages.find("BROKEN"), std::string::npos);
}

// Dropping the rest of a line must stop at its line end, and a missing size must not be fetched
// from the following line: after ".comm _x" the .long 5 is still translated. The last two inputs
// take the same paths into the end of input.
TEST(CommonBlock, NextLineStandsOnItsOwn) {
  EXPECT_EQ(convert_text(".comm _x,4,4\n.lcomm _y,8,4\n_z:\n").output,
            "global _x\n_x  times 4 db 0\n_y  times 8 db 0\n_z:\t; basic label\n \n");
  EXPECT_EQ(convert_text(".comm _x\n.long 5\n").output, "global _x\n_x  times  db 0\ndd  5\n \n");
  EXPECT_EQ(convert_text(".comm _x,4,4").output, "global _x\n_x  times 4 db 0\n \n");
  EXPECT_EQ(convert_text(".comm _x").output, "global _x\n_x  times  db 0\n \n");
}

TEST(GlobalSymbol, DeclaresEveryListedSymbol) {
  const directive_case cases[] = {
      {".globl _main\n", "global _main\n", "public _main\n", {"{.globl}", "{dead!}"}},
      {".globl .Lmain\n", "global _Lmain\n", "public _Lmain\n", {"{.globl}", "{dead!}"}},
      {".globl _main \n", "global _main \n", "public _main \n", {"{.globl}", "{dead!}"}},
      {".globl _a,_b\n", "global _a\nglobal _b\n", "public _a\npublic _b\n", {"{.globl}", "{dead!}"}},
      {".globl _a, .Lb,_c\n", "global _a\nglobal _Lb\nglobal _c\n", "public _a\npublic _Lb\npublic _c\n",
       {"{.globl}", "{dead!}"}},
  };
  expect_lines(cases);
  auto two = convert_one_line(".globl _a,_b\n", 0, 2);
  // First and last occurrence at the same place means the trace is written once for the line, not
  // once per symbol. Two failed searches would compare equal as well, but the table above already
  // requires the trace for this input.
  EXPECT_EQ(two.messages.find("{dead!}"), two.messages.rfind("{dead!}"));
}

// The operand is an exponent: .align 4 gives 2^4 = 16, and negative ones give 0. The largest
// exponent translated is 30, for 1073741824; 31 turns the line into a comment. A leading 0 does
// not mean octal, so 010 is ten and gives 1024. 4294967312 is 2^32 + 16 and must not wrap to 16,
// which would pass as align 65536. The comments show the operand already translated, 0x1f as 01fh,
// and without the fill.
TEST(Alignment, WritesTwoToTheExponent) {
  const directive_case cases[] = {
      {".align 4\n", "\nalign 16\n", nullptr, {"{align}"}},
      {".align 2,0x90\n", "\nalign 4\n", nullptr, {"{align}"}},
      {".align\t2,0x90\n", "\nalign 4\n", nullptr, {"{align}"}},
      {".align 2, 0x90\n", "\nalign 4\n", nullptr, {"{align}"}},
      {".align 0\n", "\nalign 1\n", nullptr, {"{align}"}},
      {".align -1\n", "\nalign 0\n", nullptr, {"{align}"}},
      {".align 30\n", "\nalign 1073741824\n", nullptr, {"{align}"}},
      {".align 0x4\n", "\nalign 16\n", nullptr, {"{align}"}},
      {".align 4 \n", "\nalign 16\n", nullptr, {"{align}"}},
      {".align 4,0x90,7\n", "\nalign 16\n", nullptr, {"{align}"}},
      // The exponent counts by its value, hexadecimal included.
      {".align 0x10\n", "\nalign 65536\n", nullptr, {"{align}"}},
      {".align 0x1e\n", "\nalign 1073741824\n", nullptr, {"{align}"}},
      {".align 0xA\n", "\nalign 1024\n", nullptr, {"{align}"}},
      {".align 0x10 \n", "\nalign 65536\n", nullptr, {"{align}"}},
      {".align $3\n", "\nalign 8\n", nullptr, {"{align}"}},
      {".align 010\n", "\nalign 1024\n", nullptr, {"{align}"}},
      {".align -99999999999999999999\n", "\nalign 0\n", nullptr, {"{align}"}},
      // No alignment NASM takes: the request stays visible as a comment.
      {".align 31\n", " ; .align 31\n", nullptr, {"{align}"}},
      {".align 0x1f\n", " ; .align 01fh\n", nullptr, {"{align}"}},
      {".align 0xff,0x90\n", " ; .align 0ffh\n", nullptr, {"{align}"}},
      {".align 4294967312\n", " ; .align 4294967312\n", nullptr, {"{align}"}},
      {".align 99999999999999999999999999\n", " ; .align 99999999999999999999999999\n", nullptr, {"{align}"}},
      {".align _x\n", " ; .align _x\n", nullptr, {"{align}"}},
      {".align .L4\n", " ; .align _L4\n", nullptr, {"{align}"}},
      {".align -\n", " ; .align -\n", nullptr, {"{align}"}},
      {".align \n", " ; .align \n", nullptr, {"{align}"}},
  };
  expect_lines(cases);
}

TEST(Alignment, DiscardingTheFillStopsAtTheEndOfInput) {
  EXPECT_EQ(convert_text(".align 2,0x90").output, "\nalign 4\n \n");
  EXPECT_EQ(convert_text(".align 2,0x90\n_x:\n").output, "\nalign 4\n_x:\t; basic label\n \n");
}

// In TASM mode the frame has already opened one segment, Code32, around the whole output, so the
// section words stay comments. NASM output has no such frame and gets a segment line for each
// section.
TEST(SectionStart, NasmSegmentLinesAndTasmComments) {
  const exact_trace_case nasm[] = {
      {".text\n", "segment _TEXT para public use32 class=CODE\n", ".text\n{preproc}{section code start}"},
      {".data\n", "segment _DATA para public use32 align=4 class=DATA\n", ".data\n{preproc}{section data start}"},
      {".bss\n", "segment _BSS para public use32 align=4 class=BSS\n", ".bss\n{preproc}{section bss start}"},
  };
  for (const auto& c : nasm) {
    SCOPED_TRACE(c.input);
    auto line = convert_one_line(c.input, 0, 2);
    EXPECT_EQ(line.output, c.output);
    EXPECT_EQ(line.messages, c.messages);
    EXPECT_EQ(convert_text(c.input).output, c.output + " \n");

    auto tasm = convert_one_line(c.input, 1, 2);
    EXPECT_EQ(tasm.output, " ; " + c.input);
    EXPECT_EQ(tasm.messages, c.input + "{preproc}{??? trash comments}\n");
  }
}

// The handler stops right after the section word. In ".text \n" a blank ended the word, so the
// line end is still unread and comes out as an empty line; in ".text\n" the line end itself ended
// the word and no empty line appears.
TEST(SectionStart, ReadsNothingElseFromItsLine) {
  EXPECT_EQ(convert_text(".text \n_x:\n").output,
            "segment _TEXT para public use32 class=CODE\n\n_x:\t; basic label\n \n");
  EXPECT_EQ(convert_text(".data").output, "segment _DATA para public use32 align=4 class=DATA\n \n");
}

// The operand traces between the handler's own ones, in the order they are written.
TEST(DirectiveTraces, HandlerAndOperandTracesInterleave) {
  // Each word or operand is traced with the character that ended it, hence "_x," and "4\n". In
  // these cases a number closes with {imm!} and a symbol with {Eh?}. The whole text is compared,
  // so moving a trace or an operand read changes the result.
  const exact_trace_case cases[] = {
      {".long 5\n", "dd  5\n", ".long {preproc}{list of numbers}5\n{1 s.}{imm?}{imm!}"},
      {".comm _x,4\n", "global _x\n_x  times 4 db 0\n",
       ".comm {preproc}{.comm to dup(?)}_x,{Next Operand}{1 s.}{imm?}{Eh?}4\n{1 s.}{imm?}{imm!}"},
      {".globl _main\n", "global _main\n", ".globl {preproc}{.globl}_main\n{1 s.}{imm?}{Eh?}{dead!}"},
      {".align 4\n", "\nalign 16\n", ".align {preproc}{align}4\n{1 s.}{imm?}{imm!}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    auto line = convert_one_line(c.input, 0, 2);
    EXPECT_EQ(line.output, c.output);
    EXPECT_EQ(line.messages, c.messages);
  }
}

const std::string COMMENT_TRACE = "{??? trash comments}\n";

// The word is matched whole and with its case: .ALIGN is not .align, and .global is not .globl. A
// leading tab is dropped, and a tab after the word becomes one blank.
TEST(CommentLine, EveryOtherWordKeepsItsLine) {
  const directive_case cases[] = {
      {".file \"a.c\"\n", " ; .file \"a.c\"\n", nullptr, {".file ", "{preproc}", COMMENT_TRACE}},
      {".file\t\"a.c\"\n", " ; .file \"a.c\"\n", nullptr, {COMMENT_TRACE}},
      {"\t.file\t\"a.c\"\n", " ; .file \"a.c\"\n", nullptr, {COMMENT_TRACE}},
      {".def _main; .scl 2; .type 32; .endef\n", " ; .def _main; .scl 2; .type 32; .endef\n", nullptr,
       {COMMENT_TRACE}},
      {".section .rdata\n", " ; .section .rdata\n", nullptr, {COMMENT_TRACE}},
      {".p2align 4\n", " ; .p2align 4\n", nullptr, {COMMENT_TRACE}},
      {".global _main\n", " ; .global _main\n", nullptr, {COMMENT_TRACE}},
      {"/ comment line\n", " ; / comment line\n", nullptr, {COMMENT_TRACE}},
      {"/ x\n", " ; / x\n", nullptr, {COMMENT_TRACE}},
      {"// x\n", " ; // x\n", nullptr, {COMMENT_TRACE}},
      {".ident\n", " ; .ident\n", nullptr, {COMMENT_TRACE}},
      // Whole words only.
      {".longer 5\n", " ; .longer 5\n", nullptr, {COMMENT_TRACE}},
      {".bytes 1\n", " ; .bytes 1\n", nullptr, {COMMENT_TRACE}},
      {".asciz \"ab\"\n", " ; .asciz \"ab\"\n", nullptr, {COMMENT_TRACE}},
      {".string \"ab\"\n", " ; .string \"ab\"\n", nullptr, {COMMENT_TRACE}},
      {".commx _x,4\n", " ; .commx _x,4\n", nullptr, {COMMENT_TRACE}},
      {".lcommon _x,4\n", " ; .lcommon _x,4\n", nullptr, {COMMENT_TRACE}},
      {".textx\n", " ; .textx\n", nullptr, {COMMENT_TRACE}},
      {".ALIGN 4\n", " ; .ALIGN 4\n", nullptr, {COMMENT_TRACE}},
  };
  expect_lines(cases);
}

// When the line end itself closes the word, no operand is left on the line, and reading one would
// take it from the next line. The .long 5 that follows shows that this does not happen.
TEST(CommentLine, WordThatNeedsOperandsAndEndsItsLineIsAComment) {
  const char* words[] = {".ascii", ".byte", ".word", ".long", ".int", ".comm", ".lcomm", ".globl", ".align"};
  for (const char* word : words) {
    SCOPED_TRACE(word);
    const std::string w = word;
    for (int tasm = 0; tasm <= 1; ++tasm) {
      auto line = convert_one_line(w + "\n", tasm, 2);
      EXPECT_EQ(line.output, " ; " + w + "\n");
      EXPECT_EQ(line.messages, w + "\n{preproc}" + COMMENT_TRACE);

      // The next line is translated on its own.
      auto file = convert_text(w + "\n.long 5\n", tasm, 0);
      EXPECT_EQ(file.output, (tasm ? TASM_OPENING : "") + " ; " + w + "\ndd  5\n \n" + (tasm ? TASM_CLOSING : ""));

      // At the end of input the comment ends the pass.
      auto last = convert_text(w, tasm, 0);
      // No closing " \n" is expected here: the comment has met the end of input, written its own
      // line end and ended the pass. The TASM closing lines still follow.
      EXPECT_EQ(last.output, (tasm ? TASM_OPENING : "") + " ; " + w + "\n" + (tasm ? TASM_CLOSING : ""));
    }
  }
}

TEST(CommentLine, EndOfInputEndsTheLineAndThePass) {
  const std::string lines[] = {".file \"a.c\"", ".file", ".text", "/ x"};
  for (const std::string& input : lines) {
    SCOPED_TRACE(input);
    const std::string comment = " ; " + input + "\n";
    EXPECT_EQ(convert_text(input, 1, 0).output, TASM_OPENING + comment + TASM_CLOSING);
    // In NASM mode .text gives a segment line instead of a comment, so this form of output does
    // not apply to it.
    if (input != ".text") {
      EXPECT_EQ(convert_text(input, 0, 0).output, comment);
    }
  }
}

// The word is a dot and TOKEN_SIZE + 10 letters, past the TOKEN_SIZE - 1 that the message names.
// Such a word stops the run with status 255 instead of being cut short, and only the end of the
// message is compared.
TEST(CommentLine, OverlongWordEndsTheRun) {
  const std::string line = "." + std::string(TOKEN_SIZE + 10, 'a') + " rest\n";
  auto file = convert_text(line);
  EXPECT_EQ(file.fatal_status, 255);
  EXPECT_EQ(file.console, "symbol too long\n");
  EXPECT_TRUE(file.messages.ends_with(" holds a word that reaches the limit of " + std::to_string(TOKEN_SIZE - 1) +
                                      " characters\n"))
      << file.messages;
}

TEST(CommentLine, StreamsALineOfAnyLength) {
  const std::string line = ".ident \"" + std::string(200000, 'x') + "\"\n";
  EXPECT_EQ(convert_text(line).output, " ; " + line + " \n");
}

// The lines that define data or symbols and stay comments: one warning at the
// end of the pass counts them by directive; the output stays as it is.
TEST(KeptDirectives, OneWarningCountsTheLinesByDirective) {
  // Seven lines count: two .string and one each of .zero, .set, .quad, .value and .space. The
  // .section, .p2align and .file lines are comments too but are left out of the sum. The warning
  // does not follow the order of the input: .set comes before .quad here and last there.
  const std::string input =
      ".section .rodata\n.LC0:\n.string \"hi\"\n.string \"yo\"\n.zero 4\n.set x, 4\n.p2align 4\n"
      ".quad 1\n.value 5\n.space 8\n.file \"a.c\"\n.text\nret\n";
  const std::string warning =
      "WARNING: 7 lines that define data or symbols were kept as comments (.string 2, .zero 1, .space 1, .quad 1, "
      ".value 1, .set 1): the converted program lacks them; -f elf32 converts them\n";
  for (int tasm = 0; tasm <= 1; ++tasm) {
    SCOPED_TRACE(tasm ? "TASM" : "NASM");
    auto run = convert_text(input, tasm, 0);
    EXPECT_EQ(run.messages, warning);
    EXPECT_NE(run.output.find(" ; .string \"hi\"\n ; .string \"yo\"\n ; .zero 4\n"), std::string::npos);
  }
}

TEST(KeptDirectives, NoWarningWhereNothingIsLost) {
  // Comment lines that define nothing, and the directives the mode translates.
  auto run = convert_text(".file \"a.c\"\n.p2align 4\n.section .rdata\n.ascii \"a\"\n.long 1\n.globl _m\n.ident \"x\"\n");
  EXPECT_EQ(run.messages, "");
}

// A count carried from one pass to the next would show here: the ret pass would warn, or the third
// pass would report 2 instead of 1. The last text also pins the singular wording, "1 line that
// defines".
TEST(KeptDirectives, EachPassCountsAfresh) {
  EXPECT_NE(convert_text(".zero 4\n").messages, "");
  EXPECT_EQ(convert_text("ret\n").messages, "");
  EXPECT_EQ(convert_text(".zero 4\n").messages,
            "WARNING: 1 line that defines data or symbols was kept as comment (.zero 1): the converted program lacks them; "
            "-f elf32 converts them\n");
}

}  // namespace
}  // namespace quorvex
