// The assembler passes of the real executable, with the stand-in assembler
// (tests/asm) scripted per pass, and once with the real NASM.
//
// What NASM 2.16 prints, with -s on standard output, for a file that uses
// symbols it does not declare (nasm -s -fobj x.asm):
//   x.asm:1: error: symbol `foo' not defined
//   x.asm:2: error: symbol `_printf' not defined
// The listings given to the stand-in below are written in the same form.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/fixed_texts.hpp"
#include "cli/run_tool.hpp"

extern char** environ;

namespace quorvex::testing {
namespace {

// Counted in outputs of several passes to show that the header is not repeated with each pass.
const std::string HEADER_FIRST_LINE = "; This file was automatically generated using quorvex\n";
// The command as the tool prints it. The redirection makes the assembler's standard output the
// listing that is scanned afterwards.
const std::string NASM_COMMAND = "nasm -s -fobj qvxtmpfl.asm > qvxtmpfl.lst";
const std::string TASM_COMMAND = "tasm /ml qvxtmpfl.asm > qvxtmpfl.lst";
// Holds two jne, one je and one jmp, so a test can report some conditional jumps, leave one
// unreported, and report an unconditional one as well.
const std::string JUMPS = "\tjne L5\n\tjmp L6\n\tje L7\n\tjne L8\n";

// Counts matches that do not overlap, since each search goes on behind the last match. The part
// must not be empty, or the search would find the same place again without end.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A newline at the end adds no empty line, and a last line without one is still returned, so index
// i is line i + 1 in the assembler's numbering.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Undoes lines_of for text that ends with a newline; otherwise the result gains one.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The work file that the conversion writes for input, as lines.
std::vector<std::string> converted_lines(const std::string& input) {
  temp_dir dir;
  dir.write("x.s", input);
  run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  return lines_of(dir.read("standin.1.asm"));
}

// 1-based numbers of the work file's lines that begin with mnemonic.
std::vector<long> lines_starting(const std::vector<std::string>& lines, const std::string& mnemonic) {
  std::vector<long> numbers;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The blank or tab after the mnemonic makes it a whole word: "je" must not match a line that
    // begins with "jecxz".
    if (lines[i].starts_with(mnemonic) && lines[i].size() > mnemonic.size() &&
        (lines[i][mnemonic.size()] == ' ' || lines[i][mnemonic.size()] == '\t')) {
      numbers.push_back(static_cast<long>(i) + 1);
    }
  }
  return numbers;
}

// The blank or tab stays with the operand, so "jne L5" becomes "jne near  L5" with two spaces, and
// the tests compare exactly that. The line must hold a blank or tab, because substr throws when
// given npos; lines picked by lines_starting do.
std::string with_near(const std::string& line) {
  std::size_t word_end = line.find_first_of(" \t");
  return line.substr(0, word_end) + " near " + line.substr(word_end);
}

// Keeps the order and the repeats of the numbers it is given, which lets a test send reports out
// of order or twice.
std::string short_jump_reports(const std::vector<long>& lines) {
  std::string listing;
  for (long line : lines) listing += "qvxtmpfl.asm:" + std::to_string(line) + ": error: short jump is out of range\n";
  return listing;
}

// The mode is set after writing, since the file must exist first, and chmod sets it regardless of
// the umask. Passing 0644 gives a file that is found but cannot be run.
void write_script(const temp_dir& dir, const std::string& name, const std::string& text, mode_t mode = 0755) {
  std::filesystem::create_directories(dir.file("bin"));
  dir.write("bin/" + name, text);
  chmod(dir.file("bin/" + name).c_str(), mode);
}

// One listing and the declaration lines it must lead to, each with its newline, as they stand
// between the header and the blank line.
struct declaration_case {
  std::string name;
  bool tasm;
  std::string listing;
  std::string declarations;
};

TEST(ExternPass, DeclaresEachReportedNameOnce) {
  // A NASM name counts only between a backquote and a quote: in the "quote rule" row _a lacks the
  // first and _b the second, so just _c is declared. TASM's form has no quotes and yields "extrn
  // NAME:near". Reports in the other assembler's form are passed over.
  const declaration_case cases[] = {
      {"empty listing", false, "", ""},
      {"nasm form",
       false,
       "qvxtmpfl.asm:1: error: symbol `_printf' not defined\n"
       "qvxtmpfl.asm:2: error: symbol `LC0' not defined\n"
       "qvxtmpfl.asm:3: error: symbol `_printf' not defined\n",
       "extern _printf\nextern LC0\n"},
      {"nasm quote rule", false, "x: symbol _a' x: symbol `_b x: symbol `_c'\n", "extern _c\n"},
      {"tasm form", true, "**Error** qvxtmpfl.asm(4) Undefined symbol: FOO\nsymbol: FOO\n", "extrn FOO:near\n"},
      {"tasm form read as nasm", false, "**Error** qvxtmpfl.asm(4) Undefined symbol: FOO\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", "\tpushl $LC0\n\tcall _printf\n");
    dir.write("standin.lst", c.listing);
    std::vector<std::string> args{"x.s"};
    if (c.tasm) args.insert(args.begin(), "-t");
    auto run = run_quorvex(args, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 0);
    const std::string& command = c.tasm ? TASM_COMMAND : NASM_COMMAND;
    EXPECT_NE(run.err.find("x.s => x.asm ... \n\ndo_externs will run:   " + command + "\nAll done!\n"), std::string::npos)
        << run.err;
    // One line in the record means one pass: a listing that does not ask for more must not start a
    // second.
    EXPECT_EQ(dir.read("standin.runs"), c.tasm ? "/ml qvxtmpfl.asm\n" : "-s -fobj qvxtmpfl.asm\n");
    EXPECT_EQ(dir.read("standin.1.asm"), dir.read("qvxtmpfl.asm"));
    EXPECT_EQ(dir.read("qvxtmpfl.lst"), c.listing);
    // Declarations go into the output alone; the work file stays as the assembler read it, which
    // the comparison with standin.1.asm shows.
    EXPECT_EQ(dir.read("x.asm"), HEADER + c.declarations + "\n" + dir.read("qvxtmpfl.asm"));
  }
}

TEST(ExternPass, TooRunsAnotherPassWithTheNewestDeclarationsFirst) {
  temp_dir dir;
  dir.write("x.s", "\tcall _a\n\tcall _b\n");
  // The word "Too" in the listing is what asks for another pass, as when an assembler stops after
  // too many errors and has not yet named all symbols.
  dir.write("standin.1.lst", "qvxtmpfl.asm:1: error: symbol `_a' not defined\nToo many errors\n");
  dir.write("standin.2.lst", "qvxtmpfl.asm:13: error: symbol `_b' not defined\n");
  auto run = run_quorvex({"-d", "1", "x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);

  const std::string body = dir.read("standin.1.asm");
  // The second pass assembles the whole output of the first, so _a is already declared there and
  // only _b is left to report.
  const std::string first_output = HEADER + "extern _a\n\n" + body;
  EXPECT_EQ(dir.read("standin.runs"), "-s -fobj qvxtmpfl.asm\n-s -fobj qvxtmpfl.asm\n");
  EXPECT_EQ(dir.read("standin.2.asm"), first_output);
  EXPECT_EQ(dir.read("qvxtmpfl.asm"), first_output);
  const std::string output = dir.read("x.asm");
  // The header of the first output is taken off and written anew on top, with the new declaration
  // between it and the older ones. Copying the work file unchanged would leave a second header in
  // the middle.
  EXPECT_EQ(output, HEADER + "extern _b\n\n" + "extern _a\n\n" + body);
  EXPECT_EQ(count_of(output, HEADER_FIRST_LINE), 1u);

  // At level 1 each pass prints this block, and the "again" line stands between two of them, so
  // the check fixes both the number and the order of the messages.
  const std::string pass = "\ndo_externs will run:   " + NASM_COMMAND + "\nscanning summary for externs\nDone scanning.\n";
  EXPECT_TRUE(run.err.ends_with("x.s => x.asm ... \n" + pass + "Calling do_externs() again. Slow. :(\n" + pass +
                                "Cleaning up\nAll done!\n"))
      << run.err;
}

// Reports name the first jne, the jmp and the je. The jmp must stay as it is although it was
// reported, and so must the second jne, which was not.
TEST(ExternPass, RepairsReportedConditionalJumpsOnly) {
  const std::vector<std::string> body = converted_lines(JUMPS);
  const std::vector<long> jne = lines_starting(body, "jne");
  const std::vector<long> je = lines_starting(body, "je");
  const std::vector<long> jmp = lines_starting(body, "jmp");
  ASSERT_EQ(jne.size(), 2u);
  ASSERT_EQ(je.size(), 1u);
  ASSERT_EQ(jmp.size(), 1u);

  temp_dir dir;
  dir.write("x.s", JUMPS);
  // The numbers come from the converted text rather than from the input, because the report has to
  // name lines of the work file. They are given in rising order, as an assembler would list them.
  dir.write("standin.lst", short_jump_reports({jne[0], jmp[0], je[0]}));
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> expected = body;
  // The reports count lines from 1 and the vector from 0.
  expected[jne[0] - 1] = with_near(body[jne[0] - 1]);
  expected[je[0] - 1] = with_near(body[je[0] - 1]);
  EXPECT_EQ(dir.read("x.asm"), HEADER + "\n" + joined(expected));
  EXPECT_EQ(count_of(dir.read("x.asm"), " near "), 2u);
}

// With the reports B, B, A, C the output has near jumps for B and C. The repeated B must not gain
// a second "near", the A report comes when its line has already been passed and is dropped, and
// neither may keep C from being repaired.
TEST(ExternPass, StaleAndRepeatedReportsDoNotBlockLaterOnes) {
  const std::string input = "\tjne A\n\tjne B\n\tjne C\n";
  const std::vector<std::string> body = converted_lines(input);
  const std::vector<long> jne = lines_starting(body, "jne");
  ASSERT_EQ(jne.size(), 3u);

  temp_dir dir;
  dir.write("x.s", input);
  dir.write("standin.lst", short_jump_reports({jne[1], jne[1], jne[0], jne[2]}));
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> expected = body;
  expected[jne[1] - 1] = with_near(body[jne[1] - 1]);
  expected[jne[2] - 1] = with_near(body[jne[2] - 1]);
  EXPECT_EQ(dir.read("x.asm"), HEADER + "\n" + joined(expected));
}

// A 600-character name makes a 607-character declaration line in the second
// pass's work file; the lines after it keep the assembler's numbers.
TEST(ExternPass, LongLinesAndLongNamesStayWhole) {
  const std::vector<std::string> body = converted_lines(JUMPS);
  const std::vector<long> jne = lines_starting(body, "jne");
  ASSERT_EQ(jne.size(), 2u);
  const std::string name(600, 'n');
  const long second_pass_line = 11 + 2 + jne[1];

  temp_dir dir;
  dir.write("x.s", JUMPS);
  // The "Too" line is needed to get the second pass, in which the long declaration is part of the
  // work file.
  dir.write("standin.1.lst", "qvxtmpfl.asm:1: error: symbol `" + name + "' not defined\nToo\n");
  dir.write("standin.2.lst", short_jump_reports({second_pass_line}));
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> expected = body;
  expected[jne[1] - 1] = with_near(body[jne[1] - 1]);
  EXPECT_EQ(dir.read("x.asm"), HEADER + "\n" + "extern " + name + "\n\n" + joined(expected));
}

// A pass that declares nothing would hand the assembler the same symbols again, so a request for
// another is answered with a warning after a single run, and the output is still written.
TEST(ExternPass, PassesEndWhenNothingCanChange) {
  temp_dir dir;
  dir.write("x.s", JUMPS);
  dir.write("standin.1.lst", "Too\n");
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(dir.read("standin.runs"), "-s -fobj qvxtmpfl.asm\n");
  EXPECT_NE(run.err.find("\nWARNING: the assembler asked for another pass, but this pass declared no name"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(run.err.ends_with("All done!\n")) << run.err;
  EXPECT_EQ(dir.read("x.asm"), HEADER + "\n" + dir.read("standin.1.asm"));
}

// The unnumbered listing asks for another pass each time and always names the same symbol, so only
// the limit ends the run. Names are declared once within a pass but not compared with earlier
// passes, hence 64 declarations of _x under a single header.
TEST(ExternPass, PassesEndAfterSixtyFour) {
  temp_dir dir;
  dir.write("x.s", JUMPS);
  dir.write("standin.lst", "qvxtmpfl.asm:1: error: symbol `_x' not defined\nToo\n");
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(lines_of(dir.read("standin.runs")).size(), 64u);
  EXPECT_NE(run.err.find("\nWARNING: the assembler still asks for another pass after 64 passes"), std::string::npos)
      << run.err;
  EXPECT_TRUE(run.err.ends_with("All done!\n")) << run.err;
  const std::string output = dir.read("x.asm");
  EXPECT_EQ(count_of(output, "extern _x\n\n"), 64u);
  EXPECT_EQ(count_of(output, HEADER_FIRST_LINE), 1u);
}

// The command interpreter's 127 (not found) and 126 (found, not runnable).
TEST(ExternPass, AssemblerThatCannotStartIsAWarning) {
  struct start_case {
    std::string name;
    bool tasm;
    bool present_but_not_runnable;
  };
  const start_case cases[] = {
      {"nasm missing", false, false},
      {"tasm missing", true, false},
      {"nasm not runnable", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", JUMPS);
    std::filesystem::create_directories(dir.file("bin"));
    // If this script did run, its listing would declare _x. The output without any declaration
    // shows that it did not.
    if (c.present_but_not_runnable) write_script(dir, "nasm", "#!/bin/sh\necho symbol \\`_x\\'\n", 0644);
    // PATH holds just the test's own bin directory, so an assembler installed on the machine
    // cannot be found. The env program is called by its full path and sets PATH before it starts
    // the tool.
    std::vector<std::string> args{"PATH=" + dir.file("bin"), QUORVEX_EXE};
    if (c.tasm) args.push_back("-t");
    args.push_back("x.s");
    auto run = run_program("/usr/bin/env", args, dir.path());
    // A missing assembler costs the declarations and not the conversion: the status stays 0 and
    // the output is the header, a blank line and the body.
    EXPECT_EQ(run.status, 0);
    const std::string& command = c.tasm ? TASM_COMMAND : NASM_COMMAND;
    EXPECT_NE(run.err.find("\nWARNING: the assembler could not be started: " + command + "\n"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.err.ends_with("All done!\n")) << run.err;
    EXPECT_EQ(dir.read("x.asm"), HEADER + "\n" + dir.read("qvxtmpfl.asm"));
  }
}

TEST(ExternPass, MissingListingReadsAsEmpty) {
  temp_dir dir;
  dir.write("x.s", JUMPS);
  // The quoting in the middle puts a single quote into the shell's text, so the script prints a
  // report of _x followed by "Too". That would give a declaration and a second pass, but the
  // script removes the listing before the tool can read it.
  write_script(dir, "nasm", "#!/bin/sh\necho 'symbol `_x'\"'\"' Too'\nrm -f qvxtmpfl.lst\n");
  auto run = run_quorvex({"x.s"}, dir.path(), dir.file("bin"));
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(dir.exists("qvxtmpfl.lst"));
  EXPECT_EQ(dir.read("x.asm"), HEADER + "\n" + dir.read("qvxtmpfl.asm"));
}

// Both files could be opened at the start; the script replaces one with a directory while the
// assembler pass runs. The tool must then stop with 255 when it opens that file again.
TEST(ExternPass, FilesThatCannotBeOpenedAgainAreFatal) {
  for (const std::string blocked : {"x.asm", "qvxtmpfl.asm"}) {
    SCOPED_TRACE(blocked);
    temp_dir dir;
    dir.write("x.s", JUMPS);
    write_script(dir, "nasm",
                 "#!/bin/sh\necho 'symbol `_x'\"'\"' Too'\nrm -f " + blocked + " && mkdir " + blocked + "\n");
    auto run = run_quorvex({"x.s"}, dir.path(), dir.file("bin"));
    EXPECT_EQ(run.status, 255);
    EXPECT_TRUE(run.err.ends_with("FATAL: Error on opening " + blocked + "; fopen: Is a directory\n")) << run.err;
  }
}

// Starts quorvex in dir with bin first on PATH, without waiting for it.
pid_t start_quorvex(const std::string& input, const std::string& dir, const std::string& bin) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The actions are carried out in the child before the program is started, so a relative program
  // path or input name is looked up in dir.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string item = *entry;
    if (item.starts_with("PATH=")) item = "PATH=" + bin + ":" + item.substr(5);
    env_text.push_back(item);
  }
  // The pointers are taken only after env_text is complete: a later push_back could move the
  // strings and leave earlier pointers dangling. The list has to end with a null pointer.
  std::vector<char*> env;
  for (auto& item : env_text) env.push_back(item.data());
  env.push_back(nullptr);
  std::string program = QUORVEX_EXE;
  std::string input_arg = input;
  char* argv[] = {program.data(), input_arg.data(), nullptr};
  pid_t pid = -1;
  int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn reports failure through its return value and not through errno. A caller that gets
  // a process number has to wait for it.
  return failed == 0 ? pid : -1;
}

// Runs in one directory share the names of the work file and the listing, so they must not
// overlap. Each input is first converted alone, then all eight are started at once, and the
// results have to be the same.
TEST(ExternPass, RunsStartedTogetherInOneDirectoryTakeTurns) {
  constexpr int RUNS = 8;
  const std::string listing = "qvxtmpfl.asm:1: error: symbol `_shared' not defined\n";
  // The run's number is part of each name, so no two inputs share a line and text from another run
  // would show up in the comparison. The 3000 lines keep each run busy long enough to meet the
  // others.
  auto input_for = [](int run) {
    std::string text;
    for (int line = 0; line < 3000; ++line) text += "\tcall _f" + std::to_string(run) + "_" + std::to_string(line) + "\n";
    return text;
  };

  std::vector<std::string> alone_output(RUNS);
  std::set<std::string> alone_work;
  for (int run = 0; run < RUNS; ++run) {
    temp_dir dir;
    dir.write("in.s", input_for(run));
    dir.write("standin.lst", listing);
    ASSERT_EQ(run_quorvex({"in.s"}, dir.path(), install_standin(dir)).status, 0);
    alone_output[run] = dir.read("in.asm");
    alone_work.insert(dir.read("qvxtmpfl.asm"));
  }

  temp_dir shared;
  shared.write("standin.lst", listing);
  const std::string bin = install_standin(shared);
  std::vector<pid_t> pids;
  // All inputs are written before the first start, so the loop that follows does nothing but start
  // processes and they come as close together as possible.
  for (int run = 0; run < RUNS; ++run) shared.write("in" + std::to_string(run) + ".s", input_for(run));
  for (int run = 0; run < RUNS; ++run) pids.push_back(start_quorvex("in" + std::to_string(run) + ".s", shared.path(), bin));
  for (pid_t pid : pids) {
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  for (int run = 0; run < RUNS; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(shared.read("in" + std::to_string(run) + ".asm"), alone_output[run]);
  }
  // The listing does not ask for another pass, so eight runs leave exactly eight records.
  EXPECT_EQ(lines_of(shared.read("standin.runs")).size(), static_cast<std::size_t>(RUNS));
  // Which run gets which turn is not known, so the recorded work files are compared as sets. If
  // one run had overwritten another's work file before it was assembled, a text would be missing
  // here.
  std::set<std::string> assembled;
  for (int run = 1; run <= RUNS; ++run) assembled.insert(shared.read("standin." + std::to_string(run) + ".asm"));
  EXPECT_EQ(assembled, alone_work);
}

// Returns an empty string when the program is not found, which the test below uses to skip itself.
std::string find_on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

TEST(ExternPass, RealNasmAssemblesTheConvertedExample) {
  const std::string nasm = find_on_path("nasm");
  if (nasm.empty()) GTEST_SKIP() << "nasm is not installed";
  temp_dir dir;
  std::filesystem::copy_file(std::string(QUORVEX_SOURCE_DIR) + "/examples/hello.s", dir.file("hello.s"));
  // No bin directory is passed, so the tool finds the same NASM through the ordinary PATH.
  auto run = run_quorvex({"hello.s"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;

  const std::string output = dir.read("hello.asm");
  const std::string body = dir.read("qvxtmpfl.asm");
  ASSERT_TRUE(output.starts_with(HEADER)) << output;
  ASSERT_TRUE(output.ends_with("\n\n" + body)) << output;
  // The output is header, declarations, a newline and the body; the final 1 takes off that
  // newline, which leaves just the declaration lines.
  const std::string declarations = output.substr(HEADER.size(), output.size() - HEADER.size() - body.size() - 1);
  // The newline put in front lets the search match a whole line even when the declaration is the
  // first one.
  EXPECT_NE(("\n" + declarations).find("\nextern _printf\n"), std::string::npos) << declarations;

  // Assembling the finished file shows that the declarations are complete, since NASM would report
  // an error for a symbol still undefined.
  auto assembled = run_program(nasm, {"-fobj", "hello.asm"}, dir.path());
  EXPECT_EQ(assembled.status, 0) << assembled.out << assembled.err;
  EXPECT_EQ(assembled.err.find("error"), std::string::npos) << assembled.err;
}

}  // namespace
}  // namespace quorvex::testing
