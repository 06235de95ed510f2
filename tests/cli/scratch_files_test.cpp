// The -f mode's scratch files ($TMPDIR, else /tmp) and the files a run may
// touch: a scratch directory that cannot be used stops the run before the
// output is replaced, a check that could not run (NASM's own write error, a
// NASM that could not get memory) leaves the old output, and whatever
// $TMPDIR, the input or the output point at, no file outside the run's own
// is created, replaced or removed.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"
#include "cli/small_disk.hpp"

namespace quorvex::testing {
namespace {

const std::string OLD_OUTPUT = "; the output of an earlier run\n";
const std::string INPUT = "\t.text\n\t.globl\tf\nf:\n\tcall\tg\n\tret\n";



std::vector<std::string> names_in(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// quorvex -f elf32 x.s in dir with TMPDIR as given and the PATH given (or the real one).
tool_run run_with(const temp_dir& dir, const std::string& tmpdir, const std::string& path = "") {
  std::vector<std::string> args{"TMPDIR=" + tmpdir};
  if (!path.empty()) args.push_back("PATH=" + path);
  for (const char* word : {QUORVEX_EXE, "-f", "elf32", "x.s"}) args.push_back(word);
  return run_program("/usr/bin/env", args, dir.path());
}

// A nasm in dir/bin that runs script; the PATH that puts it first.
std::string standin_nasm(const temp_dir& dir, const std::string& script) {
  std::filesystem::create_directories(dir.file("bin"));
  dir.write("bin/nasm", "#!/bin/sh\n" + script);
  chmod(dir.file("bin/nasm").c_str(), 0755);
  const char* path = std::getenv("PATH");
  return dir.file("bin") + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

TEST(ScratchDirectory, UnusableOneStopsTheRunBeforeTheOutputIsReplaced) {
  struct tmpdir_case {
    const char* name;
    std::string tmpdir;  // under the run directory, or absolute
    const char* reason;
  };
  const tmpdir_case cases[] = {
      {"missing", "missing", "No such file or directory"},
      {"a regular file", "file", "Not a directory"},
      {"a FIFO", "fifo", "Not a directory"},
      {"/dev/null", "/dev/null", "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", INPUT);
    dir.write("x.asm", OLD_OUTPUT);
    dir.write("file", "a file\n");
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
    std::string tmpdir = c.tmpdir.starts_with("/") ? c.tmpdir : dir.file(c.tmpdir);
    tool_run run = run_with(dir, tmpdir);
    EXPECT_EQ(run.status, 255) << run.err;
    EXPECT_TRUE(run.err.ends_with("FATAL: Error on creating " + tmpdir + "/qvxtext.XXXXXX: " + c.reason + "\n"))
        << run.err;
    // Said before the run starts, and nothing made.
    EXPECT_EQ(run.err.find(" => "), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("x.asm"), OLD_OUTPUT);
    EXPECT_EQ(dir.read("file"), "a file\n");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"fifo", "file", "x.asm", "x.s"}));
  }
}

TEST(ScratchDirectory, ReadOnlyOneStopsTheRunBeforeTheOutputIsReplaced) {
  SKIP_UNLESS_ROOT();
  temp_dir dir;
  dir.write("x.s", INPUT);
  dir.write("x.asm", OLD_OUTPUT);
  small_disk disk(dir.file("ro"), "size=64k");
  ASSERT_TRUE(disk.mounted());
  ASSERT_TRUE(disk.make_read_only());
  tool_run run = run_with(dir, dir.file("ro"));
  EXPECT_EQ(run.status, 255) << run.err;
  EXPECT_TRUE(run.err.ends_with("FATAL: Error on creating " + dir.file("ro") +
                                "/qvxtext.XXXXXX: Read-only file system\n"))
      << run.err;
  EXPECT_EQ(dir.read("x.asm"), OLD_OUTPUT);
}

TEST(ScratchDirectory, CheckThatCouldNotRunIsFatalAndLeavesTheOldOutput) {
  struct could_not_run_case {
    const char* name;
    std::string nasm;  // a stand-in's script, or "" for the real NASM on a full disk
    std::string says;
  };
  const could_not_run_case cases[] = {
      {"nasm cannot get memory", "echo 'nasm: fatal: out of memory'; exit 1\n", "nasm: fatal: out of memory"},
      // NASM names the file it reads, which the message gives as the output.
      {"nasm cannot write the object", "echo \"$5: fatal: unable to write output: No space left on device\"; exit 1\n",
       "x.asm: fatal: unable to write output: No space left on device"},
      {"the real nasm on a full disk", "", "x.asm: fatal: unable to write output: No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.nasm.empty() && geteuid() != 0) {
      std::puts("skipped: a full disk needs root to mount a small tmpfs");
      continue;
    }
    temp_dir dir;
    // Small text, a large object: the text fits on the small disk, the object does not.
    dir.write("x.s", INPUT + "\t.data\n\t.zero\t200000\n");
    dir.write("x.asm", OLD_OUTPUT);
    small_disk disk(dir.file("tmp"), "size=16k");
    if (c.nasm.empty()) {
      ASSERT_TRUE(disk.mounted());
    }
    tool_run run = run_with(dir, dir.file("tmp"), c.nasm.empty() ? "" : standin_nasm(dir, c.nasm));
    EXPECT_EQ(run.status, 255) << run.err;
    EXPECT_TRUE(run.err.ends_with("FATAL: nasm could not check x.asm (" + c.says + "); x.asm is left as it was\n"))
        << run.err;
    EXPECT_EQ(run.err.find("nasm rejects"), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("x.asm"), OLD_OUTPUT);
    EXPECT_EQ(names_in(dir.file("tmp")), std::vector<std::string>{});
  }
}

TEST(ScratchDirectory, PassTextGoesWhereTmpdirSays) {
  temp_dir dir;
  dir.write("x.s", INPUT);
  std::filesystem::create_directories(dir.file("tmp"));
  // The stand-in looks at the scratch directory while the run is at the check.
  tool_run run = run_with(dir, dir.file("tmp"), standin_nasm(dir, "ls \"$TMPDIR\" | sed 's/\\..*//' | sort\n"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("x.s: WARNING: nasm: qvxcheck-object\nx.s: WARNING: nasm: qvxtext\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(names_in(dir.file("tmp")), std::vector<std::string>{});
}

// The files outside the run: a file of someone else's, and the special files.
struct outside_state {
  std::string victim;
  std::vector<std::string> names;
  bool dev_null_is_a_device;
};

outside_state state_of(const temp_dir& dir) {
  struct stat info {};
  bool device = stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode);
  return {dir.read("outside/victim"), names_in(dir.file("outside")), device};
}

TEST(SpecialFiles, NoFailingRunTouchesAFileOutsideItsOwn) {
  // NASM removes its object when it fails: a failing stand-in does the same.
  const std::string failing_nasm = "echo \"$5:3: error: bad\"; rm -f \"$4\"; exit 1\n";
  const std::string crashing_nasm = "rm -f \"$4\"; kill -SEGV $$\n";
  struct special_case {
    const char* name;
    void (*plant)(const temp_dir& dir);
    std::string tmpdir;  // relative to the run directory, or absolute
    std::string nasm;
  };
  const special_case cases[] = {
      {"TMPDIR is /dev/null", [](const temp_dir&) {}, "/dev/null", failing_nasm},
      {"TMPDIR is a FIFO", [](const temp_dir& dir) { mkfifo(dir.file("fifo").c_str(), 0644); }, "fifo", failing_nasm},
      {"TMPDIR is a file outside", [](const temp_dir&) {}, "outside/victim", failing_nasm},
      {"TMPDIR is a link to a file outside",
       [](const temp_dir& dir) { std::filesystem::create_symlink("outside/victim", dir.file("tmplink")); }, "tmplink",
       failing_nasm},
      {"TMPDIR is a link to the outside directory",
       [](const temp_dir& dir) { std::filesystem::create_symlink("outside", dir.file("tmplink")); }, "tmplink",
       failing_nasm},
      {"output is a link to a file outside, nasm fails",
       [](const temp_dir& dir) { std::filesystem::create_symlink("outside/victim", dir.file("x.asm")); }, "tmp",
       failing_nasm},
      {"output is a link to a file outside, nasm crashes",
       [](const temp_dir& dir) { std::filesystem::create_symlink("outside/victim", dir.file("x.asm")); }, "tmp",
       crashing_nasm},
      {"output is a link to /dev/null",
       [](const temp_dir& dir) { std::filesystem::create_symlink("/dev/null", dir.file("x.asm")); }, "tmp",
       crashing_nasm},
      {"output is a directory", [](const temp_dir& dir) { std::filesystem::create_directory(dir.file("x.asm")); },
       "tmp", failing_nasm},
      {"input is a link to /dev/null",
       [](const temp_dir& dir) {
         std::filesystem::remove(dir.file("x.s"));
         std::filesystem::create_symlink("/dev/null", dir.file("x.s"));
       },
       "tmp", crashing_nasm},
      {"input is a directory",
       [](const temp_dir& dir) {
         std::filesystem::remove(dir.file("x.s"));
         std::filesystem::create_directory(dir.file("x.s"));
       },
       "tmp", failing_nasm},
      {"input is a link to a file outside",
       [](const temp_dir& dir) {
         std::filesystem::remove(dir.file("x.s"));
         std::filesystem::create_symlink("outside/victim", dir.file("x.s"));
       },
       "tmp", crashing_nasm},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("x.s", INPUT);
    std::filesystem::create_directories(dir.file("outside"));
    std::filesystem::create_directories(dir.file("tmp"));
    dir.write("outside/victim", "someone else's file\n");
    c.plant(dir);
    outside_state before = state_of(dir);
    std::string tmpdir = c.tmpdir.starts_with("/") ? c.tmpdir : dir.file(c.tmpdir);
    tool_run run = run_with(dir, tmpdir, standin_nasm(dir, c.nasm));
    EXPECT_NE(run.status, 0) << run.err;
    outside_state after = state_of(dir);
    EXPECT_EQ(after.victim, before.victim);
    EXPECT_EQ(after.names, before.names);
    EXPECT_TRUE(after.dev_null_is_a_device);
    EXPECT_EQ(names_in(dir.file("tmp")), std::vector<std::string>{});
    for (const std::string& name : names_in(dir.path())) EXPECT_FALSE(name.starts_with("qvx")) << name;
  }
}

}  // namespace
}  // namespace quorvex::testing
