// What the -f modes refuse, run as a user runs them: the real executable on a
// file in a directory of its own, the real NASM checking what it writes. A
// refused line is a FATAL naming it, status 255 and no output; what only
// speaks is a warning and an object like gas's.
#include <string>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

using namespace std::string_literals;

struct refusal_case {
  const char* format;
  std::string text;     // after a first line "\tnop\n", so the refused line is line 2
  const char* message;  // the rest of "FATAL: x.s:2: ..."
};

tool_run convert(const temp_dir& dir, const char* format, const std::string& text) {
  dir.write("x.s", text);
  return run_quorvex({"-f", format, "x.s"}, dir.path());
}

void expect_refused(const refusal_case& c) { expect_refused_after_nop(c.format, c.text, std::string("2: ") + c.message); }

// Directives that would change the object and that neither mode translates,
// a directive gas does not know, and gas's own stops.
const refusal_case DIRECTIVES[] = {
    {"elf32", ".intel_syntax noprefix\nmov eax, 1\n", "\".intel_syntax\", which makes what follows Intel syntax"},
    {"win32", "\t.intel_syntax\n", "\".intel_syntax\", which makes what follows Intel syntax"},
    {"elf32", ".att_syntax noprefix\n", "\".att_syntax noprefix\", registers without '%'"},
    {"elf32", ".code16\nmovw $1, %ax\n", "\".code16\", which makes what follows 16-bit code"},
    {"win32", ".code16gcc\n", "\".code16gcc\", 16-bit code with 32-bit stack operations"},
    {"elf32", ".altmacro\n", "\".altmacro\", gas's other macro syntax, which the mode does not expand"},
    {"win32", "x: .rept 3\nnop\n.endr\n", "\".rept\", after a label on its line"},
    {"elf32", "x: .if 0\nnop\n.endif\n", "\".if\", after a label on its line"},
    {"elf32", ".code64\n", "\".code64\", which NASM cannot express"},
    {"elf64", ".code32\n", "\".code32\", which NASM cannot express"},
    {"win32", ".org x+16\n", "a .org location that is not a constant"},
    {"win32", ".balignw 4, 0x9090\n", "\".balignw\", a directive"},
    {"elf32", ".octa 1\n", "\".octa\", a directive"},
    {"elf32", ".dc.l 1\n", "\".dc.l\", a directive"},
    {"win32", ".hword 1\n", "\".hword\", a directive"},
    {"elf32", ".eqv x, 1\n", "\".eqv\", a directive"},
    {"elf32", ".subsection 1\n", "\".subsection\", a directive"},
    {"elf32", ".nops 4\n", "\".nops\", a directive"},
    {"win32", ".string16 \"a\"\n", "\".string16\", a directive"},
    {"elf32", ".tfloat 1.0\n", "\".tfloat\", a directive"},
    {"win32", ".ds.b 4\n", "\".ds.b\", a directive"},
    {"elf32", ".end\nnop\n", "\".end\", a directive"},
    {"elf32", ".version \"1\"\n", "\".version\", a directive"},
    {"win32", ".secidx _f\n", "\".secidx\", a directive"},
    {"elf32", ".frobnicate 1\n", "\".frobnicate\", a directive gas does not know on elf32"},
    {"win32", ".hidden _f\n", "\".hidden\", a directive gas does not know on win32"},
    // In a dropped section too: a refused line refuses everywhere.
    {"elf32", ".section .debug_info,\"\",@progbits; .altmacro\n", "\".altmacro\""},
    {"elf32", ".err\n", ".err encountered"},
    {"win32", ".abort\n", ".abort detected"},
    {"win32", ".ABORT\n", ".abort detected"},
    {"elf32", ".linkonce discard\n", "\".linkonce\", a directive the mode does not translate"},
    {"elf32", ".error \"no 64-bit build\"\n", "no 64-bit build"},
    {"elf32", ".error\n", ".error directive invoked in source file"},
    {"win32", ".error no quotes\n", ".error argument must be a string"},
    {"elf32", ".fail 499\n", ".fail 499 encountered"},
};

TEST(ModernRefusals, DirectivesTheModeDoesNotTranslateEndTheRunNamingTheLine) {
  for (const refusal_case& c : DIRECTIVES) expect_refused(c);
}

