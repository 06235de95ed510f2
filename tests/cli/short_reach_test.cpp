// loop and jcxz, whose one form is an 8-bit displacement, where NASM would
// write another value than gas or stop without saying why: the real
// executable and the real NASM, the refused jump's line named.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

struct short_reach_case {
  const char* format;
  std::string text;     // after a first line "\tnop\n"
  const char* message;  // the rest of "FATAL: x.s:", from the refused jump's line
};

// 300 bytes of nops: past a signed byte from anywhere on either side.
const std::string FAR = "\t.fill 300, 1, 0x90\n";

const short_reach_case REFUSED[] = {
    // gas relocates a jump to a global or weak label against the symbol; NASM resolves it and cannot reach.
    {"elf32", "\t.globl g\n\tloop g\n" + FAR + "g:\tret\n", "3: a loop or jcxz to g, a global or weak label of its section, beyond"},
    {"elf32", "g:" + FAR + "\tjecxz g\n\t.globl g\n", "3: a loop or jcxz to g, a global or weak label"},
    {"elf32", "\t.weak w\n\tloopne w\n" + FAR + "w:\tret\n", "3: a loop or jcxz to w, a global or weak label"},
    // jcxz is three bytes: one 126 bytes after its target ends 129 after it, where a loop's would end 128.
    {"elf32", "g:\t.fill 126, 1, 0x90\n\tjcxz g\n\t.globl g\n", "3: a loop or jcxz to g, a global or weak label"},
    // A label of another section is an addend in the byte: NASM would cut 300 to 0x2b.
    {"elf32", "\t.text\n\tloop o\n\t.section .text.b,\"ax\"\n" + FAR + "o:\tret\n", "3: a loop or jcxz to o in another section"},
    {"elf32", "\t.section .text.b,\"ax\"\n" + FAR + "o:\tret\n\t.text\n\tloop o\n", "6: a loop or jcxz to o in another section"},
    {"elf32", "\t.text\n\tloop o\n\t.section .text.b,\"ax\"\n\tloop o\n" + FAR + "o:\n",
     "5: loops or jcxz to o from two sections before its label"},
    // A numeric label is such a label too, before the jump or after it.
    {"elf32", "\t.text\n\tloopz 1f\n\t.section .text.b,\"ax\"\n" + FAR + "1:\tret\n", "3: a loop or jcxz to 1f in another section"},
    {"elf32", "\t.section .text.b,\"ax\"\n" + FAR + "1:\tret\n\t.text\n\tjecxz 1b\n", "6: a loop or jcxz to 1b in another section"},
    // NASM's win32 output writes no relocation of a byte, and a wrong one without a word: near or not.
    {"win32", "\tloop _ext\n", "2: a loop or jcxz to _ext, no label of its section: NASM's output"},
    {"win32", "\tloop _o\n\t.section .text$b,\"x\"\n_o:\tret\n", "2: a loop or jcxz to _o, no label of its section"},
    {"win32", "\t.section .text$b,\"x\"\n1:\tret\n\t.text\n\tjcxz 1b\n", "5: a loop or jcxz to 1b, no label"},
    // Past a label of the file the pass holds no place: an expression of one is refused, defined before or after.
    {"elf32", "\t.text\n\tloop o+8\n\t.data\no:\t.long 1\n", "3: a loop or jcxz to an expression of o, a label of the file"},
    {"elf32", "o:\tret\n\tjcxz o+1\n", "3: a loop or jcxz to an expression of o, a label of the file"},
    {"elf32", "\tloopnz 1f+2\n1:\tret\n", "2: a loop or jcxz to an expression of a numeric label"},
    {"elf32", "\tloop ext-ext2\n", "2: a loop or jcxz to an expression of several symbols"},
    {"win32", "\tloop _ext+4\n", "2: a loop or jcxz to _ext, no label of its section"},
};

TEST(ShortReach, AJumpWhoseByteCannotHoldGasValueEndsTheRunNamingItsLine) {
  for (const short_reach_case& c : REFUSED) expect_refused_after_nop(c.format, c.text, c.message);
}

// In reach, or to a name the linker places where the format relocates a byte, each converts.
TEST(ShortReach, AJumpInReachConverts) {
  const std::pair<const char*, std::string> converts[] = {
      {"elf32", "\t.globl g\n\tloop g\n\t.fill 127, 1, 0x90\ng:\tret\n"},
      {"elf32", "g:\t.fill 124, 1, 0x90\n\tjcxz g\n\t.globl g\n"},
      {"elf32", "\tloop o\n\t.section .text.b,\"ax\"\n\t.fill 127, 1, 0x90\no:\tret\n"},
      {"elf32", "\tloop ext\n" + FAR + "\tjecxz ext\n"},
      {"win32", "_f:\tnop\n\tloop _f\n\tjecxz 1f\n1:\tret\n"},
      // '.' alone and numbers: a distance in the section, which NASM settles as gas does or refuses;
      // an undefined name and a number: a relocation with its addend, as gas writes it.
      {"elf32", "\tloop .+2-0x70\n\tjecxz .\n\tloop ext+4\n"},
  };
  for (const auto& [format, text] : converts) {
    temp_dir dir;
    dir.write("x.s", text);
    tool_run run = run_quorvex({"-f", format, "x.s"}, dir.path());
    EXPECT_EQ(run.status, 0) << format << ": " << text << run.err;
  }
}

}  // namespace
}  // namespace quorvex::testing
