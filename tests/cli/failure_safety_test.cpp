// The default mode's run as a careful user tries it on real failures: a full
// disk, an input that cannot be read, an assembler that crashes or is
// interrupted, planted links and FIFOs, closed standard streams. A failed run
// says so with a non-zero status, and no run destroys a file it should not
// touch. The full disks are small tmpfs mounts, which need root.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"
#include "cli/small_disk.hpp"

extern char** environ;

namespace quorvex::testing {
namespace {

// Planted as x.asm before a run that must fail. Finding exactly this text afterwards proves that
// the output was neither truncated nor replaced.
const std::string OLD_OUTPUT = "; the output of an earlier run\n";
// Listing text that declares _f and asks for another pass.
const std::string ASK_AGAIN = "echo 'symbol `_f'\"'\"' Too'\n";
// The fixed names of the tool's work files, which it makes in the directory it runs in and not
// beside the input. Tests with an input elsewhere rely on that difference.
const std::string WORK_FILES[] = {"qvxtmpfl.asm", "qvxtmpfl.lst", "qvxtmpfl.obj"};

// Puts an executable script into the bin directory of the test. Callers pass that directory to the
// run, so a script named nasm is found in place of the real assembler. A second call for the same
// directory is fine, since create_directories accepts one that exists.
void write_script(const temp_dir& dir, const std::string& name, const std::string& text) {
  std::filesystem::create_directories(dir.file("bin"));
  dir.write("bin/" + name, text);
  // Without the execute bits the script could not be started by its name.
  chmod(dir.file("bin/" + name).c_str(), 0755);
}

// The temporary files of a replacement that were left behind in a directory.
std::vector<std::string> leftovers(const std::string& path) {
  // The order of directory entries is unspecified, so callers compare the result only with an
  // empty list or by its size.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("qvxnew.")) names.push_back(name);
  }
  return names;
}

// Gives the permission bits as four octal digits, for example "0640", or "none" when the path
// cannot be examined, which equals no mode. stat follows links, so for a link this is the mode of
// its target.
std::string mode_of(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return "none";
  char text[8];
  // The mask leaves at most 07777, so four digits and the closing null fit in the eight bytes.
  std::snprintf(text, sizeof text, "%04o", info.st_mode & 07777);
  return text;
}

// Uses lstat, so a link counts as a link even when it points to a regular file. The link tests
// depend on this to tell a replaced link from a followed one.
bool is_regular_file(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}



// One row of the table below: an input, the fake assembler to meet it, and how the run has to end.
struct failed_run_case {
  std::string name;
  std::string input;
  std::string nasm;  // the script run as nasm
  int status;
  std::string message;  // the end of standard error
};

// Covers failures in reading the input, in converting it and in the assembler, the last also in a
// second pass. Whatever the stage, the old output must survive and no temporary file may remain.
TEST(FailedRun, EndsWithItsStatusAndLeavesTheOldOutputAsItWas) {
  const std::string long_name(5000, 'n');
  // A bare "#!/bin/sh" script exits with 0 and prints nothing, so in those rows the failure comes
  // from the tool itself. The script for the later pass uses the file "passed" as its memory: the
  // first call creates it and asks for another pass, the second finds it and kills itself.
  const failed_run_case cases[] = {
      {"unclosed comment", "ret\n/* open", "#!/bin/sh\n", 1,
       "x.s => x.asm ... \nFATAL: x.s holds a /* comment that is never closed\n"},
      {"four operands", "movl %eax,%ebx,%ecx,%edx\n", "#!/bin/sh\n", 100, "FATAL: n == 3 at line 736"},
      {"word past the limit", "ret\n\tcall " + long_name + "\nret\n", "#!/bin/sh\n", 255,
       "FATAL: line 2 of x.s holds a word that reaches the limit of 4111 characters\n"},
      {"assembler crashes", "ret\n", "#!/bin/sh\nkill -SEGV $$\n", 255,
       "FATAL: the assembler was stopped by signal 11 (Segmentation fault): nasm -s -fobj qvxtmpfl.asm > "
       "qvxtmpfl.lst\n"},
      {"assembler interrupted", "ret\n", "#!/bin/sh\nkill -INT $$\n", 255,
       "FATAL: the assembler was stopped by signal 2 (Interrupt): nasm -s -fobj qvxtmpfl.asm > qvxtmpfl.lst\n"},
      {"assembler killed in a later pass", "\tcall _f\n",
       "#!/bin/sh\nif [ -e passed ]; then kill -KILL $$; fi\ntouch passed\n" + ASK_AGAIN, 255,
       "FATAL: the assembler was stopped by signal 9 (Killed): nasm -s -fobj qvxtmpfl.asm > qvxtmpfl.lst\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", c.input);
    dir.write("x.asm", OLD_OUTPUT);
    write_script(dir, "nasm", c.nasm);
    auto run = run_quorvex({"x.s"}, dir.path(), dir.file("bin"));
    EXPECT_EQ(run.status, c.status);
    // Only the end is compared, because progress text may come before the fatal message. The
    // message must be the last thing printed.
    EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
    EXPECT_EQ(run.err.find("All done!"), std::string::npos) << run.err;
    EXPECT_TRUE(dir.read("x.asm") == OLD_OUTPUT);
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
  }
}

// A word of 4200 characters is past the limit of 4111. The short text goes to standard output and
// the fatal message to standard error, so the two are checked apart.
TEST(FailedRun, WordPastTheLimitStillPrintsSymbolTooLong) {
  temp_dir dir;
  dir.write("x.s", "\tcall " + std::string(4200, 'n') + "\n");
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, "symbol too long\n");
  EXPECT_TRUE(run.err.ends_with("FATAL: line 1 of x.s holds a word that reaches the limit of 4111 characters\n"))
      << run.err;
  EXPECT_FALSE(dir.exists("x.asm"));
}

