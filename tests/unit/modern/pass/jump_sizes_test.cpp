// Jump sizes the -f pass proves from instruction-length bounds: "short" where
// the target is in reach under the largest lengths, "near" where it is out of
// reach under the smallest, nothing where NASM must settle it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "modern/formats/format_registry.hpp"
#include "modern/instruction/instruction_text.hpp"
#include "modern/pass/jump_sizes.hpp"
#include "modern/pass/jump_window.hpp"
#include "support/modern_convert.hpp"
#include "support/recording_context.hpp"

namespace quorvex::modern {
namespace {

using converted = testing::modern_conversion;

// The NASM line of the last jump in the text.
std::string jump_line(const converted& result) {
  std::string last;
  for (std::size_t at = 0; at < result.text.size();) {
    std::size_t end = result.text.find('\n', at);
    std::string line = result.text.substr(at, end - at);
    if (line.starts_with("j") || line.starts_with("loop")) last = line;
    at = end + 1;
  }
  return last;
}

std::string skip(int bytes) { return "\t.skip " + std::to_string(bytes) + ", 0x90\n"; }

struct jump_case {
  std::string gas;
  std::string line;  // the jump as the output has it
};

void expect_jumps(const object_format& format, std::initializer_list<jump_case> cases) {
  for (const jump_case& c : cases) {
    converted result = testing::convert_modern(c.gas, format);
    EXPECT_EQ(result.fatal_status, 0) << c.gas << result.messages;
    EXPECT_EQ(jump_line(result), c.line) << c.gas;
    EXPECT_EQ(result.text.find('\x01'), std::string::npos) << c.gas;
  }
}

TEST(JumpSizes, ReachOfTheShortFormDecidesAtItsEdges) {
  expect_jumps(ELF32, {
      // Forward: the short form reaches 127 bytes past its end.
      {"\tjmp .L1\n" + skip(127) + ".L1:\n", "jmp short ?L1"},
      {"\tjmp .L1\n" + skip(128) + ".L1:\n", "jmp near ?L1"},
      {"\tjne .L1\n" + skip(127) + ".L1:\n", "jne short ?L1"},
      {"\tjne .L1\n" + skip(128) + ".L1:\n", "jne near ?L1"},
      // Backward: 128 bytes before its end.
      {".L1:\n" + skip(126) + "\tjmp .L1\n", "jmp short ?L1"},
      {".L1:\n" + skip(127) + "\tjmp .L1\n", "jmp near ?L1"},
      {".L1:\n" + skip(127) + "\tjg .L1\n", "jg near ?L1"},
      // Numeric local labels, both ways.
      {"1:\n" + skip(10) + "\tjmp 1b\n", "jmp short ??1.1"},
      {"\tjmp 1f\n" + skip(200) + "1:\n", "jmp near ??1.1"},
  });
}

TEST(JumpSizes, UnknownLengthsBetweenLeaveTheJumpToNasm) {
  expect_jumps(ELF32, {
      // "int $0x80" may take 1 to 15 bytes as far as the table knows.
      {"\tjmp .L1\n" + skip(120) + "\tint $0x80\n.L1:\n", "jmp ?L1"},
      // The first jump reaches 124 bytes and the second: the pass leaves it
      // to the copy.
      {"\tjmp .L1\n\tjmp .L2\n" + skip(124) + ".L1:\n" + skip(1) + ".L2:\n", "jmp short ?L2"},
      // After it, code padding of up to ten bytes is unsettled too.
      {"\tjmp .L1\n\tjmp .L2\n" + skip(124) + ".L1:\n" + skip(1) + ".L2:\n\tjmp .L3\n\t.p2align 4,,10\n" + skip(120) +
           ".L3:\n",
       "jmp ?L3"},
      // Data of unknown size.
      {".L1:\n\t.ascii \"abc\"\n\tjmp .L1\n", "jmp ?L1"},
  });
}

TEST(JumpSizes, ExactPaddingIsCountedAsGasPads) {
  // Everything before is exact, so the skip of each alignment is known: 13 bytes here.
  expect_jumps(ELF32, {
      {".L1:\n" + skip(3) + "\t.p2align 4\n" + skip(110) + "\tjmp .L1\n", "jmp short ?L1"},
      {".L1:\n" + skip(3) + "\t.p2align 4\n" + skip(111) + "\tjmp .L1\n", "jmp near ?L1"},
      // A skip past the maximum pads nothing.
      {".L1:\n" + skip(3) + "\t.p2align 4,,12\n" + skip(111) + "\tjmp .L1\n", "jmp short ?L1"},
      // A forward jump's own size is open when the padding after it comes: up to 15 bytes.
      {"\tjmp .L1\n\t.p2align 4\n" + skip(112) + ".L1:\n", "jmp short ?L1"},
      {"\tjmp .L1\n\t.p2align 4\n" + skip(113) + ".L1:\n", "jmp ?L1"},
  });
}

TEST(JumpSizes, OfARunOfSmallerAlignmentsOnePads) {
  // Before the third jump the place is open by three bytes (the first jump's).
  std::string open = "\tjmp .L1\n\tjmp .L2\n" + skip(124) + ".L1:\n" + skip(1) + ".L2:\n\tjmp .L3\n";
  expect_jumps(ELF32, {
      {open + "\t.p2align 4,,10\n\t.p2align 3\n" + skip(117) + ".L3:\n", "jmp short ?L3"},
      {open + "\t.p2align 4,,10\n\t.p2align 3\n" + skip(118) + ".L3:\n", "jmp ?L3"},
      // A label between them may see both pad.
      {open + "\t.p2align 4,,10\n.L4:\n\t.p2align 3\n" + skip(117) + ".L3:\n", "jmp ?L3"},
      // A larger boundary after a smaller one pads on its own.
      {open + "\t.p2align 3\n\t.p2align 4,,10\n" + skip(117) + ".L3:\n", "jmp ?L3"},
  });
}

TEST(JumpSizes, AForwardJumpWithNoPlaceBeforeItsTargetSettlesWhatFollows) {
  expect_jumps(ELF32, {
      // jne is short: the back jump starts 125 bytes after .L0, not 129.
      {".L0:\n\tjne .L1\n" + skip(120) + ".L1:\n" + skip(3) + "\tjmp .L0\n", "jmp short ?L0"},
      {".L0:\n\tjne 1f\n" + skip(120) + "1:\n" + skip(3) + "\tjmp .L0\n", "jmp short ?L0"},
      // A label between them is a place the jump's doubt stays in.
      {".L0:\n\tjne .L1\n" + skip(60) + ".L2:\n" + skip(60) + ".L1:\n" + skip(3) + "\tjmp .L0\n", "jmp ?L0"},
  });
}

TEST(JumpSizes, TargetsGasLeavesToTheLinkerAreNearOrLeftToNasm) {
  expect_jumps(ELF32, {
      // A weak symbol may be replaced at link time: gas writes the long form
      // with a relocation, .weak before the jump or after it. A global one
      // gas sizes like any label.
      {"\t.weak f\nf:\n\tjmp f\n", "jmp near f"},
      {"\tjmp f\n\t.weak f\nf:\n", "jmp near f"},
      {"\t.weak f\n\tjmp f\nf:\n", "jmp near f"},
      // So is one the bounds leave open (across an alignment whose padding
      // they do not know), which would be NASM's.
      {"\tjmp elsewhere\nf:\n\t.p2align 4,,10\n" + skip(120) + "\tjne f\n\t.weak f\n", "jne near f"},
      {"\t.globl f\nf:\n\tjmp f\n", "jmp short f"},
      {"\tjmp f\n\t.globl f\nf:\n", "jmp short f"},
      // Another section, or no definition at all.
      {".L1:\n\t.section .text.b,\"ax\",@progbits\n\tjmp .L1\n", "jmp ?L1"},
      {"\tjmp elsewhere\n", "jmp elsewhere"},
      // A static function's own label is sized like any.
      {"f:\n\tjmp f\n", "jmp short f"},
      // jecxz and loop have only the short form.
      {".L1:\n\tjecxz .L1\n", "jecxz ?L1"},
      {".L1:\n\tloop .L1\n", "loop ?L1"},
  });
  expect_jumps(WIN32, {
      {"\t.globl _f\n_f:\n\tjmp _f\n", "jmp short _f"},
      {"\tjmp L1\n" + skip(300) + "L1:\n", "jmp near L1"},
  });
}

TEST(JumpSizes, AJumpSizedBeforeItsTargetTurnedWeakIsRefused) {
  converted result = testing::convert_modern("f:\n\tjmp f\n\t.weak f\n", ELF32);
  EXPECT_EQ(result.fatal_status, 255);
  EXPECT_NE(result.messages.find("FATAL: x.s:2: a jump to f sized by its distance"), std::string::npos)
      << result.messages;
}

TEST(JumpSizes, TheMarkByteIsRefusedOutsideStrings) {
  converted result = testing::convert_modern("\tmovl $1, %eax\x01\n", ELF32);
  EXPECT_EQ(result.fatal_status, 255);
  EXPECT_NE(result.messages.find("FATAL: x.s:1: a control character 0x01 outside a string"), std::string::npos)
      << result.messages;
  converted in_string = testing::convert_modern("\t.ascii \"\x01\"\n", ELF32);
  EXPECT_EQ(in_string.fatal_status, 0) << in_string.messages;
}

TEST(JumpSizes, AMarkIsReplacedOnlyWhole) {
  // One target, 300 bytes into section 1.
  const jump_target targets[] = {{1, {300, 300}}};
  struct mark_case {
    std::string_view text;
    std::size_t used;
    std::string_view written;
  };
  const mark_case cases[] = {
      {"\x01" "0 1 0 0 5 0\x01jmp", 13, "near "},
      {"\x01" "0 1 200 200 5 0\x01", 17, "short "},
      {"\x01" "0 2 0 0 5 0\x01", 13, ""},  // a jump from another section
      {"\x01" "9 1 0 0 5 0\x01", 13, ""},  // no such target
      {"\x01" "0 1 0 0 7 0\x01", 0, ""},   // no jump is 7 bytes long
      {"\x01" "0 1 x\x01", 0, ""},
      {"\x01" "0 1 0 0 5", 0, ""},
  };
  for (const mark_case& c : cases) {
    std::string written;
    {
      sink out(written);
      jump_window window(out, targets);
      jump_mark mark;
      EXPECT_EQ(read_jump_mark(c.text, mark), c.used) << c.text;
      if (c.used != 0) window.mark(mark);
      window.finish();
      out.flush();
    }
    EXPECT_EQ(written, c.written) << c.text;
  }
}

// The jump lines of the text, in order.
std::string jump_lines(const converted& result) {
  std::string lines;
  for (std::size_t at = 0; at < result.text.size();) {
    std::size_t end = result.text.find('\n', at);
    std::string line = result.text.substr(at, end - at);
    if (line.starts_with("j")) lines += line + "\n";
    at = end + 1;
  }
  return lines;
}

TEST(JumpSizes, TheCopySettlesJumpsAcrossTheJumpsItSized) {
  struct window_case {
    std::string gas;
    std::string lines;
  };
  const window_case cases[] = {
      // The second jump is short, so the first reaches 126 bytes, not 129.
      {"\tjmp .L1\n\tjmp .L2\n" + skip(124) + ".L1:\n" + skip(1) + ".L2:\n",
       "jmp short ?L1\njmp short ?L2\n"},
      // A chain: each jump is settled only once the one after it is.
      {"\tjne .L1\n\tjne .L2\n\tjne .L3\n" + skip(119) + ".L3:\n" + skip(1) + ".L2:\n" + skip(1) + ".L1:\n",
       "jne short ?L1\njne short ?L2\njne short ?L3\n"},
      // A near jump between pushes the label out of reach, or not.
      {"\tjmp .L1\n\tjmp .L2\n" + skip(123) + ".L1:\n" + skip(10) + ".L2:\n",
       "jmp near ?L1\njmp near ?L2\n"},
      {"\tjmp .L1\n\tjmp .L2\n" + skip(119) + ".L1:\n" + skip(10) + ".L2:\n",
       "jmp short ?L1\njmp near ?L2\n"},
      // The jump between goes to a label after the first one's: still counted.
      {"\tjmp .L1\n\tjmp .L2\n" + skip(120) + ".L1:\n" + skip(3) + ".L2:\n",
       "jmp short ?L1\njmp short ?L2\n"},
      // A jump left to NASM between keeps its doubt.
      {"\tjmp .L1\n\tjmp .L2\n" + skip(124) + ".L1:\n" + skip(1) + "\tint $0x80\n.L2:\n",
       "jmp ?L1\njmp ?L2\n"},
      // A jump in another section lies between in the text only.
      {"\tjmp .L1\n\t.section .text.b\n\tjmp .L2\n" + skip(130) + ".L2:\n\t.text\n\tjmp .L3\n" + skip(123) +
           ".L1:\n\tint $0x80\n.L3:\n",
       "jmp ?L1\njmp near ?L2\njmp ?L3\n"},
  };
  for (const window_case& c : cases) {
    converted result = testing::convert_modern(c.gas, ELF32);
    EXPECT_EQ(result.fatal_status, 0) << c.gas << result.messages;
    EXPECT_EQ(jump_lines(result), c.lines) << c.gas;
  }
}

// Length bounds of single statements, against gas's bytes.
TEST(InstructionLengths, CompilerFormsAreExact) {
  struct length_case {
    std::string_view statement;
    int least, most;
  };
  const length_case cases[] = {
      {"movl %eax, %ebx", 2, 2},          {"movl 4(%esp), %eax", 4, 4},     {"movl (%ebp), %eax", 3, 3},
      {"movl 0(%eax), %ecx", 2, 2},       {"movl 200(%eax), %ecx", 6, 6},   {"movl foo, %eax", 5, 5},
      {"movl foo, %ecx", 6, 6},           {"movl %gs:20, %eax", 6, 6},      {"movl $0, 8(%esp)", 8, 8},
      {"movb $1, %al", 2, 2},             {"movw $1, %ax", 4, 4},           {"addl $1, %eax", 3, 3},
      {"addl $1000, %eax", 5, 5},         {"addl $1000, %ecx", 6, 6},       {"addl $-1, %ecx", 3, 3},
      {"addl $0xffffffff, %ecx", 3, 3},   {"addb $1, %al", 2, 2},           {"addl $foo, %eax", 5, 5},
      {"testl $1, %eax", 5, 5},           {"testb $1, %cl", 3, 3},          {"sall $2, %eax", 3, 3},
      {"sall $1, %eax", 2, 2},            {"sarl %cl, %edx", 2, 2},         {"pushl $4", 2, 2},
      {"pushl $foo", 5, 5},               {"pushl %ebx", 1, 1},             {"leal (%eax,%eax,2), %eax", 3, 3},
      {"leal .LC0@GOTOFF(%ebx), %eax", 6, 6}, {"movzbl (%eax), %ecx", 3, 3}, {"imull $12, %eax, %edx", 3, 3},
      {"imull %edx, %eax", 3, 3},         {"incl %eax", 1, 1},              {"xchgl %eax, %edx", 1, 1},
      {"call foo@PLT", 5, 5},             {"call *%eax", 2, 2},             {"jmp *.L7(,%eax,4)", 7, 7},
      {"ret", 1, 1},                      {"ret $4", 3, 3},                 {"rep stosl", 2, 2},
      {"fldl 8(%esp)", 4, 4},             {"fstp %st(1)", 2, 2},            {"fstsw %ax", 3, 3},
      {"movsd 8(%esp), %xmm0", 6, 6},     {"pxor %xmm0, %xmm0", 4, 4},      {"cvtsi2sdl %eax, %xmm1", 4, 4},
      {"jmp .L1", 2, 5},                  {"jne .L1", 2, 6},                {"jecxz .L1", 2, 2},
      {"int $0x80", 1, 15},               {"vaddps %ymm0, %ymm1, %ymm2", 4, 6},
  };
  for (const length_case& c : cases) {
    testing::recording_context ctx;
    nasm_text out;
    written_instruction written;
    append_instruction(c.statement, ctx, out, written);
    EXPECT_EQ(written.length.least, c.least) << c.statement;
    EXPECT_EQ(written.length.most, c.most) << c.statement;
  }
}

}  // namespace
}  // namespace quorvex::modern
