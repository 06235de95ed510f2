// The real executable on bad and good command lines, in a directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/fixed_texts.hpp"
#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

struct failure_case {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;  // after the banner
};

// Usage errors end with 1 and name errors with 255. With -r the FATAL text moves to standard
// output, but for a missing file the part from "fopen:" on still arrives on standard error, so
// that row splits one message over both streams.
TEST(CommandLine, RejectsBadCommandLinesAndNames) {
  const std::string not_s = "FATAL: input is not .s";
  const failure_case cases[] = {
      {{}, 1, USAGE, ""},
      {{"-q", "x.s"}, 1, USAGE, ""},
      {{"-d"}, 1, USAGE, ""},
      {{"-t"}, 1, USAGE, ""},
      {{"-rt"}, 1, USAGE, ""},
      {{"-d", "x.s"}, 1, USAGE, ""},
      // An option after the file name would be lost; so would a level that is no number.
      {{"x.s", "-t"}, 1, USAGE, ""},
      {{"x.s", "-f", "elf32"}, 1, USAGE, ""},
      {{"x.s", "y.s", "--"}, 1, USAGE, ""},
      {{"-d", "x", "x.s"}, 1, USAGE, ""},
      {{"-d", "", "x.s"}, 1, USAGE, ""},
      {{"-d2x", "x.s"}, 1, USAGE, ""},
      {{"--verbose", "x.s"}, 1, USAGE, ""},
      // --help and --version answer on standard output, whatever comes with them.
      {{"--help"}, 0, USAGE, ""},
      {{"-r", "--help", "x.s"}, 0, USAGE, ""},
      {{"--version"}, 0, VERSION, ""},
      {{"-t", "--version"}, 0, VERSION, ""},
      {{"x.S"}, 255, "", not_s},
      {{"x.sx"}, 255, "", not_s},
      {{"x."}, 255, "", not_s},
      {{"x"}, 255, "", not_s},
      {{"-"}, 255, "", not_s},
      {{"a.s.b"}, 255, "", not_s},
      {{"x.s/"}, 255, "", not_s},
      {{"dir.s/x"}, 255, "", not_s},
      // The extension is that of the last path component; this one names no file.
      {{"../missing.s"}, 255, "", "FATAL: Error on opening ../missing.s; fopen: No such file or directory\n"},
      {{""}, 255, "", not_s},
      {{"-r", "x.S"}, 255, not_s, ""},
      {{"missing.s"}, 255, "", "FATAL: Error on opening missing.s; fopen: No such file or directory\n"},
      {{"-r", "missing.s"}, 255, "FATAL: Error on opening missing.s; ", "fopen: No such file or directory\n"},
      {{"folder.s"}, 255, "", "FATAL: Error on opening folder.s; fopen: Is a directory\n"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    temp_dir dir;
    // A directory with a valid input name passes the name check and fails only on opening, which
    // gives the folder.s row its "Is a directory" message.
    std::filesystem::create_directory(dir.file("folder.s"));
    std::string bin = install_standin(dir);
    auto run = run_quorvex(c.args, dir.path(), bin);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, BANNER + c.err);
    // Only what the test itself put there may remain: a rejected command line must create neither
    // an output nor a work file.
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"bin", "folder.s"}));
  }
}

// A directory that already has the file's name makes the open fail, even for a user whom file
// permissions would not stop. The exact comparison also fixes the order: both files are opened
// before the "x.s => x.asm" line is printed, since that line is absent here.
TEST(CommandLine, UnopenableOutputOrWorkFileIsFatal) {
  for (const char* blocked : {"x.asm", "qvxtmpfl.asm"}) {
    SCOPED_TRACE(blocked);
    temp_dir dir;
    dir.write("x.s", "ret\n");
    std::filesystem::create_directory(dir.file(blocked));
    auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, BANNER + "FATAL: Error on opening " + blocked + "; fopen: Is a directory\n");
    EXPECT_EQ(run.out, "");
  }
}

struct success_case {
  std::vector<std::string> args;
  std::string input_name;
  std::string output_name;
  bool tasm;
  bool redirected = false;  // -r: the messages after the banner go to standard output
};

