// The jumps the length bounds leave open, run as a user runs the -f modes:
// the written text gives each the size gas gives it, short where it reaches,
// near where NASM found it out of reach in a round of the check (also when a
// grown jump puts another out of reach, and not before gas's pass would
// grow it), and the object is gas's. A round
// that cannot end so leaves the open jumps to NASM, as before.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

// "jmp ext" is gas's near jump to another object, [2, 5] bytes to the bounds,
// so the places after it are not exact; an alignment at such a place may pad
// up to its limit to them.
#define OPEN_START "\t.text\n\t.globl\tf\nf:\n\tjmp\text\n"

// A forward jump across an alignment that pads 9 bytes (the bounds: 0 to 10),
// 127 bytes short of its target: gas's short form.
const std::string FORWARD = OPEN_START
    "\tjmp\t.L2\n"
    "\t.p2align 4,,10\n"
    "\t.rept 118\n\tnop\n\t.endr\n"
    ".L2:\n"
    "\tret\n";

// Backward jumps, to a label and to a numeric one, across an alignment that
// pads nothing (its skip would pass its limit): 122 bytes back, short.
const std::string BACKWARD = OPEN_START
    ".L1:\n"
    "\t.p2align 4,,10\n"
    "\t.rept 120\n\tnop\n\t.endr\n"
    "\tjne\t.L1\n"
    "1:\n"
    "\t.p2align 4,,10\n"
    "\t.rept 120\n\tnop\n\t.endr\n"
    "\tjne\t1b\n"
    "\tret\n";

// Short, the first jump reaches its target; the second does not, and near
// it puts the first out of reach: gas grows both, NASM finds the second in
// the first round and the first in the second.
const std::string CHAIN = OPEN_START
    "\tjmp\t.LA\n"
    "\t.p2align 4,,10\n"
    "\t.rept 55\n\tnop\n\t.endr\n"
    "\tjmp\t.LB\n"
    "\t.rept 60\n\tnop\n\t.endr\n"
    ".LA:\n"
    "\tjmp\text\n"
    "\t.rept 64\n\tnop\n\t.endr\n"
    ".LB:\n"
    "\tret\n";

// Out of reach, the first jump grows; the second, out of reach by a byte
// with the first short, is in reach with it near, the alignment taking up
// the three bytes. gas's pass guesses the second's target as not moved, past
// the alignment, and keeps it short; a round grows it only in the next,
// when NASM finds it out of reach again.
const std::string PAST_AN_ALIGNMENT = OPEN_START
    "\tjmp\t.LK\n"
    "\tjmp\t.LJ\n"
    "\t.p2align 4,,10\n"
    "\t.rept 121\n\tnop\n\t.endr\n"
    ".LJ:\n"
    ".LK:\n"
    "\tret\n";

// The lines of text that hold word.
std::vector<std::string> lines_with(const std::string& text, const std::string& word) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(word) != std::string::npos) found.push_back(line);
  }
  return found;
}

class JumpRounds : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_.file("tmp")); }

  // quorvex with args, its TMPDIR of its own, PATH as given (default: the real one).
  tool_run quorvex(const std::vector<std::string>& args, const std::string& path = "") const {
    return run_quorvex_with_tmp(dir_, args, path);
  }

  // A nasm that runs script (sh) first on the PATH it gives back.
  std::string standin_nasm(const std::string& script) const { return install_nasm_script(dir_, script); }

  // The bytes of section .text in object, by objcopy.
  std::string text_bytes(const std::string& objcopy, const std::string& object) const {
    tool_run copied = run_program("/usr/bin/env", {objcopy, "-O", "binary", "-j", ".text", object, "text.bin"}, dir_.path());
    EXPECT_EQ(copied.status, 0) << copied.err;
    std::string bytes = dir_.read("text.bin");
    std::filesystem::remove(dir_.file("text.bin"));
    return bytes;
  }

  temp_dir dir_;
};

struct sized_case {
  const char* name;
  const char* format;
  const std::string& text;
  std::vector<std::string> jumps;  // the lines of the output with the jumps to .L labels, in order
};