// The counterpart of the too-long word: 4095 characters stay below the limit of 4111 and must come
// through uncut, as a call target, as an immediate number and as a displacement.
TEST(SuccessfulRun, LongNamesAndNumbersConvertWhole) {
  const std::string name = "_ZN" + std::string(4092, 'q');  // 4095 characters
  const std::string number(4095, '7');
  for (const std::string& line : {"\tcall " + name + "\n", "\tpushl $" + number + "\n", "\tmovl " + name +
                                                                                           "(%eax),%ebx\n"}) {
    // The first twelve characters are enough to tell the cases apart, as in "\tpushl $7777", and
    // keep thousands of others out of the trace.
    SCOPED_TRACE(line.substr(0, 12));
    temp_dir dir;
    dir.write("x.s", line + "\tret\n");
    auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::string output = dir.read("x.asm");
    // Only the pushl line holds a dollar sign, so it marks the case whose long word is the number.
    const std::string& whole = line.find('$') != std::string::npos ? number : name;
    EXPECT_NE(output.find(whole), std::string::npos);
  }
}

// Converts the movl line in a run of its own first, and then looks for the same converted text in
// the run with the unclosed register. The expected text comes from the tool, so the test does not
// fix how a movl is written.
TEST(SuccessfulRun, UnclosedFpuRegisterEndsWithItsLine) {
  temp_dir alone;
  alone.write("x.s", "\tmovl %eax,%ebx\n");
  ASSERT_EQ(run_quorvex({"x.s"}, alone.path(), install_standin(alone)).status, 0);
  temp_dir dir;
  dir.write("x.s", "\tfadd %st(1\n\tmovl %eax,%ebx\n)\n");
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0) << run.err;
  std::string work = dir.read("qvxtmpfl.asm");
  std::string alone_work = alone.read("qvxtmpfl.asm");
  // The first line of the work file with its newline. The search below also puts a newline in
  // front, so a match must be a whole line and not the tail of the fadd line.
  std::string movl_line = alone_work.substr(0, alone_work.find('\n') + 1);
  // The line after the unclosed "%st(" is a line of its own, converted as if alone.
  EXPECT_NE(work.find("\n" + movl_line), std::string::npos) << work;
}