// Conditionals, macros and repetitions that gas refuses, or that have no end
// within the tool's limits: the line named is the one that opened what is left
// open, or the one whose expansion went past a limit.
const refusal_case EXPANSIONS[] = {
    {"elf32", ".if 1\nnop\n", "a \".if\" without \".endif\" before the end of the file"},
    {"win32", ".if 0\n.if 1\n.endif\n", "a \".if\" without \".endif\""},
    {"elf32", ".else\n", "\".else\" without \".if\""},
    {"elf32", ".endif\n", "\".endif\" without \".if\""},
    {"win32", ".elseif 1\n", "\".elseif\" without \".if\""},
    {"elf32", ".if 1; .else; .else\n.endif\n", "a second \".else\" in one \".if\""},
    {"elf32", ".if 0; .else; .elseif 1\n.endif\n", "\".elseif\" after \".else\""},
    {"elf32", ".if x\n.endif\n", "a condition that is not a constant at this point of the file: \"x\""},
    {"win32", ".if 1/0\n.endif\n", "a condition that is not a constant"},
    // A name set later, or to an address, has no value where gas reads the condition.
    {"elf32", ".if n\n.endif\nn = 1\n", "a condition that is not a constant at this point of the file: \"n\""},
    {"elf32", "a = .; .if a\n.endif\n", "a condition that is not a constant"},
    {"elf32", ".ifdef 1x\n.endif\n", "a symbol name expected after \".ifdef\""},
    {"win32", ".ifc a b\n.endif\n", "a comma expected between the strings of \".ifc\""},
    {"elf32", ".ifeqs a, \"a\"\n.endif\n", "a string in double quotes expected"},
    {"elf32", ".rept n\nnop\n.endr\n", "a repeat count that is not a constant"},
    {"win32", ".rept -1\nnop\n.endr\n", "a negative repeat count, which gas refuses"},
    {"elf32", ".rept 2\nnop\n", "a repetition without \".endr\" before the end of the file"},
    {"win32", ".irp r, a, b\n", "a repetition without \".endr\""},
    {"elf32", ".macro m\nnop\n", "a \".macro\" without \".endm\" before the end of the file"},
    {"elf32", ".endm\n", "\".endm\" without \".macro\""},
    {"win32", ".endr\n", "\".endr\" without \".rept\", \".irp\" or \".irpc\""},
    {"elf32", ".exitm\n", "\".exitm\" outside a macro or repetition"},
    {"elf32", ".ifc 'a', a\n.endif\n", "a string in single quotes, which gas reads as a character constant"},
    {"elf32", ".purgem m\n", "\".purgem\" of m, which no macro is named"},
    {"elf32", ".macro m; .endm; .macro M; .endm\n", "the macro m defined twice"},
    {"elf32", ".macro m a:req; .endm; m\n", "no value for the required parameter a of the macro m"},
    {"win32", ".macro m a; .endm; m 1, 2\n", "too many positional arguments to the macro m"},
    {"elf32", ".macro m a b c; .long \\a; .endm; m 1 + 2\n",
     "a macro argument beside an operator and a blank, which gas joins or splits by rules of its own"},
    {"elf32", ".macro m a, r:vararg, b; .endm\n", "a macro parameter after the \":vararg\" one"},
    {"elf32", ".macro m a, a; .endm\n", "a macro parameter named twice: a"},
    {"elf32", ".macro; .endm\n", "a \".macro\" without a name"},
    // No end: a macro that calls itself, huge counts, a statement that doubles.
    {"elf32", ".macro again; again; .endm; again\n", "macros and repetitions nested more than 100 deep, gas's limit"},
    {"win32", ".rept 1000000000; nop; .endr\n",
     "macros and repetitions that expand to more than 1048576 statements or 64 MiB in one file, the tool's limit"},
    {"elf32", ".rept 1 << 62; .rept 1 << 62; .endr; .endr\n", "macros and repetitions that expand to more than 1048576 statements"},
    {"win32", ".macro big a; big \\a\\a; .endm; big xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
     "a macro expansion whose statement grows past 1048576 bytes"},
};

