// The modern pass in-process: gas text in, NASM text, declarations, the
// dropped summary, warnings and fatal conditions out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/formats/format_registry.hpp"
#include "modern/text/statement_reader.hpp"
#include "support/capture.hpp"
#include "support/modern_convert.hpp"

namespace quorvex::modern {
namespace {

using converted = testing::modern_conversion;

converted convert(std::string_view gas) { return testing::convert_modern(gas, ELF32); }

// gas text and the NASM text it becomes (the lines of the input only).
struct text_case {
  std::string_view gas;
  std::string_view nasm;
};

void expect_texts(std::initializer_list<text_case> cases) {
  for (const text_case& c : cases) {
    converted result = convert(c.gas);
    EXPECT_EQ(result.text, c.nasm) << "input: " << c.gas;
    EXPECT_EQ(result.fatal_status, 0) << "input: " << c.gas << "\n" << result.messages;
  }
}

std::vector<std::string> statements_of(std::string_view text) {
  source in(text.data(), text.size());
  statement_reader reader(in, ELF32.family->statement_comments);
  std::vector<std::string> all;
  while (reader.next_line()) {
    for (std::string_view statement : reader.statements()) all.emplace_back(statement);
    all.emplace_back("|");  // a line end
  }
  return all;
}

TEST(ModernStatements, CommentsSeparatorsAndStringsSplitAsGasReadsThem) {
  struct split_case {
    std::string_view text;
    std::vector<std::string> statements;
  };
  const split_case cases[] = {
      {"\tmovl %eax, %ebx\n", {"movl %eax, %ebx", "|"}},
      {"a: nop # clang's comment\n", {"a: nop", "|"}},
      {"# %bb.0:\n#APP\n", {"|", "|"}},
      {"nop; nop ;ret\n", {"nop", "nop", "ret", "|"}},
      {".ascii \"a;b#c\" # c\n", {".ascii \"a;b#c\"", "|"}},
      {".ascii \"q\\\"; #\"\n", {".ascii \"q\\\"; #\"", "|"}},
      {"nop /* one */ ; /* two */ ret\n", {"nop", "ret", "|"}},
      {"nop /* runs\n over ; lines */ ret\n", {"nop", "|", "ret", "|"}},
      {"/* # */ nop\n", {"nop", "|"}},
      {".byte ';', '#, '\\n\n", {".byte ';', '#, '\\n", "|"}},
      {"movb $'/, %al /* c */\n", {"movb $'/, %al", "|"}},
      {"a\r\nb", {"a", "|", "b", "|"}},
      // Separators, comments and quotes inside a word, and columns of blanks.
      {"nop;ret;\n", {"nop", "ret", "|"}},
      {"a/*x;y*/b # c\n", {"a b", "|"}},
      {"\tmovl\t$'a,%eax;ret\n", {"movl\t$'a,%eax", "ret", "|"}},
      {"\t.loc 0 1 2        # s.c:1:2\n", {".loc 0 1 2", "|"}},
      {"#\tcomment\twith  tabs\nnop\n", {"|", "nop", "|"}},
      // '/' where a statement starts: after blanks, labels, a ';' or a block comment.
      {"/APP\n # 1 \"x.c\" 1\n/NO_APP\n", {"|", "|", "|"}},
      {"\t/ c ; nop \"\nnop\n", {"|", "nop", "|"}},
      {"a: b : \"c\": /x\n", {"a: b : \"c\":", "|"}},
      {"nop; /x; nop\n", {"nop", "|"}},
      {"/*x*/ /y\n/*x*/nop\n", {"|", "nop", "|"}},
      {"/\n", {"|"}},
      // Elsewhere it divides.
      {"movl $4/2, %eax\n.long 12 / 4\n", {"movl $4/2, %eax", "|", ".long 12 / 4", "|"}},
      // A CR that ends no line is a blank, outside strings.
      {"a\rb\r\n", {"a b", "|"}},
      {"\rnop\r;\rret\r\n", {"nop", "ret", "|"}},
      {".ascii \"a\rb\"\n", {".ascii \"a\rb\"", "|"}},
  };
  for (const split_case& c : cases) EXPECT_EQ(statements_of(c.text), c.statements) << c.text;
}

std::vector<std::string> comments_of(std::string_view text) {
  source in(text.data(), text.size());
  statement_reader reader(in, ELF32.family->statement_comments);
  std::vector<std::string> all;
  while (reader.next_line()) {
    for (std::string_view comment : reader.comments()) all.emplace_back(comment);
    all.emplace_back("|");  // a line end
  }
  return all;
}

TEST(ModernStatements, CommentsAreKeptAsWrittenButGasOwnMarks) {
  struct comment_case {
    std::string_view text;
    std::vector<std::string> comments;
  };
  const comment_case cases[] = {
      {"nop # a ; b /* c */\n", {" a ; b /* c */", "|"}},
      {"/**/ nop /* x */ ; ret #y\n", {"", " x ", "y", "|"}},
      {"a: / after a label\n\t/ b\n", {" after a label", "|", " b", "|"}},
      {"nop /* one\n\n two */ ret\n", {" one", "|", "", "|", " two ", "|"}},
      // The '*' of a "*/" that a line end splits stays with its line.
      {"/* a *\n/ nop\n", {" a *", "|", "", "|"}},
      {".ascii \"#/*\" # c\n.byte '#, '/ # d\n", {" c", "|", " d", "|"}},
      {"nop\r\n# e \r\n", {"|", " e ", "|"}},
      // gas's switches and line numbers; others that look like them are comments.
      {"#APP\n# 12 \"x.c\" 1\n # 0 \"\" 2\n# 7\n/NO_APP\n", {"|", "|", "|", "|", "|"}},
      {"# APP\n# 2 bytes\nnop # 12 \"x.c\"\n/* 3 */ # 4\n", {" APP", "|", " 2 bytes", "|", " 12 \"x.c\"", "|", " 3 ", " 4", "|"}},
  };
  for (const comment_case& c : cases) EXPECT_EQ(comments_of(c.text), c.comments) << c.text;
}

TEST(ModernData, BytesAreThoseGasWrites) {
  expect_texts({
      {".data\n.byte 1, -1, 'a\n", "section .data\ndb 1, -1, 97\n"},
      {".data\n.value 1\n.short 2\n.word 3\n.2byte 4\n", "section .data\ndw 1\ndw 2\ndw 3\ndw 4\n"},
      {".data\n.long x+4, .L5-.L4\n", "section .data\ndd x+4, ?L5-?L4\n"},
      {".data\n.quad 1\n.8byte 2\n", "section .data\ndq 1\ndq 2\n"},
      {".data\n.ascii \"Hi\\n\"\n", "section .data\ndb \"Hi\", 10\n"},
      {".data\n.string \"a\\\"b\\\\\"\n", "section .data\ndb \"a\", 34, \"b\\\", 0\n"},
      {".data\n.asciz \"\\101\\1012\\x41\\x4142\"\n", "section .data\ndb \"AA2AB\", 0\n"},
      {".data\n.ascii \"\\b\\f\\r\\t\\v\\0\"\n", "section .data\ndb 8, 12, 13, 9, 11, 0\n"},
      {".data\n.ascii \"\"\n", "section .data\n"},
      {".data\n.ascii \"a\", \"\", \"b\"\n", "section .data\ndb \"a\", \"b\"\n"},
      {".data\n.zero 4\n.space 2, 0x55\n.skip 1\n", "section .data\ntimes 4 db 0\ntimes 2 db 0x55\ntimes 1 db 0\n"},
      {".bss\n.zero 4\n.skip 2\n.long 0, 0\n", "section .bss\nresb 4\nresb 2\nresb 8\n"},
      {".data\n.fill 2, 4, 7\n.fill 1, 8, 5\n", "section .data\ntimes 2 dd 7\ntimes 1 dd 5, 0\n"},
      {".data\n.float 1.5, 2\n.double 0d-1e3\n", "section .data\ndd 1.5, 2.0\ndq -1e3\n"},
      {".data\n.uleb128 624485\n.sleb128 -123456\n", "section .data\ndb 229, 142, 38\ndb 192, 187, 120\n"},
      {".data\nx: .long 1\n", "section .data\nx: dd 1\n"},
      {".data\nx: .ascii \"\"\n", "section .data\nx:\n"},
  });
}

// The padding of code: its length once, then the longest no-op as often as it
// fits and the one of what is left; sectalign only where it raises the section.
const std::string PAD_16_MOST_10 =
    "sectalign 16\n"
    "??pad1 equ (16 - ($ - $$) % 16) % 16 * ((16 - ($ - $$) % 16) % 16 <= 10)\n"
    "times ??pad1 / 7 db 0x8d, 0xb4, 0x26, 0, 0, 0, 0\n"
    "times ??pad1 % 7 == 1 db 0x90\n"
    "times ??pad1 % 7 == 2 db 0x66, 0x90\n"
    "times ??pad1 % 7 == 3 db 0x8d, 0x76, 0\n"
    "times ??pad1 % 7 == 4 db 0x8d, 0x74, 0x26, 0\n"
    "times ??pad1 % 7 == 5 db 0x8d, 0x74, 0x26, 0, 0x90\n"
    "times ??pad1 % 7 == 6 db 0x8d, 0xb6, 0, 0, 0, 0\n";

TEST(ModernData, AlignmentCountsBytesAndKnowsTheSection) {
  expect_texts({
      // An input line of several text lines is one line for NASM's messages.
      {".p2align 4,,10\n", "%line 1+0 x.s\n" + PAD_16_MOST_10},
      // Without a maximum below the padding, no test of it; a second
      // alignment as large raises nothing.
      {".p2align 2, 0x90\n.p2align 2\n",
       "%line 1+0 x.s\n"
       "sectalign 4\n"
       "??pad1 equ (4 - ($ - $$) % 4) % 4\n"
       "times ??pad1 == 1 db 0x90\n"
       "times ??pad1 == 2 db 0x66, 0x90\n"
       "times ??pad1 == 3 db 0x8d, 0x76, 0\n"
       "%line 2+0 x.s\n"
       "??pad2 equ (4 - ($ - $$) % 4) % 4\n"
       "times ??pad2 == 1 db 0x90\n"
       "times ??pad2 == 2 db 0x66, 0x90\n"
       "times ??pad2 == 3 db 0x8d, 0x76, 0\n"},
      // Over 20 bytes gas jumps over the rest.
      {".p2align 5,,21\n.p2align 3,,1\n",
       "%line 1+0 x.s\n"
       "sectalign 32\n"
       "??pad1 equ (32 - ($ - $$) % 32) % 32 * ((32 - ($ - $$) % 32) % 32 <= 21)\n"
       "times ??pad1 > 20 db 0xeb, ??pad1 - 2\n"
       "times (??pad1 - 2 * (??pad1 > 20)) / 7 db 0x8d, 0xb4, 0x26, 0, 0, 0, 0\n"
       "times (??pad1 - 2 * (??pad1 > 20)) % 7 == 1 db 0x90\n"
       "times (??pad1 - 2 * (??pad1 > 20)) % 7 == 2 db 0x66, 0x90\n"
       "times (??pad1 - 2 * (??pad1 > 20)) % 7 == 3 db 0x8d, 0x76, 0\n"
       "times (??pad1 - 2 * (??pad1 > 20)) % 7 == 4 db 0x8d, 0x74, 0x26, 0\n"
       "times (??pad1 - 2 * (??pad1 > 20)) % 7 == 5 db 0x8d, 0x74, 0x26, 0, 0x90\n"
       "times (??pad1 - 2 * (??pad1 > 20)) % 7 == 6 db 0x8d, 0xb6, 0, 0, 0, 0\n"
       "%line 2+0 x.s\n"
       "??pad2 equ (8 - ($ - $$) % 8) % 8 * ((8 - ($ - $$) % 8) % 8 <= 1)\n"
       "times ??pad2 == 1 db 0x90\n"},
      {".balign 4, 0xcc\n.p2align 4,,0\n",
       "%line 1+0 x.s\nsectalign 4\ntimes (4 - ($ - $$) % 4) % 4 db 0xcc\n%line 1+1 x.s\nsectalign 16\n"},
      {".data\n.align 4\n.p2align 3,,2\n",
       "section .data\n%line 2+0 x.s\nsectalign 4\ntimes (4 - ($ - $$) % 4) % 4 db 0\n"
       "%line 3+0 x.s\nsectalign 8\ntimes (8 - ($ - $$) % 8) % 8 * ((8 - ($ - $$) % 8) % 8 <= 2) db 0\n"},
      {".bss\n.align 32\n", "section .bss\n%line 2+0 x.s\nsectalign 32\nresb (32 - ($ - $$) % 32) % 32\n"},
      {".p2align 0\n.align 1\n", ""},
  });
}

TEST(ModernSections, AttributesFollowGasNamesFlagsAndTypes) {
  expect_texts({
      {".section .rodata\n", "section .rodata progbits alloc noexec nowrite align=1\n"},
      {".section .rodata.str1.1,\"aMS\",@progbits,1\n",
       "section .rodata.str1.1 progbits alloc noexec nowrite align=1\n"},
      {".section .note.GNU-stack,\"\",@progbits\n", "section .note.GNU-stack progbits noalloc noexec nowrite align=1\n"},
      {".section .init_array,\"aw\"\n", "section .init_array init_array alloc noexec write align=1\n"},
      {".section .tbss,\"awT\",@nobits\n", "section .tbss nobits alloc noexec write tls align=1\n"},
      {".section .text.startup,\"ax\",@progbits\n", "section .text.startup progbits alloc exec nowrite align=1\n"},
      {".section .note.x,\"a\",@note\n", "section .note.x note alloc noexec nowrite align=1\n"},
      {".section .data.rel.ro\n", "section .data.rel.ro progbits alloc noexec write align=1\n"},
      {".section \"odd\",\"aw\",%nobits\n", "section odd nobits alloc noexec write align=1\n"},
      // The attributes are written once; a later switch names the section.
      {".section .rodata\n.text\n.section .rodata,\"a\"\n",
       "section .rodata progbits alloc noexec nowrite align=1\nsection .text\nsection .rodata\n"},
  });
}

TEST(ModernSections, TheStackAndPreviousGoBackAsGasDoes) {
  expect_texts({
      {".data\n.pushsection .bss\n.popsection\nnop\n", "section .data\nsection .bss\nsection .data\nnop\n"},
      {".data\n.text\n.previous\n.previous\n", "section .data\nsection .text\nsection .data\nsection .text\n"},
      // .popsection puts back the section .previous had already gone back to.
      {".data\n.pushsection .bss\n.previous\n.popsection\nnop\n",
       "section .data\nsection .bss\nsection .data\n\nnop\n"},
  });
  converted result = convert(".popsection\n");
  EXPECT_EQ(result.fatal_status, 255);
  EXPECT_NE(result.messages.find("FATAL: x.s:1: .popsection without a .pushsection"), std::string::npos);
}

TEST(ModernSections, TheSectionsEveryObjectHasComeFirst) {
  converted result = convert("nop\n");
  EXPECT_NE(result.prologue.find("section .text progbits alloc exec nowrite align=1\n"
                                 "section .data progbits alloc noexec write align=1\n"
                                 "section .bss nobits alloc noexec write align=1\n"
                                 "section .text\n"),
            std::string::npos);
}

TEST(ModernSymbols, DeclarationsComeInFirstUseOrder) {
  converted result = convert(
      "call puts@PLT\n"
      "addl $_GLOBAL_OFFSET_TABLE_, %ebx\n"
      ".globl main\n"
      ".type main, @function\n"
      "main: movl x, %eax\n"
      ".size main, .-main\n"
      "call puts\n"
      ".weak maybe\n"
      ".long maybe, local\n"
      "local: ret\n"
      ".hidden helper\ncall helper\n"
      ".weak hw\n.hidden hw\n.long hw\n"
      // Declared, neither used nor defined: in gas's object all but the weak one.
      ".globl g\n.hidden h\n.protected p\n.internal i\n.weak w\n.weak wh\n.hidden wh\n");
  std::vector<std::string> expected = {"extern puts", "extern _GLOBAL_OFFSET_TABLE_", "global main:function (??1-main)",
                                       "extern x", "extern maybe:weak", "extern helper:hidden",
                                       "extern hw:weak hidden", "required g", "required h:hidden",
                                       "required p:protected", "required i:internal", "extern w:weak",
                                       "extern wh:weak hidden"};
  EXPECT_EQ(result.declarations, expected);
  EXPECT_NE(result.text.find("??1:\n"), std::string::npos) << result.text;
}

TEST(ModernSymbols, BindingVisibilityTypeAndSize) {
  converted result = convert(
      ".data\n"
      ".globl o\n.type o, @object\n.size o, 8\no: .zero 8\n"
      ".weak w\nw: .long 1\n"
      ".hidden h\n.globl h\n.type h, %function\nh: ret\n"
      ".protected p\n.globl p\np: ret\n"
      ".internal i\n.globl i\n.type i, @function\ni: ret\n"
      ".weak wf\n.type wf, @function\nwf: ret\n"
      ".globl a\n.set a, h\n"
      // An alias takes its target's size, set before or after; a second .size wins.
      ".data\n.globl b\n.set b, o\n"
      ".globl s\n.type s, @object\n.size s, 2\n.size s, 4\ns: .zero 4\n"
      ".globl e\n.set e, later\n.globl later\n.type later, @object\nlater: .zero 2\n.size later, 2\n"
      // NASM takes "internal" before a size for a name: with a size, hidden.
      ".internal is\n.globl is\n.type is, @function\nis: ret\n.size is, .-is\n"
      ".weak iw\n.internal iw\n.type iw, @object\n.size iw, 4\niw: .long 0\n"
      ".section .text.__x86.get_pc_thunk.bx,\"axG\",@progbits,__x86.get_pc_thunk.bx,comdat\n"
      ".globl __x86.get_pc_thunk.bx\n.hidden __x86.get_pc_thunk.bx\n__x86.get_pc_thunk.bx: ret\n");
  std::vector<std::string> expected = {"global o:data (8)",        "global w:notype weak", "global h:function hidden",
                                       "global p:notype protected", "global i:function internal",
                                       "global wf:function weak",  "global a:function",
                                       "global b:data (8)",        "global s:data (4)",
                                       "global e:data (2)",        "global later:data (2)",
                                       "global is:function hidden (??1-is)", "global iw:data weak hidden (4)"};
  EXPECT_EQ(result.declarations, expected);
}

TEST(ModernSymbols, PltBranchesToALabelOfTheirOwnSectionAreWrittenNear) {
  expect_texts({
      // The label before the branch or after it, several branches, one statement again.
      {"f: ret\ncall f@PLT\n", "f: ret\ncall near f\n"},
      {"call g@PLT\njmp g@PLT\njne g@PLT\ncall g@PLT\ng: ret\n",
       "call near g\njmp near g\njne near g\ncall near g\ng: ret\n"},
      {"x: call x@PLT\n", "x: call near x\n"},
      // A name NASM reserves keeps its mark.
      {"call add@PLT\nadd: ret\n", "call near $add\n$add: ret\n"},
      // A weak definition here binds the same way.
      {".weak w\nw: ret\ncall w@PLT\n", "\nw: ret\ncall near w\n"},
      // In another section than the label's, or to a name no label defines, the branch keeps the PLT.
      {".section .text.a,\"ax\",@progbits\nh: ret\n.text\ncall h@PLT\n",
       "section .text.a progbits alloc exec nowrite align=1\nh: ret\nsection .text\ncall h wrt ..plt\n"},
      {"call k@PLT\n.section .text.b,\"ax\",@progbits\ncall k@PLT\n.text\nk: ret\n",
       "call near k\nsection .text.b progbits alloc exec nowrite align=1\ncall k wrt ..plt\nsection .text\nk: ret\n"},
      {"call puts@PLT\njmp puts@PLT\n", "call puts wrt ..plt\njmp puts wrt ..plt\n"},
      {".set later, 4\ncall e@PLT\n.data\ne: .long 0\n", "later equ 4\ncall e wrt ..plt\nsection .data\ne: dd 0\n"},
  });
}

TEST(ModernSymbols, CommonsAssignmentsAndLocalCommons) {
  converted result = convert(
      ".comm c1,4,4\n.comm c2,3\n.comm c3,40\n"
      ".local lc\n.comm lc,12,8\n.lcomm l2,6\n"
      ".set N, 4\nM = N*2\n.equ K, M+1\n"
      ".data\n.long lc, l2\n");
  EXPECT_TRUE(result.declarations.empty()) << result.declarations.front();
  EXPECT_EQ(result.text,
            "common c1 4:4\ncommon c2 3:4\ncommon c3 40:16\n\n\n\n"
            "N equ 4\nM equ N*2\nK equ M+1\nsection .data\ndd lc, l2\n"
            "section .bss\nsectalign 8\nresb (8 - ($ - $$) % 8) % 8\nlc: resb 12\n"
            "sectalign 4\nresb (4 - ($ - $$) % 4) % 4\nl2: resb 6\n");
  // A second value is a name of its own, which the uses after it name.
  converted twice = convert(".set N, 1\n.long N\n.set N, N+1\n.long N\n");
  EXPECT_EQ(twice.fatal_status, 0) << twice.messages;
  EXPECT_EQ(twice.text, "N equ 1\ndd N\nN??2 equ N+1\ndd N??2\n");
  converted once = convert(".equiv N, 1\n.equiv N, 2\n");
  EXPECT_EQ(once.fatal_status, 255);
  EXPECT_NE(once.messages.find("x.s:2:"), std::string::npos);
}

TEST(ModernDropped, DroppedLinesAreCountedByKind) {
  converted result = convert(
      ".file \"a.c\"\n"
      ".cfi_sections .debug_frame\n"
      ".text\n"
      ".cfi_startproc\nf: .cfi_def_cfa_offset 8\n.loc 1 2 3\nret\n.cfi_endproc\n"
      ".section .debug_info,\"\",@progbits\n.Ldebug: .long 5\n.string \"x\"\n.uleb128 .Lx-.Ly\n"
      ".set .Lsize, .Lx-.Ly\n"
      ".hidden helper\n"
      ".globl alias\n.set alias, f\n"
      ".text\n"
      "call helper\n"
      ".ident \"GCC\"\n.addrsig\n.addrsig_sym f\n");
  std::vector<std::pair<std::string, long>> dropped;
  for (const dropped_lines& kind : result.dropped) dropped.emplace_back(kind.kind, kind.lines);
  std::vector<std::pair<std::string, long>> expected = {
      {".cfi_* for .debug_frame", 4}, {".file", 1}, {".ident", 1}, {".loc", 1}, {".addrsig*", 2}, {".debug_* sections", 5}};
  EXPECT_EQ(dropped, expected);
  // What a debug section's line says about another symbol still counts.
  EXPECT_EQ(result.declarations, (std::vector<std::string>{"extern helper:hidden", "global alias"}));
  EXPECT_NE(result.text.find("alias equ f\n"), std::string::npos);
  EXPECT_EQ(result.text.find("debug"), std::string::npos) << result.text;
}

TEST(ModernStatements, GasOwnChecksOfTheInputWriteNothing) {
  converted result = convert(".allow_index_reg\n.sse_check warning\nnop\n.operand_check error\n.disallow_index_reg\nret\n");
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  // Each keeps its line, empty, so that NASM's line numbers stay the input's.
  EXPECT_EQ(result.text, "\n\nnop\n\n\nret\n");
}

TEST(ModernMessages, UnknownDirectivesEndTheRunNamingTheLine) {
  converted result = convert("nop\n.frobnicate 1, 2\n");
  EXPECT_EQ(result.fatal_status, 255);
  EXPECT_EQ(result.messages, "FATAL: x.s:2: \".frobnicate\", a directive gas does not know on elf32\n");
}

// gas leaves a use of a weak symbol defined in the same file to the linker;
// NASM binds it to that definition, which a strong one elsewhere then cannot
// replace. Said once per symbol, at its first use by an instruction or data.
TEST(ModernMessages, AUseOfAWeakDefinitionHereIsToldOnce) {
  converted result = convert(
      ".globl f\nf: nop\ncall w\n.long w\n"
      ".weak w\n.type w, @function\nw: ret\n.size w, .-w\n"
      ".weak quiet\nquiet: ret\n.size quiet, .-quiet\n.set alias, quiet\n");
  EXPECT_EQ(result.fatal_status, 0);
  EXPECT_EQ(result.messages,
            "x.s:3: WARNING: the weak w is defined in this file, and NASM binds this use to that definition: "
            "a strong w in another object does not replace it here\n");
}

TEST(ModernMessages, WhatNasmCannotWriteEndsTheRunNamingTheLine) {
  struct fatal_case {
    std::string gas;
    std::string_view message;
  };
  const fatal_case cases[] = {
      // gas's errors for numeric local labels: a "Nb" before any "N:" at
      // once, a "Nf" with no "N:" after it at the end, naming its line.
      {"nop\njmp 1b\n1: nop\n", "FATAL: x.s:2: a backward reference to the local label 1, which no line before"},
      {"1: nop\njmp 2f\njmp 1f\n2: jmp 1f\nret\n",
       "FATAL: x.s:3: a forward reference to the local label 1, which no line after it defines"},
      {"nop\n2147483648:\n", "FATAL: x.s:2: a local label number too large"},
      {".long 020000000000f\n", "FATAL: x.s:1: a local label number too large"},
      {"12 nop\n", "FATAL: x.s:1: a statement that starts with a digit and is no label"},
      {"jmp 1fa\n", "FATAL: x.s:1: a malformed number"},
      {"1: .long 0b101b\n", "FATAL: x.s:1: a malformed number"},
      // gas reads a CR as a blank: the rest of a text with CR line ends is one line.
      {"nop\n.file \"x.c\"\r.text\rret\r", "FATAL: x.s:2: a CR inside the line, which gas reads as a blank: "
                                              "the dropped .file would take the text after it"},
      {".ident \"x\"\rmovl $2,%ebx\n", "FATAL: x.s:1: a CR inside the line"},
      {"\n\n.symver f, f@V1\n", "FATAL: x.s:3: \".symver\", which NASM cannot express"},
      {".type f, @gnu_indirect_function\n", "FATAL: x.s:1: an indirect function"},
      // A common's visibility, before or after its .comm.
      {".comm c,4,4\n.hidden c\n", "FATAL: x.s:2: a common symbol with a visibility, which NASM's common cannot mark"},
      {".protected c\n.comm c,4\n", "FATAL: x.s:2: a common symbol with a visibility"},
      {".text 1\n", "FATAL: x.s:1: a numbered subsection"},
      {".section .x,\"q\"\n", "FATAL: x.s:1: a section flag 'q'"},
      // Call-frame information NASM's object cannot be given, or that gas refuses.
      {"nop\n.cfi_def_cfa_offset 8\n", "FATAL: x.s:2: .cfi_def_cfa_offset outside a procedure"},
      {".cfi_startproc\n.cfi_personality 0x50, p\n", "FATAL: x.s:2: a .cfi_personality encoding other than"},
      {".cfi_startproc\n.cfi_lsda 0x0c, l\n", "FATAL: x.s:2: a .cfi_lsda encoding other than"},
      {".cfi_startproc\n.cfi_val_encoded_addr 5, 0, l\n", "FATAL: x.s:2: \".cfi_val_encoded_addr\", a call-frame"},
      {".cfi_startproc\nnop\n.cfi_restore_state\n", "FATAL: x.s:3: a .cfi_restore_state without"},
      {".cfi_startproc\nnop\n.cfi_startproc\n", "FATAL: x.s:3: a .cfi_startproc inside the procedure of line 1"},
      {"nop\n.cfi_startproc\nnop\n", "FATAL: x.s:2: a .cfi_startproc that no .cfi_endproc closes"},
      {".cfi_startproc\n.data\n.cfi_offset 5, -8\n", "FATAL: x.s:3: .cfi_offset in another section than"},
      {".cfi_startproc\n.cfi_offset %xmm9, -8\n", "FATAL: x.s:2: \"%xmm9\", no register .cfi_offset knows"},
      {".cfi_startproc\n.cfi_escape 0x2e, 256\n", "FATAL: x.s:2: a .cfi_escape value that is not a byte"},
      {".cfi_startproc\n.cfi_endproc\n.cfi_sections .debug_frame\n", "FATAL: x.s:3: a .cfi_sections that changes"},
      {".cfi_sections .sframe\n", "FATAL: x.s:1: a .cfi_sections section other than"},
      {".p2align x\n", "FATAL: x.s:1: an alignment that is not a constant"},
      {".data\n.fill 1, n, 0\n", "FATAL: x.s:2: a .fill size that is not a constant"},
      {".p2align 1<<., 0\n", "FATAL: x.s:1: an alignment that is not a constant"},
      {".data\nx: .long 1\n.org x+8\n", "FATAL: x.s:3: a .org location that is not a constant"},
      {".bss\n.long 1\n", "FATAL: x.s:2: a value other than zero"},
      {"nop\n.ascii \"" + std::string(statement_reader::MAX_LINE, 'a') + "\"\n", "FATAL: x.s:2: a line longer than a mebibyte"},
      // The limit is the line's, comments included.
      {"nop # " + std::string(statement_reader::MAX_LINE, 'c') + "\nnop\n", "FATAL: x.s:1: a line longer than a mebibyte"},
      {"movl %gs:x@ntpoff, %eax\n", "FATAL: x.s:1: NASM has no R_386_TLS_LE relocation"},
  };
  for (const fatal_case& c : cases) {
    converted result = convert(c.gas);
    EXPECT_EQ(result.fatal_status, 255) << c.gas;
    EXPECT_EQ(result.messages.rfind(c.message, 0), 0u) << c.gas << "\n" << result.messages;
  }
}

TEST(ModernMessages, ACommentOpenAtTheEndIsToldWithItsLine) {
  converted result = convert("nop\nret /* to the end\n.long 1\n");
  EXPECT_EQ(result.fatal_status, 0);
  EXPECT_EQ(result.messages, "x.s:2: WARNING: a comment \"/*\" opened here runs to the end of the file\n");
  EXPECT_EQ(result.text, "nop\nret ; to the end\n;.long 1\n");
  // A CR before the line end or a ';', or inside a string, keeps a dropped line whole.
  converted kept = convert(".ident \"x\" \r\r\nmovl\r$2,%ebx\r\n.ident \"a\rb\"\r; ret\n");
  EXPECT_EQ(kept.fatal_status, 0) << kept.messages;
  EXPECT_EQ(kept.text, "\nmov ebx, 2\nret\n");
}

// "N:" defines N again and again; "Nb" names the latest definition so far and
// "Nf" the next, wherever gas reads an expression. Each definition has a name
// of its own, and a statement met again names the definitions of its place.
TEST(ModernLabels, NumericLocalLabelsNameTheNearestDefinition) {
  expect_texts({
      {"1: jmp 1f\n1: jmp 1b\n", "??1.1: jmp short ??1.2\n??1.2: jmp short ??1.2\n"},
      {"1:\njmp 1b\n1:\njmp 1b\n", "??1.1:\njmp short ??1.1\n??1.2:\njmp short ??1.2\n"},
      {"1 : a: 2:nop\njmp 2b\n", "%line 1+0 x.s\n??1.1:\na:\n??2.1: nop\n%line 1+1 x.s\njmp short ??2.1\n"},
      {"0: 1: 10: ret\ncall 0b\nmovl $10b+4, %eax\n", "%line 1+0 x.s\n??0.1:\n??1.1:\n??10.1: ret\n%line 1+1 x.s\ncall ??0.1\n"
                                                       "mov eax, ??10.1+4\n"},
      // A leading 0 makes the reference octal, as gas reads it; a definition is decimal.
      {"9: 01: jne 011b\njne 01b\n", "%line 1+0 x.s\n??9.1:\n??1.1: jne short ??9.1\n%line 1+1 x.s\njne short ??1.1\n"},
      // Hexadecimal and binary digits are no references; "0b" before no digit is.
      {"0: .long 0x1f, 0b101, 0b, 1f - 0b\n1:\n",
       "??0.1: dd 0x1f, 0b101, ??0.1, ??1.1-??0.1\n??1.1:\n"},
      {"2: .set a, 2b\nb = 2f\n2: .size a, 2b-a\n",
       "%line 1+0 x.s\n??2.1:\na equ ??2.1\n%line 1+1 x.s\nb equ ??2.2\n??2.2:\n"},
  });
  converted sized = convert(".globl f\nf: 1: nop\n.size f, 1b-f\n1: .size g, 1b-g\n.globl g\ng: ret\n");
  std::vector<std::string> expected = {"global f:notype (??1.1-f)", "global g:notype (??1.2-g)"};
  EXPECT_EQ(sized.declarations, expected);
}

TEST(ModernLines, EachInputLineKeepsItsNumber) {
  expect_texts({
      // Dropped lines between kept ones become empty lines.
      {"nop\n.loc 1 2\n\nnop\n", "nop\n\n\nnop\n"},
      // Several NASM lines from one input line count as that line.
      {"a: b: nop\nret\n", "%line 1+0 x.s\na:\nb: nop\n%line 1+1 x.s\nret\n"},
      // A long run of dropped lines gives a %line.
      {"nop\n.loc 1\n.loc 2\n.loc 3\n.loc 4\n.loc 5\n.loc 6\n.loc 7\n.loc 8\n.loc 9\nret\n",
       "nop\n%line 10+1 x.s\nret\n"},
  });
}

// NASM's own messages name the input line, however many lines came before.
TEST(ModernLines, NasmNamesTheInputLine) {
  if (std::system("nasm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no nasm";
  std::string gas =
      ".file \"x.c\"\n"
      "a: b: c: nop\n"
      ".local lc\n.comm lc,4,4\n"
      ".section .debug_info\n";
  for (int i = 0; i < 20; ++i) gas += ".long 0\n";
  gas += ".text\nnop; nop\n.data\n.byte 300\n";  // NASM warns that 300 exceeds a byte
  gas += ".text\nnop\n.byte 256\n";
  long line_of_300 = std::count(gas.begin(), gas.end(), '\n') - 3;
  converted result = convert(gas);
  ASSERT_EQ(result.fatal_status, 0) << result.messages;
  char dir_template[] = "/tmp/modern_pass_testXXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  std::string dir = dir_template;
  {
    std::ofstream asm_file(dir + "/x.asm");
    for (const std::string& line : result.declarations) asm_file << line << '\n';
    asm_file << result.prologue << "%line 0+1 x.s\n" << result.text;
  }
  std::string command = "cd " + dir + " && nasm -f elf32 -o x.o x.asm 2>messages; true";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream messages_file(dir + "/messages");
  std::stringstream messages;
  messages << messages_file.rdbuf();
  std::system(("rm -rf " + dir).c_str());
  EXPECT_NE(messages.str().find("x.s:" + std::to_string(line_of_300) + ": warning:"), std::string::npos)
      << messages.str();
  EXPECT_NE(messages.str().find("x.s:" + std::to_string(line_of_300 + 3) + ": warning:"), std::string::npos)
      << messages.str();
  EXPECT_EQ(messages.str().find("error"), std::string::npos) << messages.str();
}

}  // namespace
}  // namespace quorvex::modern
