// -o OBJECT of the -f modes, run as a user runs it: the check's object kept
// as OBJECT, the same object NASM makes of the written output, replaced only
// by a run whose check accepts; names that clash with the input or the
// output refused.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/fixed_texts.hpp"
#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

const std::string ELF_PROGRAM =
    "\t.text\n"
    "\t.p2align 4\n"
    "\t.globl\tmain\n"
    "\t.type\tmain, @function\n"
    "main:\n"
    "\tpushl\t$.LC0\n"
    "\tcall\tputs\n"
    "\tpopl\t%ecx\n"
    "\txorl\t%eax, %eax\n"
    "\tret\n"
    "\t.size\tmain, .-main\n"
    "\t.section\t.rodata.str1.1,\"aMS\",@progbits,1\n"
    ".LC0:\n"
    "\t.string\t\"hello\"\n"
    "\t.section\t.note.GNU-stack,\"\",@progbits\n";

const std::string WIN32_PROGRAM =
    "\t.text\n"
    "\t.p2align 4\n"
    "\t.globl\t_main\n"
    "_main:\n"
    "\tmovl\t$LC0, (%esp)\n"
    "\tcall\t_puts\n"
    "\txorl\t%eax, %eax\n"
    "\tret\n"
    "\t.section .rdata,\"dr\"\n"
    "LC0:\n"
    "\t.ascii \"hello\\0\"\n";

// NASM rejects the second definition.
const std::string TWICE = "\t.text\nf:\n\tret\nf:\n\tret\n";

// A COFF header's time stamp (bytes 4 to 7) is the time NASM ran.
std::string without_time_stamp(std::string object, const std::string& format) {
  if (format == "win32" && object.size() >= 8) object.replace(4, 4, 4, '\0');
  return object;
}

class ObjectOption : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_.file("tmp")); }

  // quorvex with args, its TMPDIR of its own, PATH as given (default: the real one).
  tool_run quorvex(const std::vector<std::string>& args, const std::string& path = "") const {
    return run_quorvex_with_tmp(dir_, args, path);
  }

  // A nasm that runs script (sh) first on the PATH it gives back.
  std::string standin_nasm(const std::string& script) const { return install_nasm_script(dir_, script); }

  // The run directory holds these (and tmp, bin), the scratch directory nothing.
  void expect_only(std::vector<std::string> files) const {
    for (const char* own : {"tmp", "bin"}) {
      if (dir_.exists(own)) files.push_back(own);
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files_in(dir_.path()), files);
    EXPECT_EQ(files_in(dir_.file("tmp")), std::vector<std::string>{});
  }

  temp_dir dir_;
};

struct kept_case {
  const char* format;
  const std::string& text;
  const char* object;  // the -o argument, relative to the run directory
};

