// The -f win32 pass in-process: mingw GCC and clang's COFF gas text in, NASM
// text, declarations, the dropped summary and fatal conditions out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/formats/format_registry.hpp"
#include "support/capture.hpp"
#include "support/modern_convert.hpp"

namespace quorvex::modern {
namespace {

using converted = testing::modern_conversion;

// A fatal condition comes back as data, not as the end of the test program: fatal_status is 0 or
// 255 and the message is in messages, so a test can run several inputs one after another.
converted convert(std::string_view gas) { return testing::convert_modern(gas, WIN32); }

struct text_case {
  std::string_view gas;
  std::string_view nasm;
};

// Compares the whole text, not a part, so an extra line fails the row. The three standard sections
// do not show up in it because they are written to the prologue. A row must also pass without a
// warning.
void expect_texts(std::initializer_list<text_case> cases) {
  for (const text_case& c : cases) {
    converted result = convert(c.gas);
    EXPECT_EQ(result.text, c.nasm) << "input: " << c.gas;
    EXPECT_EQ(result.fatal_status, 0) << "input: " << c.gas << "\n" << result.messages;
    EXPECT_EQ(result.messages.find("WARNING"), std::string::npos) << "input: " << c.gas << "\n" << result.messages;
  }
}

TEST(Win32Format, IsListedForTheDriver) {
  bool found = false;
  // Looks for the name, so the place of win32 in ALL_FORMATS does not matter.
  for (const object_format* format : ALL_FORMATS) found = found || format->name == "win32";
  EXPECT_TRUE(found);
}

TEST(Win32Sections, EveryObjectStartsWithTheThreeSectionsAtGasAlignment) {
  converted result = convert("");
  // Even empty input gets these lines, and they must follow each other in this order. The last one
  // makes .text current again after .bss, since gas starts a file in .text. The alignment has to
  // be written out because NASM's own default for a win32 code section is 16.
  EXPECT_NE(result.prologue.find("section .text code align=4\n"
                                 "section .data data align=4\n"
                                 "section .bss bss align=4\n"
                                 "section .text\n"),
            std::string::npos)
      << result.prologue;
}

// Flags decide the kind where they are given, and the name decides only without them:
// .text.startup is code with "x" but data with no flags. With "dr" the 'r' comes last and gives
// rdata; with "rd" the 'd' comes last and gives data.
TEST(Win32Sections, KindFollowsGasNamesAndMingwFlagLetters) {
  expect_texts({
      {"\t.section .rdata,\"dr\"\n", "section .rdata rdata align=4\n"},
      {"\t.section\t.text.startup,\"x\"\n", "section .text.startup code align=4\n"},
      {"\t.section .text.unlikely,\"x\"\n", "section .text.unlikely code align=4\n"},
      {"\t.section .ctors,\"w\"\n", "section .ctors data align=4\n"},
      {"\t.section .x,\"dw\"\n", "section .x data align=4\n"},
      // 'd' after 'r' makes it writable again, as gas reads the letters in turn.
      {"\t.section .x,\"rd\"\n", "section .x data align=4\n"},
      {"\t.section .x,\"b\"\n", "section .x bss align=4\n"},
      {"\t.section .x,\"n\"\n", "section .x info align=4\n"},
      // Only .text, .data, .bss and .rdata are known by name; any other is writable data.
      {"\t.section .rdata\n", "section .rdata rdata align=4\n"},
      {"\t.section .text.startup\n", "section .text.startup data align=4\n"},
      {"\t.section .bss.x\n", "section .bss.x data align=4\n"},
      {"\t.section .drectve\n", "section .drectve data align=4\n"},
  });
}

TEST(Win32Sections, DebugSectionsAreDroppedWithEverythingInThem) {
  converted result = convert(
      "\t.section\t.debug_info,\"dr\"\n"
      "Ldebug_info0:\n"
      "\t.long\t0x1f\n"
      "\t.secrel32\tLdebug_abbrev0\n"
      "\t.text\n"
      "\tret\n");
  // The .secrel32 line would end the run in a kept section, as Win32Fatal shows. Status 0 here
  // means that lines of a dropped section are skipped before their directives are judged.
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  EXPECT_EQ(result.text.find("debug"), std::string::npos) << result.text;
  EXPECT_EQ(result.text.find("secrel"), std::string::npos) << result.text;
  EXPECT_NE(result.text.find("ret\n"), std::string::npos) << result.text;
  // Stops the test if the summary has another length, as the lines below index its first entry.
  ASSERT_EQ(result.dropped.size(), 1u);
  EXPECT_EQ(result.dropped[0].kind, ".debug_* sections");
  // The .section line itself, the label, .long and .secrel32 make four; .text ends the dropped
  // section and is not counted.
  EXPECT_EQ(result.dropped[0].lines, 4);
}

// Without COMDAT the linker keeps the copy of each object that has one. Were the symbol global,
// two such objects would define it twice, so the .globl must not lead to a declaration.
TEST(Win32Sections, AComdatCopyIsAPlainSectionWhoseSymbolStaysLocal) {
  for (std::string_view gas : {
           // clang's spelling.
           "\t.section\t.rdata$.refptr._x,\"dr\",discard,.refptr._x\n"
           "\t.globl\t.refptr._x\n"
           ".refptr._x:\n"
           "\t.long\t_x\n",
           // gas's.
           "\t.section\t.rdata$.refptr._x,\"dr\"\n"
           "\t.linkonce\tdiscard\n"
           "\t.globl\t.refptr._x\n"
           ".refptr._x:\n"
           "\t.long\t_x\n",
       }) {
    converted result = convert(gas);
    EXPECT_EQ(result.fatal_status, 0) << result.messages;
    EXPECT_NE(result.text.find("section .rdata$.refptr._x rdata align=4\n"), std::string::npos) << result.text;
    EXPECT_EQ(result.text.find("comdat"), std::string::npos) << result.text;
    // NASM ties a name with a leading dot to the label before it, so the dot becomes '?'.
    EXPECT_NE(result.text.find("?refptr._x:\ndd _x\n"), std::string::npos) << result.text;
    // The whole list is compared: _x is used but not defined here and becomes extern, and
    // .refptr._x must be absent in spite of its .globl.
    EXPECT_EQ(result.declarations, std::vector<std::string>{"extern _x"});
  }
}

// one_only permits no second copy, so there are no duplicates to merge and the symbol can be
// global, unlike that of a discard section. Both spellings, the flag list and .linkonce, must give
// the same result.
TEST(Win32Sections, AOneOnlySectionIsPlainAndItsSymbolGlobal) {
  for (std::string_view gas : {
           "\t.section\t.text$f,\"xr\",one_only,_f\n"
           "\t.globl\t_f\n"
           "_f:\n",
           "\t.section\t.text$f,\"xr\"\n"
           "\t.linkonce\tone_only\n"
           "\t.globl\t_f\n"
           "_f:\n",
       }) {
    converted result = convert(gas);
    EXPECT_EQ(result.fatal_status, 0) << result.messages;
    EXPECT_NE(result.text.find("section .text$f code align=4\n"), std::string::npos) << result.text;
    EXPECT_EQ(result.declarations, std::vector<std::string>{"global _f"});
  }
}

// clang's jump table of a function in a one_only section: kept with the
// function's section, which is a plain one, so a plain one too.
TEST(Win32Sections, AnAssociativeSectionIsPlain) {
  // The table lands in .rdata under that plain name. A discard section is refused when it shares a
  // name with a plain one, but an associative one is accepted and simply loses its tie to _f.
  converted result = convert(
      "\t.section\t.text$f,\"xr\",one_only,_f\n"
      "_f:\n"
      "\tjmp\t*LJTI0_0(,%eax,4)\n"
      "\t.section\t.rdata,\"dr\",associative,_f\n"
      "LJTI0_0:\n"
      "\t.long\tL1\n"
      "\t.text\n"
      "L1:\n");
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  EXPECT_NE(result.text.find("section .rdata rdata align=4\n"), std::string::npos) << result.text;
  EXPECT_EQ(result.text.find("comdat"), std::string::npos) << result.text;
}

// On this format "@12" after a name is part of the name and not a relocation suffix. Only a name
// that begins with '@' needs the '$', and an offset follows it unchanged: @f@8+4 becomes $@f@8+4.
TEST(Win32Names, DecorationsKeepTheirSpelling) {
  expect_texts({
      {"_f@12:\n\tret\t$12\n", "_f@12:\nret 12\n"},
      // NASM starts no name with '@' but behind its '$'.
      {"@f@8:\n\tret\n", "$@f@8:\nret\n"},
      {"\tcall\t@f@8\n", "call $@f@8\n"},
      {"\tcall\t_f@12\n", "call _f@12\n"},
      {"\tcall\t*__imp__GetTickCount@0\n", "call [__imp__GetTickCount@0]\n"},
      {"\tmovl\t__imp___iob, %eax\n", "mov eax, [__imp___iob]\n"},
      {"\tpushl\t$_f@12\n", "push dword _f@12\n"},
      {"\t.long\t@f@8+4\n", "dd $@f@8+4\n"},
      // mingw's local labels have no dot; clang's do.
      {"LC0:\n\t.ascii \"a\\0\"\n", "LC0:\ndb \"a\", 0\n"},
      {"L_.str:\n\t.asciz \"a\"\n", "L_.str:\ndb \"a\", 0\n"},
  });
}

TEST(Win32Data, ALineFeedStaysOneByteAndAlignmentCountsBytes) {
  expect_texts({
      {"\t.ascii \"%s\\12\\0\"\n", "db \"%s\", 10, 0\n"},
      {"\t.asciz \"two\\nlines\\n\"\n", "db \"two\", 10, \"lines\", 10, 0\n"},
      // .align counts bytes on COFF.
      {"\t.data\n\t.align 32\n", "section .data\n%line 2+0 x.s\nsectalign 32\ntimes (32 - ($ - $$) % 32) % 32 db 0\n"},
      {"\t.align 4\n",
       "%line 1+0 x.s\nsectalign 4\n??pad1 equ (4 - ($ - $$) % 4) % 4\ntimes ??pad1 == 1 db 0x90\ntimes ??pad1 == 2 db 0x66, 0x90\n"
       "times ??pad1 == 3 db 0x8d, 0x76, 0\n"},
      {"\t.data\n\t.space 6, 0xaa\n", "section .data\ntimes 6 db 0xaa\n"},
  });
}

TEST(Win32Symbols, DefBlocksAreDroppedAndExternalClassMakesAGlobal) {
  converted result = convert(
      "\t.def\t_visible;\t.scl\t2;\t.type\t32;\t.endef\n"
      "_visible:\n"
      "\tcall\t_helper\n"
      "\t.def\t_helper;\t.scl\t3;\t.type\t32;\t.endef\n"
      "_helper:\n"
      "\tret\n"
      "\t.def\t_puts;\t.scl\t2;\t.type\t32;\t.endef\n"
      // clang puts each on its own line.
      "\t.def\t_main;\n"
      "\t.scl\t2;\n"
      "\t.type\t32;\n"
      "\t.endef\n"
      "_main:\n"
      "\tjmp\t_puts\n");
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  // No .globl is needed: class 2 makes a defined name global and an undefined one extern. _helper
  // has class 3 and is defined here, so it gets no declaration. The order is that of the source.
  EXPECT_EQ(result.declarations, (std::vector<std::string>{"global _visible", "extern _puts", "global _main"}));
  ASSERT_EQ(result.dropped.size(), 1u);
  EXPECT_EQ(result.dropped[0].kind, ".def");
  // Source lines are counted, not statements: three blocks on one line each and one block spread
  // over four lines make seven.
  EXPECT_EQ(result.dropped[0].lines, 7);
  EXPECT_EQ(result.text.find("scl"), std::string::npos) << result.text;
}

// The .def block is the family's state of one pass: a file that ends inside
// one leaves nothing open for the next.
TEST(Win32Symbols, EachFileStartsOutsideADefBlock) {
  // Both conversions run in one process, so a block left open in lasting state would let the lone
  // .scl below pass.
  EXPECT_EQ(convert("\t.def\t_open;\n").fatal_status, 0);
  converted next = convert("\t.scl\t2\n");
  EXPECT_EQ(next.fatal_status, 255);
  EXPECT_NE(next.messages.find(".scl outside a .def block"), std::string::npos) << next.messages;
}

TEST(Win32Symbols, ClangsFeatureSymbolIsAnAbsoluteGlobal) {
  // Class 3 alone would leave the symbol local; the .globl makes it global all the same. The '$'
  // that a leading '@' needs must be in both the equ line and the declaration, or they would not
  // match.
  converted result = convert(
      "\t.def\t@feat.00;\n"
      "\t.scl\t3;\n"
      "\t.type\t0;\n"
      "\t.endef\n"
      "\t.globl\t@feat.00\n"
      ".set @feat.00, 1\n");
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  EXPECT_NE(result.text.find("$@feat.00 equ 1\n"), std::string::npos) << result.text;
  EXPECT_EQ(result.declarations, std::vector<std::string>{"global $@feat.00"});
}

TEST(Win32Symbols, CommonAlignmentIsAPowerOfTwoPassedToTheLinker) {
  converted result = convert("\t.comm\t_block, 32, 5\n\t.comm\t_plain, 12\n");
  EXPECT_EQ(result.fatal_status, 0) << result.messages;
  // The third operand is an exponent: 5 asks for 2**5 = 32 bytes. It reaches the linker as an
  // option in .drectve, whose leading blank keeps it apart from an option before it. The pass then
  // returns to .text, or the code that follows would land in .drectve.
  EXPECT_NE(result.text.find("common _block 32\n"
                             "section .drectve data align=4\n"
                             "db ' -aligncomm:\"_block\",5'\n"
                             "section .text\n"),
            std::string::npos)
      << result.text;
  EXPECT_NE(result.text.find("common _plain 12\n"), std::string::npos) << result.text;
  EXPECT_EQ(result.text.find("aligncomm:\"_plain\""), std::string::npos) << result.text;
  // The `common` lines stand in the text itself, so neither name may be declared a second time.
  EXPECT_TRUE(result.declarations.empty());
}

TEST(Win32Fatal, WhatNasmsWin32OutputCannotSayEndsTheRunNamingTheLine) {
  struct fatal_case {
    std::string_view gas;
    std::string_view reason;
  };
  const fatal_case cases[] = {
      {"\tmovl\t_x@GOTOFF(%ebx), %eax\n", "a relocation suffix that win32 does not have"},
      {"\tmovl\t_x@SECREL32(%esi), %eax\n", "no @SECREL32 relocation"},
      {"\t.long\t_x@secrel32\n", "no @SECREL32 relocation"},
      {"\tcall\t_f@PLT\n", "a relocation suffix that win32 does not have"},
      {"\t.weak\t_w\n", "\".weak\", which NASM cannot express"},
      {"\t.secrel32\t_x\n", "\".secrel32\", which NASM cannot express"},
      {"\t.rva\t_x\n", "\".rva\", which NASM cannot express"},
      {"\t.section .x,\"xw\"\n", "a writable code section"},
      {"\t.section .x,\"s\"\n", "a section flag 's'"},
      {"\t.linkonce discard\n", "a COMDAT section of code"},
      {"\t.section .data$v,\"w\",discard,_v\n", "a COMDAT section of code or writable data"},
      {"\t.section .rdata,\"dr\"; .section .rdata,\"dr\",discard,__real@3ff0000000000000\n",
       "a COMDAT section named like a plain one"},
      {"\t.scl\t2\n", ".scl outside a .def block"},
      {"\t.linkonce\tnewest\n", "an unknown .linkonce selection \"newest\""},
      {"\t.comm\t_c, 4, 16\n", "a common alignment beyond 2**15"},
  };
  for (const fatal_case& c : cases) {
    converted result = convert(std::string("\tnop\n") + std::string(c.gas));
    EXPECT_EQ(result.fatal_status, 255) << c.gas;
    EXPECT_NE(result.messages.find("FATAL: x.s:2: "), std::string::npos) << c.gas << "\n" << result.messages;
    EXPECT_NE(result.messages.find(c.reason), std::string::npos) << c.gas << "\n" << result.messages;
  }
}

TEST(Win32Fatal, ElfOnlyDirectivesEndTheRun) {
  for (std::string_view directive : {".hidden _f", ".size _f, 4", ".symver _f, f@V1"}) {
    converted result = convert("\t" + std::string(directive) + "\n");
    EXPECT_EQ(result.fatal_status, 255) << directive;
    // The message must quote the directive alone, so the text is cut at the first blank: ".size
    // _f, 4" gives ".size".
    EXPECT_NE(result.messages.find("FATAL: x.s:1: \"" + std::string(directive.substr(0, directive.find(' '))) + "\", "),
              std::string::npos)
        << directive << "\n" << result.messages;
  }
}

}  // namespace
}  // namespace quorvex::modern