TEST_F(JumpRounds, OpenJumpsTakeGasSizesAndTheObjectIsGas) {
  const sized_case CASES[] = {
      {"a forward jump gas keeps short", "elf32", FORWARD, {"jmp short ?L2"}},
      {"backward jumps gas keeps short", "elf32", BACKWARD, {"jne short ?L1", "jne short ??1.1"}},
      {"a grown jump puts the one before it out of reach", "elf32", CHAIN, {"jmp near ?LA", "jmp near ?LB"}},
      {"the same on COFF", "win32", CHAIN, {"jmp near ?LA", "jmp near ?LB"}},
      {"a jump past an alignment after one that grew", "elf32", PAST_AN_ALIGNMENT, {"jmp near ?LK", "jmp short ?LJ"}},
  };
  for (const sized_case& c : CASES) {
    SCOPED_TRACE(c.name);
    dir_.write("open.s", c.text);
    bool coff = std::string(c.format) == "win32";
    tool_run run = quorvex({"-f", c.format, "-o", "open.o", "open.s"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_with(run.err, "WARNING"), std::vector<std::string>{}) << run.err;
    std::vector<std::string> jumps;
    for (const std::string& line : lines_with(dir_.read("open.asm"), "j")) {
      if (line.starts_with("j") && line.find("ext") == std::string::npos) jumps.push_back(line);
    }
    EXPECT_EQ(jumps, c.jumps);
    tool_run gas = run_program("/usr/bin/env", {coff ? "i686-w64-mingw32-as" : "as", "--32", "-o", "gas.o", "open.s"},
                               dir_.path());
    ASSERT_EQ(gas.status, 0) << gas.err;
    std::string objcopy = coff ? "i686-w64-mingw32-objcopy" : "objcopy";
    std::string nasm_text = text_bytes(objcopy, "open.o");
    std::string gas_text = text_bytes(objcopy, "gas.o");
    // gas pads a COFF section's end to its alignment with no-ops.
    if (coff && gas_text.size() > nasm_text.size() &&
        gas_text.find_first_not_of('\x90', nasm_text.size()) == std::string::npos) {
      gas_text.resize(nasm_text.size());
    }
    EXPECT_EQ(nasm_text, gas_text);
  }
}

struct left_case {
  const char* name;
  std::string text;
  std::string nasm_script;  // empty: the real NASM
  bool no_nasm;             // a PATH without NASM
  int status;
  const char* message;
};

TEST_F(JumpRounds, ARoundThatCannotEndSoLeavesTheOpenJumpsToNasm) {
  // What the stand-ins are given last: the file NASM reads.
  const std::string last = "for file; do :; done\n";
  const left_case CASES[] = {
      {"no NASM", FORWARD, "", true, 0, "WARNING: nasm is not on PATH; open.asm is not checked\n"},
      {"NASM rejects the text for something else", FORWARD + "f:\n\tret\n", "", false, 2,
       "nasm rejects open.asm: it is written, but does not assemble\n"},
      {"NASM names a line without an open jump", FORWARD,
       last + "echo \"$file:1: error: short jump is out of range\"\nexit 1\n", false, 2,
       "open.asm:1: WARNING: nasm: error: short jump is out of range\n"},
  };
  for (const left_case& c : CASES) {
    SCOPED_TRACE(c.name);
    dir_.write("open.s", c.text);
    std::string path = c.no_nasm ? dir_.file("bin") : c.nasm_script.empty() ? "" : standin_nasm(c.nasm_script);
    tool_run run = quorvex({"-f", "elf32", "open.s"}, path);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Written as before the rounds: the open jump has no size word.
    EXPECT_EQ(lines_with(dir_.read("open.asm"), "jmp ?L2"), std::vector<std::string>{"jmp ?L2"});
  }
}

TEST_F(JumpRounds, NasmEndedByASignalInARoundLeavesTheOutputAsItWas) {
  dir_.write("open.s", FORWARD);
  dir_.write("open.asm", "old\n");
  tool_run run = quorvex({"-f", "elf32", "open.s"}, standin_nasm("kill -KILL $$\n"));
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_NE(run.err.find("FATAL: nasm was ended by signal 9 (Killed)\n"), std::string::npos) << run.err;
  EXPECT_EQ(dir_.read("open.asm"), "old\n");
  EXPECT_EQ(files_in(dir_.file("tmp")), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvex::testing
