// The -f run of the real executable (elf32, win32), checked by the real NASM (and by
// stand-ins for a NASM that rejects, is missing or is killed), in a directory
// of its own.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/fixed_texts.hpp"
#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

// What gcc -m32 -O2 -fno-pic -S writes for a main that prints a string.
const std::string HELLO =
    "\t.file\t\"hello.c\"\n"
    "\t.text\n"
    "\t.section\t.rodata.str1.1,\"aMS\",@progbits,1\n"
    ".LC0:\n"
    "\t.string\t\"hello\"\n"
    "\t.section\t.text.startup,\"ax\",@progbits\n"
    "\t.p2align 4\n"
    "\t.globl\tmain\n"
    "\t.type\tmain, @function\n"
    "main:\n"
    ".LFB0:\n"
    "\t.cfi_startproc\n"
    "\tsubl\t$24, %esp\n"
    "\t.cfi_def_cfa_offset 28\n"
    "\tpushl\t$.LC0\n"
    "\t.cfi_def_cfa_offset 32\n"
    "\tcall\tputs\n"
    "\txorl\t%eax, %eax\n"
    "\taddl\t$28, %esp\n"
    "\t.cfi_def_cfa_offset 4\n"
    "\tret\n"
    "\t.cfi_endproc\n"
    ".LFE0:\n"
    "\t.size\tmain, .-main\n"
    "\t.ident\t\"GCC: (Debian 12.2.0-14) 12.2.0\"\n"
    "\t.section\t.note.GNU-stack,\"\",@progbits\n";

// What MinGW's gcc -O2 -S writes for the same program.
const std::string HELLO_WIN32 =
    "\t.file\t\"hello.c\"\n"
    "\t.text\n"
    "\t.def\t___main;\t.scl\t2;\t.type\t32;\t.endef\n"
    "\t.section .rdata,\"dr\"\n"
    "LC0:\n"
    "\t.ascii \"hello\\0\"\n"
    "\t.section\t.text.startup,\"x\"\n"
    "\t.p2align 4\n"
    "\t.globl\t_main\n"
    "\t.def\t_main;\t.scl\t2;\t.type\t32;\t.endef\n"
    "_main:\n"
    "LFB0:\n"
    "\t.cfi_startproc\n"
    "\tpushl\t%ebp\n"
    "\t.cfi_def_cfa_offset 8\n"
    "\t.cfi_offset 5, -8\n"
    "\tmovl\t%esp, %ebp\n"
    "\t.cfi_def_cfa_register 5\n"
    "\tandl\t$-16, %esp\n"
    "\tsubl\t$16, %esp\n"
    "\tcall\t___main\n"
    "\tmovl\t$LC0, (%esp)\n"
    "\tcall\t_puts\n"
    "\txorl\t%eax, %eax\n"
    "\tleave\n"
    "\t.cfi_restore 5\n"
    "\t.cfi_def_cfa 4, 4\n"
    "\tret\n"
    "\t.cfi_endproc\n"
    "LFE0:\n"
    "\t.ident\t\"GCC: (GNU) 12-win32\"\n"
    "\t.def\t_puts;\t.scl\t2;\t.type\t32;\t.endef\n";

struct success_case {
  const char* format;
  const std::string& text;
  const char* declaration;                // one of the lines above the text
  std::vector<const char*> dropped_kinds;  // what the dropped line counts
};

const success_case SUCCESSES[] = {
    {"elf32", HELLO, "extern puts", {"1 .file", "1 .ident"}},
    {"win32", HELLO_WIN32, "extern _puts", {"1 .file", "1 .ident", "3 .def"}},
};

// A label defined twice at two places: NASM rejects the second, on the line
// given, after a few dropped lines or after many. An instruction gas knows and
// NASM does not: NASM takes the word for a label and writes no bytes.
struct rejected_case {
  std::string text;
  const char* warning;
};

std::string cfi_lines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\t.cfi_def_cfa_offset 8\n";
  return lines;
}