// No x.asm exists beforehand, so there is no mode to keep and the umask decides: 022 gives 0644,
// 027 gives 0640 and 077 gives 0600. A temporary file made with a private mode must therefore be
// widened before it becomes the output.
TEST(SuccessfulRun, NewOutputHasTheModeTheUmaskGives) {
  for (const char* mask : {"022", "027", "077"}) {
    SCOPED_TRACE(mask);
    temp_dir dir;
    dir.write("x.s", "ret\n");
    std::string bin = install_standin(dir);
    // The umask is set in a shell that then becomes the tool through exec, so the test process
    // keeps its own umask.
    auto run = run_program("/bin/sh", {"-c", std::string("umask ") + mask + "; exec " + QUORVEX_EXE + " x.s"},
                           dir.path(), bin);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(dir.read("x.asm").starts_with("; This file was automatically generated"));
    // Base 8 matters here: "022" has to be read as octal 18, not as decimal 22.
    int expected = 0666 & ~std::stoi(mask, nullptr, 8);
    char text[8];
    std::snprintf(text, sizeof text, "%04o", expected);
    EXPECT_EQ(mode_of(dir.file("x.asm")), text);
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
  }
}

// The output is replaced by a new file, which would by itself get a fresh mode and the owner of
// the process. Both have to be carried over from the old file, in the default mode and with -f
// elf32.
TEST(SuccessfulRun, ReplacedOutputKeepsItsModeAndOwner) {
  const struct {
    std::vector<std::string> options;
    std::string input;
  } modes[] = {
      {{}, "ret\n"},
      {{"-f", "elf32"}, "\t.text\nf:\n\tret\n"},
  };
  for (const auto& mode : modes) {
    // None of these is 0644, the mode a new file gets under the common umask 022, so under that
    // umask a mode that was not carried over shows up.
    for (mode_t kept : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0664}}) {
      // The mode appears in decimal in the trace: 0600 reads as 384 and 0664 as 436.
      SCOPED_TRACE((mode.options.empty() ? "default " : "-f elf32 ") + std::to_string(kept));
      temp_dir dir;
      dir.write("x.s", mode.input);
      dir.write("x.asm", OLD_OUTPUT);
      chmod(dir.file("x.asm").c_str(), kept);
      // Root may give the file back to its owner; anyone else keeps it as theirs.
      bool as_root = geteuid() == 0;
      if (as_root) {
        // Numeric ids need no matching accounts. Only root can give a file away, so for other
        // users the test expects their own ids.
        ASSERT_EQ(chown(dir.file("x.asm").c_str(), 1234, 4321), 0);
      }
      std::vector<std::string> args = mode.options;
      args.push_back("x.s");
      auto run = run_quorvex(args, dir.path(), install_standin(dir));
      EXPECT_EQ(run.status, 0) << run.err;
      // Shows that the file was really replaced; an untouched one would pass the mode and owner
      // checks for nothing.
      EXPECT_NE(dir.read("x.asm"), OLD_OUTPUT);
      char text[8];
      std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(kept));
      EXPECT_EQ(mode_of(dir.file("x.asm")), text);
      struct stat info {};
      ASSERT_EQ(stat(dir.file("x.asm").c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, as_root ? 1234u : geteuid());
      EXPECT_EQ(info.st_gid, as_root ? 4321u : getegid());
      EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
    }
  }
}

// Here x.asm is a link to a file with mode 0600. The link gives way to a regular file that takes
// over the target's mode, while the target keeps its old text.
TEST(SuccessfulRun, LiveOutputLinkIsReplacedAndItsFileLeftAlone) {
  temp_dir dir;
  dir.write("x.s", "ret\n");
  std::filesystem::create_directory(dir.file("elsewhere"));
  dir.write("elsewhere/target.asm", OLD_OUTPUT);
  chmod(dir.file("elsewhere/target.asm").c_str(), 0600);
  std::filesystem::create_symlink("elsewhere/target.asm", dir.file("x.asm"));
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(is_regular_file(dir.file("x.asm")));
  EXPECT_EQ(mode_of(dir.file("x.asm")), "0600");
  EXPECT_EQ(dir.read("elsewhere/target.asm"), OLD_OUTPUT);
}

// If the link were followed, opening it for writing would create elsewhere/target.asm. The
// directory exists so that nothing else would prevent that.
TEST(SuccessfulRun, DanglingOutputLinkIsReplacedNotFollowed) {
  temp_dir dir;
  dir.write("x.s", "ret\n");
  std::filesystem::create_directory(dir.file("elsewhere"));
  std::filesystem::create_symlink("elsewhere/target.asm", dir.file("x.asm"));
  auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(is_regular_file(dir.file("x.asm")));
  EXPECT_FALSE(dir.exists("elsewhere/target.asm"));
}