TEST_F(ObjectOption, KeepsTheObjectNasmMakesOfTheOutput) {
  const kept_case CASES[] = {
      {"elf32", ELF_PROGRAM, "hello.o"},
      {"win32", WIN32_PROGRAM, "hello.obj"},
      {"elf32", ELF_PROGRAM, "out/hello.o"},  // another directory, an old object there
  };
  std::filesystem::create_directories(dir_.file("out"));
  dir_.write("out/hello.o", "old\n");
  for (const kept_case& c : CASES) {
    SCOPED_TRACE(c.object);
    dir_.write("hello.s", c.text);
    tool_run run = quorvex({"-f", c.format, "-o", c.object, "hello.s"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.ends_with("All done!\n")) << run.err;
    // The object names its source hello.asm, as NASM run on the output does.
    tool_run nasm = run_program("/bin/sh", {"-c", "nasm -f \"$1\" -o reference hello.asm", "sh", c.format}, dir_.path());
    ASSERT_EQ(nasm.status, 0) << nasm.err;
    std::string kept = dir_.read(c.object);
    EXPECT_EQ(without_time_stamp(kept, c.format), without_time_stamp(dir_.read("reference"), c.format));
    EXPECT_GT(kept.size(), 100u);
    std::filesystem::remove(dir_.file("reference"));
    struct stat info {};
    ASSERT_EQ(stat(dir_.file(c.object).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);  // the run's umask, as NASM's own object has
  }
  expect_only({"hello.asm", "hello.o", "hello.obj", "hello.s", "out"});
  EXPECT_EQ(files_in(dir_.file("out")), std::vector<std::string>{"hello.o"});
}

struct failing_case {
  const char* name;
  const std::string& text;
  std::string nasm_script;  // empty: the real NASM
  bool no_nasm;             // a PATH without NASM
  int status;
  const char* message;
  bool output_written;  // the output is replaced (a text NASM rejects stays for the user)
};

TEST_F(ObjectOption, ARunWhoseCheckFailsLeavesTheOldObject) {
  const failing_case CASES[] = {
      {"rejected", TWICE, "", false, 2,
       "nasm rejects hello.asm: it is written, but does not assemble; hello.o is left as it was\n", true},
      {"no NASM", ELF_PROGRAM, "", true, 255,
       "FATAL: without nasm there is no object hello.o; hello.asm and hello.o are left as they were\n", false},
      {"killed", ELF_PROGRAM, "kill -KILL $$\n", false, 255, "FATAL: nasm was ended by signal 9", false},
      // The run itself is ended while NASM runs: its link and directory go too.
      {"terminated", ELF_PROGRAM, "kill -TERM $PPID\nsleep 1\n", false, -1, "", false},
      // NASM has written part of the object when it fails.
      {"failing after writing", ELF_PROGRAM,
       "while [ \"$1\" != -o ]; do shift; done\necho partial >\"$2\"\necho 'hello.asm:3: error: no'\nexit 1\n", false,
       2, "hello.asm:3: WARNING: nasm: error: no\n", true},
  };
  umask(022);
  for (const failing_case& c : CASES) {
    SCOPED_TRACE(c.name);
    dir_.write("hello.s", c.text);
    dir_.write("hello.asm", "old text\n");
    dir_.write("hello.o", "old object\n");
    std::string path = c.no_nasm ? dir_.file("no-nasm-here") : c.nasm_script.empty() ? "" : standin_nasm(c.nasm_script);
    tool_run run = quorvex({"-f", "elf32", "-o", "hello.o", "hello.s"}, path);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("All done!"), std::string::npos) << run.err;
    EXPECT_EQ(dir_.read("hello.o"), "old object\n");
    EXPECT_EQ(dir_.read("hello.asm") != "old text\n", c.output_written);
    expect_only({"hello.asm", "hello.o", "hello.s"});
  }
}

struct clash_case {
  const char* name;
  std::vector<std::string> files;  // made before the run: "x" a file, "x>y" a link x to y
  const char* object;
  const char* message;
};

TEST_F(ObjectOption, AnObjectThatIsTheInputOrTheOutputIsRefused) {
  const clash_case CASES[] = {
      {"the input", {}, "hello.s", "FATAL: the object hello.s is the input hello.s\n"},
      {"a link to the input", {"link.o>hello.s"}, "link.o", "FATAL: the object link.o is the input hello.s\n"},
      {"the output, not there yet", {}, "hello.asm", "FATAL: the object hello.asm is the output hello.asm\n"},
      {"the output by another name", {}, "./hello.asm", "FATAL: the object ./hello.asm is the output hello.asm\n"},
      {"the output, there", {"hello.asm"}, "hello.asm", "FATAL: the object hello.asm is the output hello.asm\n"},
      {"a link to the output", {"hello.asm", "link.o>hello.asm"}, "link.o",
       "FATAL: the object link.o is the output hello.asm\n"},
  };
  for (const clash_case& c : CASES) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      if (entry.path().filename() != "tmp") std::filesystem::remove(entry.path());
    }
    dir_.write("hello.s", ELF_PROGRAM);
    std::vector<std::string> expected{"hello.s"};
    for (const std::string& file : c.files) {
      std::size_t arrow = file.find('>');
      if (arrow == std::string::npos) {
        dir_.write(file, "old\n");
      } else {
        std::filesystem::create_symlink(file.substr(arrow + 1), dir_.file(file.substr(0, arrow)));
      }
      expected.push_back(file.substr(0, arrow));
    }
    tool_run run = quorvex({"-f", "elf32", "-o", c.object, "hello.s"});
    EXPECT_EQ(run.status, 255) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(dir_.read("hello.s"), ELF_PROGRAM);
    if (dir_.exists("hello.asm")) {
      EXPECT_EQ(dir_.read("hello.asm"), "old\n");
    }
    expect_only(expected);
  }
}

TEST_F(ObjectOption, WithoutAFormatOrWithoutANameShowsTheUsage) {
  const std::vector<std::vector<std::string>> CASES = {
      {"-o", "hello.o", "hello.s"},
      {"-t", "-o", "hello.o", "hello.s"},
      {"-f", "elf32", "-o", "", "hello.s"},
      {"-f", "elf32", "hello.s", "-o", "hello.o"},
      {"-f", "elf32", "-o"},
      {"-I", "lib", "hello.s"},
      {"-f", "elf32", "-I", "", "hello.s"},
  };
  dir_.write("hello.s", ELF_PROGRAM);
  for (const auto& args : CASES) {
    tool_run run = quorvex(args);
    EXPECT_EQ(run.status, 1) << args[0] << " " << args.back();
    EXPECT_EQ(run.out, USAGE);
    expect_only({"hello.s"});
  }
}

}  // namespace
}  // namespace quorvex::testing
