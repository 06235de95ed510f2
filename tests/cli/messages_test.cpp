// The messages of failed runs as a user reads them: an input without an end
// stops at its first overlong word, a NASM message or a quoted statement of
// any length is cut to a readable size and marked, and a line holding a NUL
// or another control character is quoted with escapes, its line end kept.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

const std::string LIMIT_FATAL = " holds a word that reaches the limit of 4111 characters\n";

TEST(EndlessInput, StopsAtTheFirstOverlongWord) {
  struct endless_case {
    const char* name;
    std::string command;  // makes x.s, in the run directory
    std::string fatal;
  };
  const endless_case cases[] = {
      {"/dev/zero", "ln -s /dev/zero x.s", "FATAL: line 1 of x.s" + LIMIT_FATAL},
      {"a long word on line 2", "printf 'ret\\n\\t' > x.s; head -c 300000 /dev/zero | tr '\\0' a >> x.s",
       "FATAL: line 2 of x.s" + LIMIT_FATAL},
      // A pipe cannot be read again for the line number.
      {"a FIFO fed for ever", "mkfifo x.s; (yes aaaa | tr -d '\\n' > x.s &) >/dev/null 2>&1",
       "FATAL: x.s" + LIMIT_FATAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    ASSERT_EQ(run_program("/bin/sh", {"-c", c.command}, dir.path()).status, 0);
    auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "symbol too long\n");
    EXPECT_TRUE(run.err.ends_with(c.fatal)) << run.err.substr(run.err.size() > 300 ? run.err.size() - 300 : 0);
    EXPECT_FALSE(dir.exists("x.asm"));
  }
}

TEST(LongMessage, IsCutAt4KiBAndMarked) {
  const std::string mark_nasm = " [cut at 4096 bytes]";
  const std::string mark_fatal = " [cut at 4096 characters]";
  const std::string long_word(100000, 'q');
  struct long_case {
    const char* name;
    std::string input;
    std::string nasm;    // the stand-in's script
    int status;
    std::string start;   // where the cut message starts
    std::string rest;    // what stands after the cut
  };
  const long_case cases[] = {
      {"a NASM message on a line of its own", "\t.text\nf:\n\tret\n",
       "head -c 1000000 /dev/zero | tr '\\0' q; echo; echo 'x.s:3: error: short'; exit 1\n", 2,
       "x.s: WARNING: nasm: qqqq", mark_nasm + "\nx.s:3: WARNING: nasm: error: short\n"},
      {"a NASM message without a line end", "\t.text\nf:\n\tret\n",
       "head -c 1000000 /dev/zero | tr '\\0' q\n", 0, "x.s: WARNING: nasm: qqqq", mark_nasm + "\n"},
      {"a statement quoted in a FATAL", "\t.text\nf:\n\t.type f, @" + long_word + "\n", "", 255,
       "FATAL: x.s:3: an unknown symbol type \"qqqq", mark_fatal + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", c.input);
    std::filesystem::create_directories(dir.file("bin"));
    dir.write("bin/nasm", "#!/bin/sh\n" + c.nasm);
    chmod(dir.file("bin/nasm").c_str(), 0755);
    auto run = run_quorvex({"-f", "elf32", "x.s"}, dir.path(), dir.file("bin"));
    EXPECT_EQ(run.status, c.status) << run.err.size();
    std::size_t start = run.err.find(c.start);
    ASSERT_NE(start, std::string::npos) << run.err.size();
    std::size_t lead = c.start.find_last_not_of('q') + 1;
    std::size_t cut = run.err.find(c.rest, start);
    ASSERT_NE(cut, std::string::npos) << run.err.size();
    // Exactly the limit of the message text is kept.
    std::size_t kept = cut - (start + lead);
    EXPECT_LE(kept, 4096u);
    EXPECT_GE(kept, 4096u - 64);
  }
}

TEST(ControlCharacters, AreEscapedInAFatalAndTheLineEndStays) {
  struct escape_case {
    std::string statement;
    std::string quoted;
  };
  const escape_case cases[] = {
      {"\t.type f, @ab\x02" "cd", "\"ab\\x02cd\""},
      {"\t.type f, @a\x1b[2Jb", "\"a\\x1b[2Jb\""},
      {"\t.type f, @a\ab\x7f", "\"a\\x07b\\x7f\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    temp_dir dir;
    dir.write("x.s", "\t.text\nf:\n" + c.statement + "\n\tret\n");
    auto run = run_quorvex({"-f", "elf32", "x.s"}, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 255);
    EXPECT_TRUE(run.err.ends_with("FATAL: x.s:3: an unknown symbol type " + c.quoted + "\n")) << run.err;
    EXPECT_FALSE(dir.exists("x.asm"));
  }
}

}  // namespace
}  // namespace quorvex::testing