// Directories with dots in their names must not confuse the change of extension. Cutting
// build.v2/x.s at its first dot would give build.asm, and a.b.s may lose only its last part.
TEST(SuccessfulRun, ExtensionIsThatOfTheLastPathComponent) {
  const struct {
    std::string input;
    std::string output;
  } cases[] = {
      {"../src/x.s", "../src/x.asm"},
      {"build.v2/x.s", "build.v2/x.asm"},
      {"build.v2/a.b.s", "build.v2/a.b.asm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    temp_dir dir;
    // The tool runs in "run", so the input ../src/x.s lands in "src" beside it. Both directories
    // must exist before the input is written.
    std::filesystem::create_directories(dir.file("run/build.v2"));
    std::filesystem::create_directories(dir.file("src"));
    dir.write("run/" + c.input, "ret\n");
    auto run = run_quorvex({c.input}, dir.file("run"), install_standin(dir));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(c.input + " => " + c.output + " ... \n"), std::string::npos) << run.err;
    EXPECT_TRUE(dir.read("run/" + c.output).starts_with("; This file was automatically generated"));
  }
}

// An open call takes the lowest free descriptor. With 1 or 2 closed, a work file could become
// standard output or standard error, and messages would land in it. The files must therefore equal
// those of a run with all streams open.
TEST(SuccessfulRun, ClosedStandardStreamsKeepMessagesOutOfTheFiles) {
  temp_dir plain;
  plain.write("x.s", "\tcall _f\n\tret\n");
  ASSERT_EQ(run_quorvex({"x.s"}, plain.path(), install_standin(plain)).status, 0);
  for (const char* closing : {">&- 2>&-", "<&- >&- 2>&-", "2>&-"}) {
    SCOPED_TRACE(closing);
    temp_dir dir;
    dir.write("x.s", "\tcall _f\n\tret\n");
    std::string bin = install_standin(dir);
    auto run = run_program("/bin/sh", {"-c", std::string("exec ") + QUORVEX_EXE + " x.s " + closing}, dir.path(),
                           bin);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(dir.read("qvxtmpfl.asm"), plain.read("qvxtmpfl.asm"));
    EXPECT_EQ(dir.read("x.asm"), plain.read("x.asm"));
  }
}

// One row of the refusals below. The input named here is both the file given to the tool and the
// file that must come out unchanged.
struct refused_case {
  std::string name;
  // Called after x.s is written, so it can link to that file. The lambdas capture nothing, which
  // lets them convert to this plain function pointer.
  void (*plant)(const temp_dir& dir);
  std::string input;
  std::string message;  // the end of standard error
};

// Links make two different names mean one file, so comparing names is not enough: x.asm may be
// x.s, and y.s may be qvxtmpfl.asm. Writing to the one would destroy the other.
TEST(RefusedRun, OutputThatIsTheInputOrAWorkFile) {
  const refused_case cases[] = {
      {"symbolic link", [](const temp_dir& dir) { std::filesystem::create_symlink("x.s", dir.file("x.asm")); },
       "x.s", "FATAL: the output x.asm is the input x.s\n"},
      {"hard link", [](const temp_dir& dir) { std::filesystem::create_hard_link(dir.file("x.s"), dir.file("x.asm")); },
       "x.s", "FATAL: the output x.asm is the input x.s\n"},
      {"output is the work file", [](const temp_dir& dir) { dir.write("qvxtmpfl.s", "ret\n"); }, "qvxtmpfl.s",
       "FATAL: the output qvxtmpfl.asm is the work file qvxtmpfl.asm\n"},
      {"input is the work file",
       [](const temp_dir& dir) {
         dir.write("qvxtmpfl.asm", "ret\n");
         std::filesystem::create_hard_link(dir.file("qvxtmpfl.asm"), dir.file("y.s"));
       },
       "y.s", "FATAL: the input y.s is the work file qvxtmpfl.asm\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", "ret\n");
    c.plant(dir);
    // Read after planting, since some cases create their input only there.
    std::string before = dir.read(c.input);
    auto run = run_quorvex({c.input}, dir.path(), install_standin(dir));
    EXPECT_EQ(run.status, 255);
    EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
    // The progress line holds " => ", so its absence shows that the run was refused before the
    // conversion was announced.
    EXPECT_EQ(run.err.find(" => "), std::string::npos) << run.err;
    EXPECT_EQ(dir.read(c.input), before);
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
  }
}

