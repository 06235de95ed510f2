// The modern modes' NASM check: NASM's messages as warnings, and what a run of
// NASM (the real one, a missing one, a killed one) comes to.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/fatal.hpp"
#include "check/nasm_check.hpp"
#include "support/capture.hpp"

namespace quorvex::check {
namespace {

struct warning_case {
  const char* message;
  const char* warning;
};

TEST(NasmWarning, PutsEachMessageOnTheFileAndLineNasmNames) {
  constexpr warning_case CASES[] = {
      {"x.s:123: error: invalid combination of opcode and operands",
       "x.s:123: WARNING: nasm: error: invalid combination of opcode and operands\n"},
      {"x.s:7: warning: label alone on a line without a colon might be in error [-w+label-orphan]",
       "x.s:7: WARNING: nasm: warning: label alone on a line without a colon might be in error [-w+label-orphan]\n"},
      // No %line above the line: the output file's own line.
      {"dir/x.asm:14: error: symbol `f' not defined", "dir/x.asm:14: WARNING: nasm: error: symbol `f' not defined\n"},
      // A colon in the name, and a colon without a number after it.
      {"a:b.s:3: error: e", "a:b.s:3: WARNING: nasm: error: e\n"},
      {"x.s:1:2 error", "in.s: WARNING: nasm: x.s:1:2 error\n"},
      // No place at all: the input file, NASM's own lead said once.
      {"nasm: fatal: unable to open input file `x.asm'", "in.s: WARNING: nasm: fatal: unable to open input file `x.asm'\n"},
      {"something else", "in.s: WARNING: nasm: something else\n"},
      {":5: error: e", "in.s: WARNING: nasm: :5: error: e\n"},
  };
  for (const warning_case& c : CASES) EXPECT_EQ(nasm_warning(c.message, "in.s"), c.warning) << c.message;
}

// A directory of its own for the files NASM reads, for stand-in programs and
// (as TMPDIR) for the check's own files, with PATH and TMPDIR put back at the end.
class NasmRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-check-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const char* path = std::getenv("PATH");
    saved_path_ = path != nullptr ? path : "";
    const char* tmp = std::getenv("TMPDIR");
    had_tmpdir_ = tmp != nullptr;
    saved_tmpdir_ = had_tmpdir_ ? tmp : "";
    std::filesystem::create_directories(dir_ + "/tmp");
    setenv("TMPDIR", (dir_ + "/tmp").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", saved_path_.c_str(), 1);
    if (had_tmpdir_) {
      setenv("TMPDIR", saved_tmpdir_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    std::filesystem::remove_all(dir_);
  }

  std::string write(const std::string& name, const std::string& text) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // PATH holds only a "nasm" that runs script.
  void use_standin(const std::string& script) {
    std::filesystem::create_directories(dir_ + "/bin");
    std::string path = write("bin/nasm", "#!/bin/sh\n" + script);
    chmod(path.c_str(), 0755);
    setenv("PATH", (dir_ + "/bin").c_str(), 1);
  }
  // Files left in the check's temporary directory.
  int scratch_files() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_ + "/tmp")) ++count;
    return count;
  }

  std::string dir_;
  std::string saved_path_;
  bool had_tmpdir_ = false;
  std::string saved_tmpdir_;
};

// One check, set up and run as a run of the -f mode does.
nasm_verdict run_nasm(const nasm_request& request) {
  nasm_check check;
  return check.run(request);
}

TEST_F(NasmRun, AcceptsWhatNasmAssemblesAndLeavesNoFiles) {
  std::string file = write("good.asm", "section .text\nglobal f\nf:\n\tret\n");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "good.s"}), nasm_verdict::accepted);
  EXPECT_EQ(streams.messages(), "");
  EXPECT_EQ(scratch_files(), 0);
}

TEST_F(NasmRun, RejectionNamesTheLinesThatLineDirectivesGive) {
  std::string file = write("bad.asm",
                           "section .text\n"
                           // NASM numbers the line after "%line N+1" as N+1.
                           "%line 40+1 bad.s\n"
                           "\tmov eax\n"
                           "\tret\n"
                           "\tmov ebx\n");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "bad.s"}), nasm_verdict::rejected);
  EXPECT_EQ(streams.messages(),
            "bad.s:41: WARNING: nasm: error: invalid combination of opcode and operands\n"
            "bad.s:43: WARNING: nasm: error: invalid combination of opcode and operands\n");
  EXPECT_EQ(scratch_files(), 0);
}