const rejected_case REJECTED[] = {
    {"\t.text\n"
     "f:\n"
     "\tnop\n"
     "\tret\n"
     "f:\n"
     "\tret\n",
     "twice.s:5: WARNING: nasm: error: "},
    {"\t.text\n"
     "\t.globl\tf\n"
     "f:\n"
     "\t.cfi_startproc\n"
     "\tnop\n" +
         cfi_lines(40) +
         "\tret\n"
         "\t.cfi_endproc\n"
         "f:\n"
         "\tret\n",
     "twice.s:48: WARNING: nasm: error: "},
    {"\t.text\n"
     "_start:\n"
     "\ttdcall\n"
     "\tret\n",
     "twice.s:3: WARNING: nasm: warning: label alone on a line without a colon"},
    // A LEB128 number NASM settles beyond the lengths written: its line.
    {"\t.data\n"
     ".La:\n"
     "\t.byte 1\n"
     ".Lb:\n"
     "\t.uleb128 .La-.Lb\n"
     "\t.uleb128 .Lb-.La\n",
     "twice.s:5: WARNING: nasm: error: TIMES value -1 is negative"},
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The real NASM's full name, found on PATH.
std::string real_nasm() {
  std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin");
  for (std::string dir; std::getline(path, dir, ':');) {
    std::string candidate = dir + "/nasm";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// A run directory with a temporary directory of its own for the check's files,
// so that a test sees what a run leaves behind.
class ModernRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(tmp_dir());
    std::filesystem::create_directories(bin_dir());
  }

  std::string tmp_dir() const { return dir_.file("tmp"); }
  std::string bin_dir() const { return dir_.file("bin"); }

  // quorvex with args, its TMPDIR tmp_dir(), PATH as given (default: the real one).
  tool_run quorvex(const std::vector<std::string>& args, const std::string& path = "") const {
    return run_quorvex_with_tmp(dir_, args, path);
  }

  // A nasm in bin_dir() that runs script (sh); the PATH that puts it first.
  std::string standin_nasm(const std::string& script) const { return install_nasm_script(dir_, script); }

  // Only the input and the output in the run directory, nothing in the temporary one.
  void expect_nothing_left(const std::vector<std::string>& files) const {
    std::vector<std::string> expected = files;
    expected.push_back("bin");
    expected.push_back("tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files_in(dir_.path()), expected);
    EXPECT_EQ(files_in(tmp_dir()), std::vector<std::string>{});
  }

  temp_dir dir_;
};

TEST_F(ModernRun, WritesHeaderExternsDroppedLineThenTextThatNasmAssembles) {
  ASSERT_FALSE(real_nasm().empty());
  for (const success_case& c : SUCCESSES) {
    SCOPED_TRACE(c.format);
    dir_.write("hello.s", c.text);
    tool_run run = quorvex({"-f", c.format, "hello.s"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("hello.s => hello.asm"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("All done!\n")) << run.err;

    std::string output = dir_.read("hello.asm");
    ASSERT_TRUE(output.starts_with(HEADER)) << output;
    // Under the header: the declarations, then one line for all that was
    // dropped, then an empty line.
    std::vector<std::string> below = lines_of(output.substr(HEADER.size()));
    auto dropped = std::find_if(below.begin(), below.end(),
                                [](const std::string& line) { return line.starts_with("; dropped: "); });
    ASSERT_NE(dropped, below.end()) << output;
    for (const char* kind : c.dropped_kinds) EXPECT_NE(dropped->find(kind), std::string::npos) << *dropped;
    std::vector<std::string> declarations(below.begin(), dropped);
    EXPECT_NE(std::find(declarations.begin(), declarations.end(), c.declaration), declarations.end()) << output;
    for (const std::string& line : declarations) {
      EXPECT_TRUE(line.starts_with("extern ") || line.starts_with("global ")) << line;
    }
    ASSERT_NE(dropped + 1, below.end());
    EXPECT_EQ(dropped[1], "");
    EXPECT_EQ(std::count(below.begin(), below.end(), *dropped), 1);
    expect_nothing_left({"hello.asm", "hello.s"});

    // The output is NASM's to assemble as it stands.
    tool_run nasm = run_program(real_nasm(), {"-f", c.format, "-o", "hello.o", "hello.asm"}, dir_.path());
    EXPECT_EQ(nasm.status, 0) << nasm.out << nasm.err;
    EXPECT_TRUE(dir_.exists("hello.o"));
    std::filesystem::remove(dir_.file("hello.o"));
  }
}

// Text that gas reads in its own way: numeric local labels, '/' comments
// where a statement starts, CRs that end no line, a comment left open.
struct reading_case {
  const char* format;
  std::string text;
  int status;
  const char* message;  // a line of the run's messages; empty: no warning
};

const reading_case READINGS[] = {
    {"elf32",
     "\t.text\n\t.globl\tf\nf:\n1:\tdecl\t%eax\n\tjne\t1b\n\tjmp\t1f\n/ a comment\n1: 2:\tret\n"
     "\t.section\t.note.gnu.property,\"a\"\n\t.align 4\n\t.long\t1f - 0f\n\t.long\t4f - 1f\n\t.long\t5\n"
     "0:\n\t.string\t\"GNU\"\n1:\n\t.align 4\n\t.long\t0xc0000002\n\t.long\t3f - 2f\n2:\n\t.long\t0x3\n"
     "3:\n\t.align 4\n4:\n",
     0, ""},
    {"win32",
     "\t.text\n\t.globl\t_f\n_f:\n/APP\n # 1 \"f.c\" 1\n1:\tdecl %eax\n\tjne 1b\n # 0 \"\" 2\n/NO_APP\n\tret\n", 0,
     ""},
    {"elf32", "\t.text\n1:\tnop\n\tjmp\t1f\n\tjmp\t1b\n", 255,
     "FATAL: labels.s:3: a forward reference to the local label 1, which no line after it defines"},
    {"elf32", "\t.file\t\"x.c\"\r\t.text\r\t.globl\tmain\rmain:\r\tret\r", 255,
     "FATAL: labels.s:1: a CR inside the line, which gas reads as a blank: the dropped .file would take the text "
     "after it"},
    {"win32", "\t.text\n\tret\n\tnop /* open\n\tnop\n", 0,
     "labels.s:3: WARNING: a comment \"/*\" opened here runs to the end of the file"},
};

TEST_F(ModernRun, TextGasReadsInItsOwnWayConvertsOrEndsAsGasWould) {
  ASSERT_FALSE(real_nasm().empty());
  for (const reading_case& c : READINGS) {
    SCOPED_TRACE(c.text);
    dir_.write("labels.s", c.text);
    tool_run run = quorvex({"-f", c.format, "labels.s"});
    std::string messages = run.out + run.err;
    EXPECT_EQ(run.status, c.status) << messages;
    if (*c.message == '\0') {
      EXPECT_EQ(messages.find("WARNING"), std::string::npos) << messages;
    } else {
      EXPECT_NE(messages.find(std::string(c.message) + '\n'), std::string::npos) << messages;
    }
    if (c.status == 0) {
      EXPECT_NE(messages.find("All done!"), std::string::npos) << messages;
      tool_run nasm = run_program(real_nasm(), {"-f", c.format, "-o", "labels.o", "labels.asm"}, dir_.path());
      EXPECT_EQ(nasm.status, 0) << nasm.out << nasm.err;
      std::filesystem::remove(dir_.file("labels.o"));
    } else {
      EXPECT_FALSE(dir_.exists("labels.asm"));
    }
    std::filesystem::remove(dir_.file("labels.asm"));
  }
}

TEST_F(ModernRun, NothingDroppedWritesNoDroppedLine) {
  dir_.write("plain.s", "\t.text\n\t.globl\tf\nf:\n\tcall\tg\n\tret\n");
  tool_run run = quorvex({"-f", "elf32", "plain.s"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::string output = dir_.read("plain.asm");
  ASSERT_TRUE(output.starts_with(HEADER)) << output;
  EXPECT_EQ(output.find("; dropped"), std::string::npos) << output;
  // The declarations, then the empty line that ends them.
  std::vector<std::string> below = lines_of(output.substr(HEADER.size()));
  auto empty = std::find(below.begin(), below.end(), "");
  ASSERT_NE(empty, below.end()) << output;
  std::vector<std::string> declarations(below.begin(), empty);
  EXPECT_NE(std::find(declarations.begin(), declarations.end(), "extern g"), declarations.end()) << output;
}

TEST_F(ModernRun, PicCallsToAFunctionOfTheSameSectionAssemble) {
  ASSERT_FALSE(real_nasm().empty());
  // What gcc -m32 -O2 -fPIC writes for bar() { return foo(); } beside an
  // exported foo, with the label after the call; and a call to puts.
  dir_.write("pic.s",
             "\t.text\n\t.globl\tbar\n\t.type\tbar, @function\nbar:\n\tpushl\t%ebx\n"
             "\tcall\t__x86.get_pc_thunk.bx\n\taddl\t$_GLOBAL_OFFSET_TABLE_, %ebx\n"
             "\tcall\tfoo@PLT\n\tcall\tputs@PLT\n\tpopl\t%ebx\n\tjmp\tfoo@PLT\n\t.size\tbar, .-bar\n"
             "\t.globl\tfoo\n\t.type\tfoo, @function\nfoo:\n\tmovl\t$11, %eax\n\tret\n\t.size\tfoo, .-foo\n"
             "\t.section\t.text.__x86.get_pc_thunk.bx,\"axG\",@progbits,__x86.get_pc_thunk.bx,comdat\n"
             "\t.globl\t__x86.get_pc_thunk.bx\n\t.hidden\t__x86.get_pc_thunk.bx\n"
             "\t.type\t__x86.get_pc_thunk.bx, @function\n__x86.get_pc_thunk.bx:\n\tmovl\t(%esp), %ebx\n\tret\n");
  tool_run run = quorvex({"-f", "elf32", "pic.s"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;
  std::vector<std::string> lines = lines_of(dir_.read("pic.asm"));
  for (const char* line : {"call near foo", "call puts wrt ..plt", "jmp near foo"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  expect_nothing_left({"pic.asm", "pic.s"});
}

TEST_F(ModernRun, TextNasmRejectsEndsWithStatusTwoAndNamesTheInputLine) {
  ASSERT_FALSE(real_nasm().empty());
  for (const rejected_case& c : REJECTED) {
    dir_.write("twice.s", c.text);
    tool_run run = quorvex({"-f", "elf32", "twice.s"});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.warning), std::string::npos) << c.warning << "\n" << run.err;
    EXPECT_NE(run.err.find("nasm rejects twice.asm"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("All done!"), std::string::npos) << run.err;
    // The output stays for the user to look at.
    EXPECT_TRUE(dir_.read("twice.asm").starts_with(HEADER));
    expect_nothing_left({"twice.asm", "twice.s"});
  }
}

TEST_F(ModernRun, EveryNasmMessageBecomesAWarning) {
  dir_.write("hello.s", HELLO);
  std::string path = standin_nasm(
      "echo 'hello.s:17: error: first'\n"
      "echo 'hello.asm:12: warning: second' >&2\n"
      "echo 'nasm: error: third'\n"
      "exit 1\n");
  tool_run run = quorvex({"-r", "-f", "elf32", "hello.s"}, path);
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("hello.s:17: WARNING: nasm: error: first\n"
                         "hello.asm:12: WARNING: nasm: warning: second\n"
                         "hello.s: WARNING: nasm: error: third\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(dir_.read("hello.asm").starts_with(HEADER));
}

TEST_F(ModernRun, NasmNotOnPathIsAWarningAndTheRunSucceeds) {
  dir_.write("hello.s", HELLO);
  tool_run run = quorvex({"-f", "elf32", "hello.s"}, dir_.file("no-nasm-here"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("WARNING: nasm is not on PATH; hello.asm is not checked\n"), std::string::npos) << run.err;
  EXPECT_TRUE(run.err.ends_with("All done!\n")) << run.err;
  EXPECT_TRUE(dir_.read("hello.asm").starts_with(HEADER));
  expect_nothing_left({"hello.asm", "hello.s"});
}

TEST_F(ModernRun, NasmKilledByASignalIsFatal) {
  dir_.write("hello.s", HELLO);
  tool_run run = quorvex({"-f", "elf32", "hello.s"}, standin_nasm("kill -KILL $$\n"));
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_NE(run.err.find("FATAL: nasm was ended by signal 9"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("All done!"), std::string::npos) << run.err;
  // A check that did not come to a verdict leaves no output.
  expect_nothing_left({"hello.s"});
}

TEST_F(ModernRun, TerminatedDuringTheCheckLeavesNoCheckFiles) {
  dir_.write("hello.s", HELLO);
  dir_.write("hello.asm", "old\n");
  // The check's NASM stops quorvex itself, while the check's files exist.
  tool_run run = quorvex({"-f", "elf32", "hello.s"}, standin_nasm("kill -TERM $PPID\nsleep 1\n"));
  EXPECT_EQ(run.status, -1) << run.err;
  EXPECT_EQ(dir_.read("hello.asm"), "old\n");
  expect_nothing_left({"hello.asm", "hello.s"});
}

TEST_F(ModernRun, BadFormatOrFormatWithTasmShowsTheUsage) {
  const std::vector<std::vector<std::string>> CASES = {
      {"-f", "coff", "hello.s"},
      {"-f", "elf", "hello.s"},
      {"-f", "elf32", "-t", "hello.s"},
      {"-t", "-f", "elf32", "hello.s"},
      {"-f"},
  };
  dir_.write("hello.s", HELLO);
  for (const auto& args : CASES) {
    tool_run run = quorvex(args);
    EXPECT_EQ(run.status, 1) << args[0] << " " << args.back();
    EXPECT_EQ(run.out, USAGE);
    expect_nothing_left({"hello.s"});
  }
}

TEST_F(ModernRun, FailedRunLeavesTheOldOutputAsItWas) {
  // More text than the file size limit below lets the run write.
  std::string big;
  for (int i = 0; i < 4000; ++i) big += "\tmovl\t%eax, %ebx\n";
  dir_.write("big.s", "\t.text\nf:\n" + big + "\tret\n");
  dir_.write("big.asm", "old\n");
  // A write past the limit fails (EFBIG; the signal it would raise is ignored),
  // as on a full disk.
  tool_run run = run_program(
      "/bin/sh",
      {"-c", "trap '' XFSZ; ulimit -f 8; exec /usr/bin/env TMPDIR=\"$1\" \"$2\" -f elf32 big.s", "sh", tmp_dir(),
       QUORVEX_EXE},
      dir_.path());
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_NE(run.err.find("FATAL: Error on writing"), std::string::npos) << run.err;
  EXPECT_EQ(dir_.read("big.asm"), "old\n");
  expect_nothing_left({"big.asm", "big.s"});
}

TEST_F(ModernRun, InputThatCannotBeOpenedLeavesTheOldOutput) {
  dir_.write("gone.asm", "old\n");
  tool_run run = quorvex({"-f", "elf32", "gone.s"});
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_NE(run.err.find("FATAL: Error on opening gone.s"), std::string::npos) << run.err;
  EXPECT_EQ(dir_.read("gone.asm"), "old\n");
}

TEST_F(ModernRun, TwoRunsInOneDirectoryCheckAtTheSameTime) {
  std::string nasm = real_nasm();
  ASSERT_FALSE(nasm.empty());
  dir_.write("a.s", HELLO);
  std::string other = HELLO;
  other.replace(other.find("puts"), 4, "abort");
  dir_.write("b.s", other);
  std::filesystem::create_directories(dir_.file("started"));
  // Each check waits until both have started, then runs the real NASM: a run
  // that waited for the other would keep it waiting until the limit.
  std::string path = standin_nasm(
      ": >\"" + dir_.file("started") + "/$$\"\n"
      "tries=0\n"
      "while :; do\n"
      "  n=0; for f in \"" + dir_.file("started") + "\"/*; do n=$((n + 1)); done\n"
      "  [ \"$n\" -ge 2 ] && break\n"
      "  tries=$((tries + 1)); [ \"$tries\" -ge 600 ] && { echo 'nasm: the other check never started'; exit 1; }\n"
      "  sleep 0.05\n"
      "done\n"
      "exec " + nasm + " \"$@\"\n");
  tool_run both = run_program(
      "/bin/sh",
      {"-c",
       "PATH=\"$3\" TMPDIR=\"$1\" \"$2\" -f elf32 a.s >a.log 2>&1 & first=$!\n"
       "PATH=\"$3\" TMPDIR=\"$1\" \"$2\" -f elf32 b.s >b.log 2>&1 & second=$!\n"
       "wait $first; a=$?; wait $second; echo \"$a $?\"",
       "sh", tmp_dir(), QUORVEX_EXE, path},
      dir_.path());
  EXPECT_EQ(both.out, "0 0\n") << dir_.read("a.log") << dir_.read("b.log");
  EXPECT_TRUE(dir_.read("a.log").ends_with("All done!\n")) << dir_.read("a.log");
  EXPECT_TRUE(dir_.read("b.log").ends_with("All done!\n")) << dir_.read("b.log");
  EXPECT_NE(dir_.read("a.asm").find("extern puts\n"), std::string::npos);
  EXPECT_NE(dir_.read("b.asm").find("extern abort\n"), std::string::npos);
  EXPECT_EQ(dir_.read("a.asm").find("abort"), std::string::npos);
  EXPECT_EQ(files_in(tmp_dir()), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvex::testing