// Tries each work file name with each kind of plant. In the trace the kinds are numbered 0 for a
// link to a file, 1 for a dangling link and 2 for a FIFO.
TEST(RefusedRun, WorkFileThatIsALinkOrAFifo) {
  enum class planted { link_to_file, dangling_link, fifo };
  for (const std::string& work : WORK_FILES) {
    for (planted kind : {planted::link_to_file, planted::dangling_link, planted::fifo}) {
      SCOPED_TRACE(work + " " + std::to_string(static_cast<int>(kind)));
      temp_dir dir;
      dir.write("x.s", "ret\n");
      dir.write("victim", "someone else's file\n");
      if (kind == planted::link_to_file) std::filesystem::create_symlink("victim", dir.file(work));
      // The target does not exist, so the name made_by_quorvex appears only if the tool writes
      // through the link.
      if (kind == planted::dangling_link) std::filesystem::create_symlink("made_by_quorvex", dir.file(work));
      if (kind == planted::fifo) {
        // Opening a FIFO for writing normally waits for a reader. None comes here, so a tool that
        // simply opened it would hang instead of failing.
        ASSERT_EQ(mkfifo(dir.file(work).c_str(), 0644), 0);
      }
      auto run = run_quorvex({"x.s"}, dir.path(), install_standin(dir));
      EXPECT_EQ(run.status, 255);
      EXPECT_TRUE(run.err.ends_with("FATAL: the work file " + work + " is not a regular file; it is left as it is\n"))
          << run.err;
      EXPECT_EQ(dir.read("victim"), "someone else's file\n");
      EXPECT_FALSE(dir.exists("made_by_quorvex"));
      EXPECT_FALSE(dir.exists("x.asm"));
      EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
    }
  }
}

// A check at the start alone would pass here, because the link appears during the first pass. The
// work files have to be checked again before the next one.
TEST(RefusedRun, ObjectLinkPlantedWhileTheRunGoesOn) {
  temp_dir dir;
  dir.write("x.s", "\tcall _f\n");
  dir.write("victim", "someone else's file\n");
  // The first pass asks for another; before it, a link takes the object's place.
  write_script(dir, "nasm",
               "#!/bin/sh\n[ -e passed ] && exit 0\ntouch passed\nln -s victim qvxtmpfl.obj\n" + ASK_AGAIN);
  auto run = run_quorvex({"x.s"}, dir.path(), dir.file("bin"));
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(run.err.ends_with("FATAL: the work file qvxtmpfl.obj is not a regular file; it is left as it is\n"))
      << run.err;
  EXPECT_EQ(dir.read("victim"), "someone else's file\n");
  EXPECT_FALSE(dir.exists("x.asm"));
}