TEST_F(NasmRun, AFileNamedLikeAnOptionIsStillAFile) {
  write("-x.asm", "section .text\n\tret\n");
  std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  testing::captured_streams streams(0, 0);
  nasm_verdict verdict = run_nasm({"elf32", "-x.asm", "-x.asm", "-x.s"});
  std::string messages = streams.messages();
  std::filesystem::current_path(start);
  EXPECT_EQ(verdict, nasm_verdict::accepted);
  EXPECT_EQ(messages, "");
}

TEST_F(NasmRun, NasmWarningsAloneStillAccept) {
  std::string file = write("w.asm", "section .data\n%line 8+1 w.s\n\tdw 70000\n");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "w.s"}), nasm_verdict::accepted);
  EXPECT_EQ(streams.messages(), "w.s:9: WARNING: nasm: warning: word data exceeds bounds [-w+number-overflow]\n");
}

TEST_F(NasmRun, AWordNasmTakesForALabelRejects) {
  // The modes write labels with a colon: a word alone is an instruction NASM
  // does not know, and it assembles to nothing.
  std::string file = write("w.asm", "section .text\n%line 4+1 w.s\n\ttdcall\n\tret\n");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "w.s"}), nasm_verdict::rejected);
  EXPECT_EQ(streams.messages(),
            "w.s:5: WARNING: nasm: warning: label alone on a line without a colon might be in error"
            " [-w+label-orphan]\n");
}

TEST_F(NasmRun, TheFormatReachesNasm) {
  // win32 has no ..gotoff; elf32 has.
  std::string file = write("pic.asm", "extern g\nsection .text\n\tmov eax, [ebx+g wrt ..gotoff]\n");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "pic.s"}), nasm_verdict::accepted);
  EXPECT_EQ(run_nasm({"win32", file, file, "pic.s"}), nasm_verdict::rejected);
}

TEST_F(NasmRun, NasmNotOnPathIsAWarning) {
  std::string file = write("good.asm", "ret\n");
  setenv("PATH", (dir_ + "/nothing-here").c_str(), 1);
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "good.s"}), nasm_verdict::not_started);
  EXPECT_EQ(streams.messages(), "WARNING: nasm is not on PATH; " + file + " is not checked\n");
}

TEST_F(NasmRun, StandInSeesOneRunWithUniqueFilesAndNoInput) {
  // The arguments, one a line; standard input must be empty.
  use_standin("printf '%s\\n' \"$@\" >" + dir_ + "/args\nif read -r line; then echo \"input: $line\"; fi\n"
              "echo 'nasm: some note'\n");
  std::string file = write("x.asm", "");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "x.s"}), nasm_verdict::accepted);
  EXPECT_EQ(streams.messages(), "x.s: WARNING: nasm: some note\n");
  std::ifstream args(dir_ + "/args");
  std::string format_option, format, output_option, object, input;
  std::getline(args, format_option);
  std::getline(args, format);
  std::getline(args, output_option);
  std::getline(args, object);
  std::getline(args, input);
  EXPECT_EQ(format_option + " " + format + " " + output_option, "-f elf32 -o");
  EXPECT_EQ(object.rfind(dir_ + "/tmp/qvxcheck-", 0), 0u) << object;
  EXPECT_FALSE(std::filesystem::exists(object)) << object;
  EXPECT_EQ(input, file);
}

TEST_F(NasmRun, AFailureStatusWithoutMessagesIsARejection) {
  use_standin("exit 3\n");
  std::string file = write("x.asm", "");
  testing::captured_streams streams(0, 0);
  EXPECT_EQ(run_nasm({"elf32", file, file, "x.s"}), nasm_verdict::rejected);
  EXPECT_EQ(streams.messages(), "");
}

TEST_F(NasmRun, NasmKilledByASignalIsFatal) {
  use_standin("kill -KILL $$\n");
  std::string file = write("x.asm", "");
  testing::captured_streams streams(0, 0);
  try {
    run_nasm({"elf32", file, file, "x.s"});
    FAIL() << "no fatal_error";
  } catch (const fatal_error& fatal) {
    EXPECT_EQ(fatal.status, 255);
    EXPECT_EQ(fatal.message, "FATAL: nasm was ended by signal 9 (Killed)\n");
  }
  EXPECT_EQ(scratch_files(), 0);
}

}  // namespace
}  // namespace quorvex::check