TEST(ModernRefusals, ExpansionsGasRefusesOrWithoutEndEndTheRunNamingTheLine) {
  for (const refusal_case& c : EXPANSIONS) expect_refused(c);
}

// An expanded statement's fault names the input line of the call.
TEST(ModernRefusals, AFaultInAMacroNamesTheLineOfTheCall) {
  temp_dir dir;
  tool_run run = convert(dir, "elf32", ".macro load\n\tmovl (%foo), %eax\n.endm\n\tnop\n\tload\n");
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_NE(run.err.find("FATAL: x.s:5: an unknown base register in \"(%foo)\""), std::string::npos) << run.err;
}

// What gas itself refuses, or NASM would write otherwise than gas.
const refusal_case GAS_REFUSES[] = {
    {"elf32", ".data; .ascii \"a\0b\"\n"s, "a NUL byte"},
    {"win32", "fo\0o: nop\n"s, "a NUL byte"},
    {"elf32", ".p2align 31\n", "an alignment too large: beyond 2**30, the largest NASM's elf32 output takes"},
    {"elf32", ".balign 0x80000000\n", "an alignment too large: beyond 2**30"},
    {"elf32", ".p2align -1\n", "an alignment too large"},
    {"win32", ".p2align 31\n", "an alignment too large: beyond 2**13, the largest a COFF section takes"},
    {"win32", ".data; .balign 16384\n", "an alignment too large: beyond 2**13"},
    {"elf32", ".balign -4\n", "an alignment that is not a power of two"},
    {"win32", ".def _f; .scl 258; .endef\n", "a storage class outside 0 to 255"},
    {"win32", ".def _f; .scl -1; .endef\n", "a storage class outside 0 to 255"},
    {"win32", ".def _f; .scl 255; .endef\n", "the storage class of a function's end"},
    // Numbers past 64 bits and operators whose NASM value is not gas's.
    {"elf32", "movl $18446744073709551616, %eax\n", "a number that does not fit in 64 bits"},
    {"win32", ".long 0x1ffffffffffffffff\n", "a number that does not fit in 64 bits"},
    {"elf32", ".long 1+0x1ffffffffffffffff\n", "a number that does not fit in 64 bits"},
    {"elf32", ".long -18446744073709551616\n", "a number that does not fit in 64 bits"},
    {"elf32", "x: .long x<<64\n", "a shift of a name by 64, which gas makes 0 and NASM takes modulo 64"},
    {"win32", ".set n, 3; .long 1<<n\n", "a shift by a count that is not a number"},
    {"elf32", "movl (%foo), %eax\n", "an unknown base register in \"(%foo)\""},
    {"win32", "movl 8(%foo), %eax\n", "an unknown base register in \"8(%foo)\""},
    {"elf32", ".long 5/(3-3)\n", "a division by zero"},
    {"elf32", ".long 5%0\n", "a division by zero"},
    // A zero divisor inside a count or an operand that is folded first.
    {"win32", ".long 1<<(2%0)\n", "a shift by a count that is not a number"},
    {"elf32", ".long (5%0)*2\n", "a division by zero"},
    {"win32", "movl $-53*22298%0*5%7, %eax\n", "a division by zero"},
    {"elf32", ".quad (-9223372036854775807-1)/-1\n", "a quotient that does not fit in 64 bits"},
    // NASM's section line has no quoted form for these.
    {"elf32", ".section .data.[x],\"aw\"\n", "a section name with a blank, a quote, ';' or ']'"},
    {"win32", ".section \"a b\",\"dr\"\n", "a section name with a blank"},
    {"elf32", ".section \"a;b\",\"a\"\n", "a section name with a blank"},
};

TEST(ModernRefusals, InputGasRefusesEndsTheRunNamingTheLine) {
  for (const refusal_case& c : GAS_REFUSES) expect_refused(c);
}