TEST(UnreadableInput, IsAnErrorNotTheEndOfTheFile) {
  temp_dir dir;
  // The file opens normally, but reading at offset 0 fails with an input/output error because
  // nothing is mapped at that address. "self" is resolved by the process that opens it, so the
  // tool meets its own memory file.
  std::filesystem::create_symlink("/proc/self/mem", dir.file("e.s"));
  auto run = run_quorvex({"e.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(run.err.ends_with("FATAL: Error on reading e.s: Input/output error\n")) << run.err;
  EXPECT_FALSE(dir.exists("e.asm"));
  EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
}

TEST(UnopenableOutput, LongNameInADirectoryNamedLikeIt) {
  temp_dir dir;
  const std::string input = "some/long/path/for/the/hello.s";
  // A directory takes the output's name, so it cannot be opened for writing. The message must
  // still hold the whole path.
  std::filesystem::create_directories(dir.file("some/long/path/for/the/hello.asm"));
  dir.write(input, "ret\n");
  auto run = run_quorvex({input}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(run.err.ends_with("FATAL: Error on opening some/long/path/for/the/hello.asm; fopen: Is a directory\n"))
      << run.err;
  EXPECT_EQ(run.err.find(" => "), std::string::npos) << run.err;
}

TEST(UnopenableOutput, ReadOnlyDirectoryBeforeAnyConversion) {
  SKIP_UNLESS_ROOT();
  temp_dir dir;
  small_disk disk(dir.file("ro"), "size=64k");
  ASSERT_TRUE(disk.mounted());
  // The input has to be written before the disk turns read-only.
  dir.write("ro/x.s", "ret\n");
  ASSERT_TRUE(disk.make_read_only());
  auto run = run_quorvex({"ro/x.s"}, dir.path(), install_standin(dir));
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(run.err.ends_with("FATAL: Error on opening ro/x.asm; fopen: Read-only file system\n")) << run.err;
  EXPECT_EQ(run.err.find(" => "), std::string::npos) << run.err;
}

// The output goes beside the input and the work files go into the run's directory. Each case puts
// one of these places on the small disk and leaves the other where there is room, so the message
// must name the right file.
TEST(FullDisk, EveryWrittenFileReportsIt) {
  SKIP_UNLESS_ROOT();
  // 40 KB on the disk beside an output as large; 128 KB for a work file on the disk.
  const std::string input = lines(2500, "\tmovl %eax,%ebx\n");
  const std::string large_input = lines(8000, "\tmovl %eax,%ebx\n");
  struct disk_case {
    std::string name;
    std::string options;
    bool input_on_disk;  // else the run's directory is the small disk
    std::string message;
  };
  const disk_case cases[] = {
      {"output", "size=64k", true, "FATAL: Error on writing disk/x.asm: No space left on device\n"},
      {"work file", "size=64k", false, "FATAL: Error on writing qvxtmpfl.asm: No space left on device\n"},
      // The disk has room for the run's own files and the work file, not for the listing.
      {"listing", "size=1m,nr_inodes=4", false,
       "FATAL: Error on opening qvxtmpfl.lst; fopen: No space left on device\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    // Declared after dir and so destroyed before it; the mount point lies inside dir.
    small_disk disk(dir.file("disk"), c.options);
    ASSERT_TRUE(disk.mounted());
    std::string bin = install_standin(dir);
    tool_run run;
    if (c.input_on_disk) {
      dir.write("disk/x.s", input);
      run = run_quorvex({"disk/x.s"}, dir.path(), bin);
    } else {
      // The listing case needs a tiny input, so that the disk runs out of inodes and not of space.
      // The work file case needs 128,000 bytes, which cannot fit in 64k.
      dir.write("x.s", c.name == "listing" ? "ret\n" : large_input);
      dir.write("x.asm", OLD_OUTPUT);
      // The full path keeps the output beside the input in dir, while the run itself works on the
      // small disk.
      run = run_quorvex({dir.file("x.s")}, dir.file("disk"), bin);
      EXPECT_TRUE(dir.read("x.asm") == OLD_OUTPUT);
      EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
    }
    EXPECT_EQ(run.status, 255);
    EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
    EXPECT_EQ(leftovers(dir.file("disk")), std::vector<std::string>{});
  }
}

TEST(FullDisk, ListingCutShortIsFatalNotComplete) {
  SKIP_UNLESS_ROOT();
  // The assembler fills the disk with its listing and still exits with 0.
  temp_dir dir;
  small_disk disk(dir.file("disk"), "size=64k");
  ASSERT_TRUE(disk.mounted());
  // Writes 200,000 bytes to a 64k disk. The explicit exit 0 hides the failed write, so the exit
  // status of the assembler says nothing and the tool has to notice the full disk by itself.
  write_script(dir, "nasm", "#!/bin/sh\nhead -c 200000 /dev/zero | tr '\\0' x\nexit 0\n");
  dir.write("x.s", "ret\n");
  dir.write("x.asm", OLD_OUTPUT);
  auto run = run_quorvex({dir.file("x.s")}, dir.file("disk"), dir.file("bin"));
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(run.err.ends_with(
      "FATAL: the disk holding qvxtmpfl.lst is full: the assembler's listing may be cut short\n"))
      << run.err;
  EXPECT_TRUE(dir.read("x.asm") == OLD_OUTPUT);
  EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
}

// Starts quorvex x.s in dir in a process group of its own, with bin first on PATH.
pid_t start_in_own_group(const std::string& dir, const std::string& bin) {
  // File actions are carried out in the order they are added. Both output streams and the input
  // are set first, and the change of directory comes last.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, (dir + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The signals as a terminal's shell would leave them, whatever the test runner does with them.
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal_number);
  sigset_t none;
  sigemptyset(&none);
  // The attribute values set below take effect only if their flags are given here.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  // Group 0 means a new group numbered like the child's pid. A signal to -pid then reaches the
  // tool and its assembler but not the test runner.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string item = *entry;
    // Puts bin in front and keeps the rest, so PATH=/usr/bin becomes PATH=<bin>:/usr/bin. The
    // scripts still need touch and sleep from there.
    if (item.starts_with("PATH=")) item = "PATH=" + bin + ":" + item.substr(5);
    env_text.push_back(item);
  }
  std::vector<char*> env;
  // The pointers lead into the strings of env_text, so they are taken only once that vector has
  // stopped growing. The list must end with a null pointer.
  for (auto& item : env_text) env.push_back(item.data());
  env.push_back(nullptr);
  std::string program = QUORVEX_EXE;
  std::string input = "x.s";
  char* argv[] = {program.data(), input.data(), nullptr};
  pid_t pid = -1;
  int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns an error number instead of setting -1, so a failure is turned into -1
  // here. Callers must check it before using kill, where -1 and its negation address other
  // processes.
  return failed == 0 ? pid : -1;
}

// Waits until the file exists; false when it never comes.
bool wait_for_file(const temp_dir& dir, const std::string& name) {
  // Allows at least 2000 waits of 5 ms, about ten seconds, which bounds the wait when the tool
  // fails before it starts the assembler.
  for (int tries = 0; tries < 2000; ++tries) {
    if (dir.exists(name)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A signal to the whole group also ends the assembler; the tool outlives it, reports the
// assembler's end and exits with 255. A signal to the tool alone must end the tool by that same
// signal, after its temporary file is removed.
TEST(Signal, StopsTheRunAndLeavesTheOldOutput) {
  const struct {
    std::string name;
    int signal_number;
    bool whole_group;  // as a Ctrl-C at the terminal, else only the tool
    int exit_status;   // -1: the tool ends by the signal itself
  } cases[] = {
      {"Ctrl-C", SIGINT, true, 255},
      {"SIGTERM to the tool", SIGTERM, false, -1},
      {"SIGHUP to the tool", SIGHUP, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", lines(2000, "\tcall _f\n"));
    dir.write("x.asm", OLD_OUTPUT);
    // exec, so that the group's signal meets sleep the way it meets an assembler.
    write_script(dir, "nasm", "#!/bin/sh\ntouch started\nexec sleep 30\n");
    pid_t pid = start_in_own_group(dir.path(), dir.file("bin"));
    ASSERT_GT(pid, 0);
    // The script creates this file just before it sleeps, so from here on the tool is known to be
    // waiting for its assembler.
    ASSERT_TRUE(wait_for_file(dir, "started"));
    // The tool's temporary output exists while the assembler runs.
    EXPECT_EQ(leftovers(dir.path()).size(), 1u);
    kill(c.whole_group ? -pid : pid, c.signal_number);
    int wait_status = 0;
    // Waiting comes before the SIGKILL below, so the status shows the effect of the signal under
    // test.
    waitpid(pid, &wait_status, 0);
    // The assembler stand-in may outlive a tool that the signal ended.
    kill(-pid, SIGKILL);
    if (c.exit_status < 0) {
      ASSERT_TRUE(WIFSIGNALED(wait_status));
      EXPECT_EQ(WTERMSIG(wait_status), c.signal_number);
    } else {
      ASSERT_TRUE(WIFEXITED(wait_status));
      EXPECT_EQ(WEXITSTATUS(wait_status), c.exit_status);
      EXPECT_NE(dir.read("err.txt").find("FATAL: the assembler was stopped by signal 2 (Interrupt)"),
                std::string::npos)
          << dir.read("err.txt");
    }
    EXPECT_EQ(dir.read("x.asm"), OLD_OUTPUT);
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace quorvex::testing
