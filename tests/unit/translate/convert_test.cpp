// The conversion pass: line dispatch, comments, labels, the end of input and the TASM frame.
#include <gtest/gtest.h>

#include <string>

#include "support/capture.hpp"

namespace quorvex {
namespace {

using testing::convert_one_line;
using testing::convert_text;

constexpr const char TASM_OPENING[] = ".386p\nCode32 segment para public use32\nassume cs:Code32, ds:Code32\n";
constexpr const char TASM_CLOSING[] = "Code32 ends\nend\n";

struct pass_case {
  const char* input;
  const char* output;  // NASM; TASM is the same between the frame lines
};

TEST(ConvertFile, DispatchesEachLine) {
  const pass_case cases[] = {
      {"", " \n"},
      {"\n", "\n \n"},
      {"  \t\n", "\n \n"},
      {"_main: movl %eax,%ebx\n", "_main:\t; basic label\nmov \tebx,\teax\n \n"},
      {"_main: \n", "_main:\t; basic label\n\n \n"},
      {".L2:\n", "_L2:\t; basic label\n \n"},
      {"a.b.c:\n", "a_b_c:\t; basic label\n \n"},
      {":\n", ":\t; basic label\n \n"},
      {"foo:bar\n", "foo:bar\n \n"},
      {"#APP\n", "#APP\n \n"},
      {"ret\n", "ret\n \n"},
      {"ret", "ret \n"},
      {"/ comment\n", " ; / comment\n \n"},
      {"// comment\n", " ; // comment\n \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    auto nasm = convert_text(c.input);
    EXPECT_EQ(nasm.output, c.output);
    EXPECT_EQ(nasm.fatal_status, 0);
    auto tasm = convert_text(c.input, 1);
    EXPECT_EQ(tasm.output, std::string(TASM_OPENING) + c.output + TASM_CLOSING);
  }
}

TEST(ConvertFile, SkipsComments) {
  const pass_case cases[] = {
      {"/* c */ movl %eax,%ebx\n", "mov \tebx,\teax\n \n"},
      {"/* x */\n", "\n \n"},
      {"/* multi\nline */\nret\n", "\nret\n \n"},
      {"/**/\nmovl %eax,%ebx\n*/\nret\n", "\nret\n \n"},
      {"movl/*x*/ %eax,%ebx\nret */\nnop\n", "\nnop\n \n"},
      {"ab/* x\n*/ret\n", "ret\n \n"},
      {"/* a ** b */\n", "\n \n"},
      {"/* a *x* / */\n", "\n \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(convert_text(c.input).output, c.output);
  }
}

// The first word is searched eight bytes at a time: "/*" at every place of
// words of every length around those loads opens a comment, "*/" does not.
TEST(ConvertFile, FindsAnOpeningAtEveryPlaceOfTheFirstWord) {
  for (std::size_t size = 2; size <= 24; ++size) {
    for (std::size_t at = 0; at + 2 <= size; ++at) {
      std::string word(size, 'a');
      word.replace(at, 2, "/*");
      SCOPED_TRACE(word);
      EXPECT_EQ(convert_text(word + "\n*/ret\n").output, "ret\n \n");
      word.replace(at, 2, "*/");
      EXPECT_NE(convert_text(word + "\nret\n").output.find("\nret\n"), std::string::npos);
    }
  }
}

TEST(ConvertFile, CommentOpenAtTheEndIsFatal) {
  struct fatal_case {
    const char* input;
    const char* trace;
  };
  const fatal_case cases[] = {
      {"/* never", "\nNeverending comment encountered!"},
      {"ret\n/* never\nends", "\nNeverending comment encountered!"},
      {"/* never *", "The comment never ends!"},
      {"/* never **", "The comment never ends!"},
      {"/*", "\nNeverending comment encountered!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string fatal = "FATAL: the input holds a /* comment that is never closed\n";
    auto quiet = convert_text(c.input);
    EXPECT_EQ(quiet.fatal_status, 1);
    EXPECT_EQ(quiet.messages, fatal);
    auto traced = convert_text(c.input, 0, 2);
    EXPECT_EQ(traced.fatal_status, 1);
    EXPECT_TRUE(traced.messages.ends_with(c.trace + std::string("\n") + fatal)) << traced.messages;
  }
  // Nothing after the comment is written, and in TASM mode no closing lines either.
  EXPECT_EQ(convert_text("/* never", 1).output, TASM_OPENING);
}

// The lines of examples/hello.s, each the way the pass writes it.
TEST(ConvertFile, RoadOfOneFile) {
  const char* input =
      "\t.file\t\"hello.c\"\n"
      "_main:\n"
      "\tpushl $LC0\n"
      "\tcall _printf\n"
      ".globl _main\n"
      ".ascii \"Hello, world!\\12\\0\"\n";
  EXPECT_EQ(convert_text(input).output,
            " ; .file \"hello.c\"\n"
            "_main:\t; basic label\n"
            "push \tDWORD LC0\n"
            "call \t_printf\n"
            "global _main\n"
            "db \"Hello, world!\", 0Dh, 0Ah, \"\", 0, \"\"\n"
            " \n");
  EXPECT_EQ(convert_text(input, 1).output,
            std::string(TASM_OPENING) +
                " ; .file \"hello.c\"\n"
                "_main:\t; basic label\n"
                "push \t(offset LC0)\n"
                "call \t_printf\n"
                "public _main\n"
                "db \"Hello, world!\", 0Dh, 0Ah, \"\", 0, \"\"\n"
                " \n" +
                TASM_CLOSING);
}

TEST(ConvertLine, TracesTheFirstWordAndItsDelimiter) {
  auto label = convert_one_line("_f: ret\n", 0, 2);
  EXPECT_EQ(label.output, "_f:\t; basic label\n");
  EXPECT_EQ(label.messages, "_f: ");

  auto directive = convert_one_line(".weird x\n", 0, 2);
  EXPECT_TRUE(directive.messages.starts_with(".weird {preproc}")) << directive.messages;
}

TEST(ConvertLine, LabelLeavesTheRestForTheNextLine) {
  EXPECT_EQ(convert_one_line("_main: movl %eax,%ebx\n").output, "_main:\t; basic label\n");
}

TEST(ConvertFile, ToleratesBinaryInput) {
  std::string bytes;
  unsigned state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 16));
  }
  for (int tasm : {0, 1}) {
    for (int debug : {0, 2}) {
      auto result = convert_text(bytes, tasm, debug);
      EXPECT_TRUE(result.fatal_status == 0 || result.fatal_status == 1 || result.fatal_status == 100 ||
                  result.fatal_status == 255);
    }
  }
}

// A name that NASM reads as one of its own words is written "$name" wherever
// it stands; TASM has no such prefix and gets the name as it is.
TEST(ConvertFile, WritesNasmReservedNamesWithTheirPrefix) {
  const struct {
    const char* input;
    const char* nasm;
    const char* tasm;  // nullptr: the input's name as it is, the NASM line without "$"
  } cases[] = {
      {"gs:", "$gs:\t; basic label\n", "gs:\t; basic label\n"},
      {"pushl gs", "push \tDWORD [$gs]\n", "push \tDWORD PTR gs\n"},
      // After an operand that cut the size letter.
      {"movl %eax,byte", "mov \tDWORD [$byte],\teax\n", "mov \tDWORD PTR byte,\teax\n"},
      {"movl $4,near+4", "mov \tDWORD [$near+4],\t4\n", "mov \tDWORD PTR near+4,\t4\n"},
      {"movl $eax,%ecx", "mov \tecx,\tDWORD $eax\n", "mov \tecx,\t(offset eax)\n"},
      {"call add", "call \t$add\n", nullptr},
      {"jmp short", "jmp \t$short\n", nullptr},
      {"movl byte+4(%ebx),%eax", "mov \teax,\tDWORD [$byte+4+ebx]\n", "mov \teax,\tDWORD PTR [byte+4+ebx]\n"},
      {".long rel,seg+4,far-near", "dd  $rel, $seg+4, $far-$near\n", nullptr},
      {".globl near", "global $near\n", "public near\n"},
      {".comm times,4", "global $times\n$times  times 4 db 0\n", "public times\ntimes  db 4 dup(?)\n"},
      {".lcomm equ,8", "$equ  times 8 db 0\n", "equ  db 8 dup(?)\n"},
      // Other names, numbers, registers and the operand of a prefix stay as they are.
      {"movl _gs,%eax", "mov \teax,\tDWORD [_gs]\n", "mov \teax,\tDWORD PTR _gs\n"},
      {".long 0x1f,gs_x,x.gs", "dd  01fh, gs_x, x_gs\n", nullptr},
      {"lock incl gs", "lock \tincl gs\n", nullptr},
  };
  for (const auto& c : cases) {
    for (int tasm = 0; tasm <= 1; ++tasm) {
      SCOPED_TRACE(std::string(c.input) + (tasm ? " (TASM)" : " (NASM)"));
      std::string expected = c.nasm;
      if (tasm && c.tasm != nullptr) expected = c.tasm;
      if (tasm && c.tasm == nullptr) std::erase(expected, '$');
      EXPECT_EQ(convert_one_line(std::string(c.input) + "\n", tasm).output, expected);
    }
  }
}

}  // namespace
}  // namespace quorvex
