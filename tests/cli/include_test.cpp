// .include, .incbin and -I in the -f modes, run as a user runs them: the real
// executable in a directory of its own, the real NASM checking what it
// writes. A file is found as gas finds it: the name from the current
// directory, then each -I directory in order; every message about a line of
// an included file names that file and its line.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

namespace quorvex::testing {
namespace {

// Lays out small source trees, runs the executable on x.s in them and compares exit status,
// standard error and the written x.asm with what a table row expects. run_case makes the tree and
// starts the run; expect_case adds the checks and gives each row a fresh temp_dir, so no row finds
// a file of another. FOUND and REFUSED feed it from loops. Tests that must prove a text absent, or
// need the real path of a file, call run_case and check for themselves.
struct file_text {
  std::string name;  // relative to the run's directory, subdirectories made
  std::string text;
};

// Rows are filled by position, so a field added or moved here shifts the values in the tables
// below.
struct include_case {
  const char* title;
  std::vector<file_text> files;    // x.s among them
  std::vector<std::string> options;  // before -f elf32 x.s
  int status;
  std::vector<std::string> messages;  // each somewhere on standard error
  std::vector<std::string> output;    // each somewhere in x.asm (none: no x.asm)
};

tool_run run_case(const temp_dir& dir, const include_case& c) {
  for (const file_text& file : c.files) {
    // A name such as lib/a.s needs its directory first; for a plain x.s the directory exists
    // already, which create_directories accepts.
    std::filesystem::create_directories(std::filesystem::path(dir.file(file.name)).parent_path());
    dir.write(file.name, file.text);
  }
  std::vector<std::string> args = c.options;
  for (const char* arg : {"-f", "elf32", "x.s"}) args.emplace_back(arg);
  return run_quorvex(args, dir.path());
}

// Uses EXPECT checks only, so a failing row still lets the rows after it run; the title tells
// which one failed.
void expect_case(const include_case& c) {
  temp_dir dir;
  tool_run run = run_case(dir, c);
  EXPECT_EQ(run.status, c.status) << c.title << "\n" << run.err;
  for (const std::string& message : c.messages) {
    EXPECT_NE(run.err.find(message), std::string::npos) << c.title << ": " << message << "\n" << run.err;
  }
  // An empty output list is itself a claim: the run must not have written x.asm. A row that
  // succeeds therefore has to list some text.
  if (c.output.empty()) {
    EXPECT_FALSE(dir.exists("x.asm")) << c.title;
    return;
  }
  std::string output = dir.read("x.asm");
  for (const std::string& text : c.output) {
    EXPECT_NE(output.find(text), std::string::npos) << c.title << ": " << text << "\n" << output;
  }
}

// Stands above FOUND because a row there copies it, and constants of one source file are
// initialized in order of definition.
const std::string LOOP_MACRO = ".macro twice v\n.byte \\v, \\v\n.endm\n";

const include_case FOUND[] = {
    {"from the current directory, in a subdirectory",
     {{"x.s", ".data\n.include \"lib/a.s\"\n.byte 9\n"}, {"lib/a.s", ".byte 1\n"}},
     {}, 0, {}, {"%line 0+1 lib/a.s\ndb 1\n%line 2+1 x.s\ndb 9\n"}},
    {"in an -I directory, shown under its path",
     {{"x.s", ".data\n.include \"a.s\"\n"}, {"lib/a.s", ".byte 1\n"}},
     {"-I", "lib"}, 0, {}, {"%line 0+1 lib/a.s\ndb 1\n"}},
    {"the current directory before -I",
     {{"x.s", ".data\n.include \"a.s\"\n"}, {"a.s", ".byte 1\n"}, {"lib/a.s", ".byte 2\n"}},
     {"-I", "lib"}, 0, {}, {"%line 0+1 a.s\ndb 1\n"}},
    {"the -I directories in their order",
     {{"x.s", ".data\n.include \"a.s\"\n"}, {"one/a.s", ".byte 1\n"}, {"two/a.s", ".byte 2\n"}},
     {"-I", "two/", "-I", "one"}, 0, {}, {"%line 0+1 two/a.s\ndb 2\n"}},
    {"a name with a blank, which the %line mark quotes",
     {{"x.s", ".data\n.include \"my part.s\"\n"}, {"my part.s", ".byte 1\n"}},
     {}, 0, {}, {"%line 0+1 `my part.s`\ndb 1\n"}},
    {"nested, each found from the current directory as gas looks",
     {{"x.s", ".data\n.include \"lib/a.s\"\n.byte 3\n"}, {"lib/a.s", ".byte 1\n.include \"b.s\"\n"},
      {"b.s", ".byte 2\n"}},
     {}, 0, {}, {"%line 0+1 lib/a.s\ndb 1\n%line 0+1 b.s\ndb 2\n%line 2+1 x.s\ndb 3\n"}},
    {"a macro of an included file, used after it; a label before the include",
     {{"x.s", ".data\nhere: .include \"m.s\"\ntwice 7\n"}, {"m.s", LOOP_MACRO}},
     {}, 0, {}, {"here:\ndb 7, 7\n"}},
    {"an include in a macro, read at each call, and the rest of its line after it",
     {{"x.s", ".data\n.macro m\n.include \"a.s\"; .byte 5\n.endm\nm\nm\n"}, {"a.s", ".byte 1\n"}},
     {}, 0, {}, {"%line 0+1 a.s\ndb 1\n%line 4+1 x.s\ndb 5\n%line 0+1 a.s\ndb 1\n%line 5+1 x.s\ndb 5\n"}},
    {"a file that includes itself a bounded number of times",
     {{"x.s", ".data\n.include \"r.s\"\n"},
      {"r.s", ".byte 1\n.ifndef again\nagain:\n.include \"r.s\"\n.endif\n.byte 2\n"}},
     {}, 0, {}, {"%line 0+1 r.s\ndb 1\n\nagain:\n%line 0+1 r.s\ndb 1\n\n\n\n\ndb 2\n%line 5+1 r.s\ndb 2\n"}},
};

TEST(Include, ReadsTheFileGasFindsInPlace) {
  for (const include_case& c : FOUND) expect_case(c);
}

// A conditional opened in an included file and closed in the includer: no
// byte of the branch gas skips, on either side.
TEST(Include, ConditionalsGoOnAcrossFiles) {
  temp_dir dir;
  // The .if 0 is still open when a.s ends, so .byte 2 is skipped too, until the .endif in x.s.
  // expect_case would read the empty output list as no x.asm, so the test calls run_case.
  include_case c{"across files",
                 {{"x.s", ".data\n.include \"a.s\"\n.byte 2\n.endif\n.byte 3\n"}, {"a.s", ".if 0\n.byte 1\n"}},
                 {}, 0, {}, {}};
  tool_run run = run_case(dir, c);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string output = dir.read("x.asm");
  EXPECT_EQ(output.find("db 1"), std::string::npos) << output;
  EXPECT_EQ(output.find("db 2"), std::string::npos) << output;
  EXPECT_NE(output.find("db 3"), std::string::npos) << output;
}

const include_case REFUSED[] = {
    {"a missing file", {{"x.s", "nop\n.include \"gone.s\"\n"}}, {}, 255,
     {"FATAL: x.s:2: cannot open gone.s for reading: No such file or directory"}, {}},
    {"a missing file, with -I", {{"x.s", "nop\n.include \"gone.s\"\n"}}, {"-I", "lib"}, 255,
     {"FATAL: x.s:2: cannot open gone.s for reading, nor in an -I directory: No such file or directory"}, {}},
    {"a missing file in an included file", {{"x.s", "nop\n.include \"a.s\"\n"}, {"a.s", "\n\n.include \"gone.s\"\n"}},
     {}, 255, {"FATAL: a.s:3: cannot open gone.s"}, {}},
    {"a directory", {{"x.s", "nop\n.include \"lib\"\n"}, {"lib/a.s", ""}}, {}, 255,
     {"FATAL: x.s:2: lib, which is no regular file"}, {}},
    {"a device that never ends", {{"x.s", "nop\n.incbin \"/dev/zero\"\n"}}, {}, 255,
     {"FATAL: x.s:2: /dev/zero, which is no regular file"}, {}},
    {"a file that includes itself without end", {{"x.s", "nop\n.include \"x.s\"\n"}}, {}, 255,
     {"FATAL: x.s:2: files included more than 100 deep"}, {}},
    {"no quotes", {{"x.s", "nop\n.include a.s\n"}}, {}, 255,
     {"FATAL: x.s:2: a file name in double quotes expected after \".include\""}, {}},
    {"an escape in the name", {{"x.s", "nop\n.include \"a\\x41.s\"\n"}}, {}, 255,
     {"FATAL: x.s:2: a file name with '\\', whose escapes the tool does not read"}, {}},
    {"an empty name", {{"x.s", "nop\n.incbin \"\"\n"}}, {}, 255,
     {"FATAL: x.s:2: an empty file name after \".incbin\""}, {}},
    {"text after the name", {{"x.s", "nop\n.include \"a.s\" 1\n"}, {"a.s", ""}}, {}, 255,
     {"FATAL: x.s:2: text after the arguments of \".include\""}, {}},
    {"the tool's own refusal in an included file names its line",
     {{"x.s", "nop\n.include \"a.s\"\n"}, {"a.s", "nop\nnop\n.octa 1\n"}}, {}, 255,
     {"FATAL: a.s:3: \".octa\", a directive the mode does not translate"}, {}},
    {"a macro left open in an included file names the line that opened it",
     {{"x.s", "nop\n.include \"a.s\"\nnop\n"}, {"a.s", "nop\n.macro m\n"}}, {}, 255,
     {"FATAL: a.s:2: a \".macro\" without \".endm\" before the end of the file"}, {}},
    {".incbin past the file's end", {{"x.s", "nop\n.incbin \"b.txt\", 2, 3\n"}, {"b.txt", "abcd"}}, {}, 255,
     {"FATAL: x.s:2: skip (2) or count (3) invalid for file size (4)"}, {}},
    {".incbin of a missing file", {{"x.s", "nop\n.incbin \"gone.bin\"\n"}}, {}, 255,
     {"FATAL: x.s:2: cannot open gone.bin for reading: No such file or directory"}, {}},
};

TEST(Include, MissingOrEndlessFilesAndRefusalsInsideThemAreFatalNamingTheLine) {
  for (const include_case& c : REFUSED) expect_case(c);
}

// Warnings of the tool and NASM's messages come back on the included file's
// line; the includer's lines after it on their own.
TEST(Include, MessagesNameTheIncludedFileAndItsLine) {
  temp_dir dir;
  include_case c{"messages",
                 {{"x.s", "nop\n.include \"a.s\"\nmovl %eax\n"},
                  {"a.s", ".warning \"look\"\n\nmovl %ebx\n/* open\n"}},
                 {}, 2, {"a.s:1: WARNING: look\n", "a.s:4: WARNING: a comment \"/*\" opened here runs to the end",
                         "a.s:3: WARNING: nasm: error: invalid combination of opcode and operands",
                         "x.s:3: WARNING: nasm: error: invalid combination of opcode and operands"},
                 {"%line 2+1 a.s\n"}};
  expect_case(c);
}

// The path NASM is given is absolute: NASM reads it from wherever it runs,
// the check's own directory with -o included, and the object has the bytes.
TEST(Include, IncbinWritesAnAbsolutePathAndTheBytesGasTakes) {
  temp_dir dir;
  // b.txt holds 4 bytes, wxyz. Skip 1 and count 2 take xy; skip 3 without a count takes the 1 byte
  // left, z; no numbers take all 4. In .bss skip 1 becomes a reservation of the 3 bytes left.
  include_case c{"incbin",
                 {{"x.s", ".data\nd: .incbin \"b.txt\", 1, 2\n.incbin \"b.txt\", 3\n.incbin \"b.txt\"\n"
                          ".bss\n.incbin \"b.txt\", 1\n"},
                  {"lib/b.txt", "wxyz"}},
                 {"-I", "lib", "-o", "x.o"}, 0, {}, {}};
  tool_run run = run_case(dir, c);
  ASSERT_EQ(run.status, 0) << run.err;
  // Has to follow run_case, which writes the file: canonical throws on a path that does not exist.
  // It also resolves symbolic links.
  std::string path = std::filesystem::canonical(dir.file("lib/b.txt")).string();
  std::string output = dir.read("x.asm");
  EXPECT_NE(output.find("d: incbin \"" + path + "\",1,2\n"), std::string::npos) << output;
  EXPECT_NE(output.find("incbin \"" + path + "\",3,1\n"), std::string::npos) << output;
  EXPECT_NE(output.find("incbin \"" + path + "\",0,4\n"), std::string::npos) << output;
  EXPECT_NE(output.find("section .bss\nresb 3\n"), std::string::npos) << output;
  std::string object = dir.read("x.o");
  // The three .data pieces follow one another without padding: xy, z and wxyz.
  EXPECT_NE(object.find("xyzwxyz"), std::string::npos);
}

}  // namespace
}  // namespace quorvex::testing
