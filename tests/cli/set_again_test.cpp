// A name given a second value where NASM's object cannot follow gas's: the
// real executable on a file of its own, the refused line named.
#include <string>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

struct set_again_case {
  const char* format;
  const char* text;     // after a first line "\tnop\n"
  const char* message;  // the rest of "FATAL: x.s:", from the refused line
};

const set_again_case REFUSED[] = {
    // The object's symbol has one value: gas writes the last, NASM would write the first.
    {"elf32", "\t.globl x\n\t.set x, 1\n\t.set x, 2\n", "4: a second value for x, a symbol the object declares"},
    {"elf32", "\tx = 1\n\tx = 2\n\t.globl x\n", "3: a second value for x, a symbol the object declares"},
    {"win32", "\t.set _x, 1\n\t.set _x, 2\n\t.set _x, 3\n\t.globl _x\n", "3: a second value for _x"},
    {"elf64", "\t.weak x\n\t.equ x, 1\n\t.equ x, 2\n", "4: a second value for x"},
    {"elf32", "\t.hidden x\n\t.set x, 1\n\t.set x, 2\n", "4: a second value for x"},
    // gas's own stops: .equiv sets once, and a label's value is its place.
    {"elf32", "\t.equiv x, 1\n\t.equiv x, 2\n", "3: a symbol given a value twice"},
    {"elf32", "\t.set x, 1\n\t.equiv x, 2\n", "3: a symbol given a value twice"},
    {"win32", "x:\tnop\n\t.set x, 2\n", "3: a symbol given a value twice"},
};

TEST(SetAgain, ASecondValueNasmCannotGiveEndsTheRunNamingItsLine) {
  for (const set_again_case& c : REFUSED) expect_refused_after_nop(c.format, c.text, c.message);
}

}  // namespace
}  // namespace quorvex::testing