// Only the final "s" of the name is replaced, so ".s" gives ".asm" and "..s" gives "..asm".
// Arguments after the first file name are ignored unless they look like options with more to them
// than a lone "-", which the table of failures rejects. A level may carry a leading blank and a
// plus sign.
TEST(CommandLine, ConvertsIntoTheAsmFile) {
  const success_case cases[] = {
      {{"x.s"}, "x.s", "x.asm", false},
      {{".s"}, ".s", ".asm", false},
      {{"a.b.s"}, "a.b.s", "a.b.asm", false},
      {{"./x.s"}, "./x.s", "./x.asm", false},
      {{"..s"}, "..s", "..asm", false},
      {{"-t", "x.s"}, "x.s", "x.asm", true},
      {{"-rt", "x.s"}, "x.s", "x.asm", true, true},
      {{"--", "x.s"}, "x.s", "x.asm", false},
      {{"-d2", "-d", "0", "x.s", "ignored.s"}, "x.s", "x.asm", false},
      {{"-d", " +1", "x.s", "-"}, "x.s", "x.asm", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    temp_dir dir;
    dir.write(c.input_name, "ret\n");
    auto run = run_quorvex(c.args, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 0);
    // Puts the banner back in front of redirected messages, so that the same two checks serve both
    // kinds of row.
    const std::string messages = c.redirected ? BANNER + run.out : run.err;
    EXPECT_TRUE(messages.starts_with(BANNER + c.input_name + " => " + c.output_name + " ... \n")) << messages;
    EXPECT_TRUE(messages.ends_with("All done!\n")) << messages;
    // The other stream must hold nothing more: just the banner with -r, nothing at all without it.
    EXPECT_EQ(c.redirected ? run.err : run.out, c.redirected ? BANNER : "");
    EXPECT_TRUE(dir.exists(c.output_name));
    EXPECT_TRUE(dir.exists("qvxtmpfl.asm"));
    std::string work = dir.read("qvxtmpfl.asm");
    // The work file stays after the run, and its first line tells the two modes apart: ".386p"
    // must be there with -t and must be missing otherwise.
    EXPECT_EQ(work.starts_with(".386p\n"), c.tasm) << work;
  }
}

TEST(CommandLine, RedirectMovesMessagesButNotTheBanner) {
  temp_dir dir;
  dir.write("x.s", "ret\n");
  auto run = run_quorvex({"-r", "x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, BANNER);
  EXPECT_TRUE(run.out.starts_with("x.s => x.asm ... \n")) << run.out;
  EXPECT_TRUE(run.out.ends_with("All done!\n")) << run.out;
}

TEST(CommandLine, LevelOneTracesThePasses) {
  temp_dir dir;
  dir.write("x.s", "ret\n");
  auto run = run_quorvex({"-d", "1", "x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.err.ends_with("Cleaning up\nAll done!\n")) << run.err;
}

// An unclosed comment ends with 1 and an instruction with too many operands with 100. Both are
// found after the "x.s => x.asm" line has been printed, yet no x.asm may be left.
TEST(CommandLine, FatalConversionEndsWithItsStatus) {
  struct fatal_case {
    std::string input;
    std::vector<std::string> options;
    int status;
    std::string message;
  };
  const std::string unclosed = "FATAL: x.s holds a /* comment that is never closed\n";
  const fatal_case cases[] = {
      {"/* open", {}, 1, unclosed},
      {"ret\n/* open\n", {}, 1, unclosed},
      // The trace says it its own way first, the FATAL on a line of its own.
      {"/* open", {"-d", "2"}, 1, "/* \nNeverending comment encountered!\n" + unclosed},
      {"/* open *", {"-d", "2"}, 1, "/* The comment never ends!\n" + unclosed},
      {"movl %eax,%ebx,%ecx,%edx\n", {}, 100, "FATAL: n == 3 at line 736"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    temp_dir dir;
    dir.write("x.s", c.input);
    std::vector<std::string> args = c.options;
    args.push_back("x.s");
    auto run = run_quorvex(args, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, c.status);
    // Without options the whole of standard error is known. With -d 2 the trace comes before the
    // message, so only the end is compared.
    if (c.options.empty()) {
      EXPECT_EQ(run.err, BANNER + "x.s => x.asm ... \n" + c.message);
    } else {
      EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
    }
    EXPECT_FALSE(dir.exists("x.asm"));
  }
}

TEST(CommandLine, SurvivesHostileInput) {
  std::string bytes;
  unsigned state = 99;
  for (int i = 0; i < 300000; ++i) {
    // Unsigned arithmetic wraps around, and the fixed seed gives the same bytes on each run, so a
    // failure can be repeated. The top eight bits become the byte: the first state is 99 * 1664525
    // + 1013904223 = 1178692198, which shifted by 24 is 70, the letter F.
    state = state * 1664525u + 1013904223u;
    bytes.push_back(static_cast<char>(state >> 24));
  }
  const std::string long_word(5000, 'w');
  // The string with NUL bytes needs its length of 22; without it the constructor would stop at the
  // first NUL and keep just "movl %eax,". The other inputs try words of 5000 characters, a last
  // line without a newline, and carriage returns.
  const std::string inputs[] = {
      bytes,
      std::string("movl %eax,\0%ebx\n\0\0ret\n", 22),
      long_word + "\n" + "movl " + long_word + "(%eax),%ebx\n.ascii \"" + long_word + "\"\n",
      "movl %eax,%ebx",
      "\r\n\r\nret\r\n",
  };
  for (const auto& input : inputs) {
    temp_dir dir;
    dir.write("x.s", input);
    auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
    // The outcome itself is left open; what counts is that the run ends with one of the tool's own
    // statuses and that a build with sanitizers reports nothing.
    EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == 100 || run.status == 255) << run.status;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace quorvex::testing