// Listing lines and what gas reads and ignores change nothing: dropped, the
// listing counted; .warning and .fail from 500 on are gas's warnings.
TEST(ModernRefusals, ListingLinesAreDroppedAndWarningsOnlySpeak) {
  for (const char* format : {"elf32", "win32"}) {
    temp_dir dir;
    tool_run run = convert(dir, format,
                           "\t.title \"x\"\n\t.sbttl \"y\"\n\t.psize 60, 132\n\t.eject\n\t.list\n\t.nolist\n"
                           "\t.lflags\n\t.extern f\n\t.text\n\t.warning \"look\"\n\t.fail 500\n\tnop\n");
    EXPECT_EQ(run.status, 0) << format << run.err;
    EXPECT_NE(run.err.find("x.s:10: WARNING: look\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("x.s:11: WARNING: .fail 500 encountered\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("nasm"), std::string::npos) << run.err;
    std::string text = dir.read("x.asm");
    EXPECT_NE(text.find("; dropped: 7 listing lines (7 lines)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("look"), std::string::npos) << text;
  }
}

// NASM keeps 4095 characters of a name and says nothing about the rest: a
// longer global comes out local. 4095 is written, 4096 refused, wherever the
// name stands (a name only declared is written after the last line).
TEST(ModernRefusals, ANameLongerThanNasmKeepsIsRefusedWhereverItStands) {
  const char* uses[] = {"NAME:\n", ".globl NAME\n", "call NAME\n", ".long NAME+4\n", "movl $NAME, %eax\n",
                        ".comm NAME,4\n", ".set NAME, 4\n"};
  for (const char* format : {"elf32", "win32"}) {
    for (const char* use : uses) {
      for (std::size_t length : {4095, 4096}) {
        std::string text = use;
        text.replace(text.find("NAME"), 4, std::string(length, 'n'));
        temp_dir dir;
        tool_run run = convert(dir, format, "\tnop\n" + text);
        if (length == 4095) {
          EXPECT_EQ(run.status, 0) << format << ' ' << use << run.err;
          EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << format << ' ' << use;
        } else {
          EXPECT_EQ(run.status, 255) << format << ' ' << use;
          EXPECT_NE(run.err.find("FATAL: x.s:2: a name of 4096 characters, beyond NASM's 4095"), std::string::npos)
              << format << ' ' << use;
        }
      }
    }
  }
}

// NASM numbers a COFF object's sections in a signed 16-bit word: section
// 32768 (with .text, .data and .bss) is refused at its line.
TEST(ModernRefusals, TheWin32SectionPastNasmsNumbersIsRefusedAtItsLine) {
  std::string text;
  for (int i = 0; i < 32765; ++i) text += "\t.section .d" + std::to_string(i) + ",\"dr\"\n";
  temp_dir dir;
  tool_run run = convert(dir, "win32", text);
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("FATAL: x.s:32765: section 32768, beyond the 32767 sections NASM numbers"),
            std::string::npos)
      << run.err.substr(0, 400);
}

// A file name goes into every %line of the text. A line feed in it would end
// the %line and make the rest NASM source; NASM has no spelling for a control
// character there, so such a name is refused, named with the characters spelt out.
TEST(ModernRefusals, AFileNameWithAControlCharacterIsRefused) {
  const std::string name = "i\nsection .data\ndb \"PWND\"\n.s";
  temp_dir dir;
  dir.write(name, "\tnop\n");
  tool_run run = run_quorvex({"-f", "elf32", name}, dir.path());
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_NE(run.err.find("FATAL: i\\x0asection .data\\x0adb \"PWND\"\\x0a.s: a file name with a control character"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(dir.exists("i\nsection .data\ndb \"PWND\"\n.asm"));
}

// Blanks, quotes, ';' and '\\' in a name reach NASM's messages as they are.
TEST(ModernRefusals, NasmNamesAnInputWithBlanksQuotesAndSemicolonsExactly) {
  for (const std::string name : {"plain.s", "two  blanks.s", "a;b.s", "\"q\".s", "it's.s", "back`tick\\.s"}) {
    temp_dir dir;
    dir.write(name, "\tnop\n\tmovl %eax\n");
    tool_run run = run_quorvex({"-f", "elf32", name}, dir.path());
    EXPECT_EQ(run.status, 2) << name << run.err;
    EXPECT_NE(run.err.find(name + ":2: WARNING: nasm: error: "), std::string::npos) << name << run.err;
  }
}

}  // namespace
}  // namespace quorvex::testing
