// What a run leaves when it does not end normally: a signal sent to the tool
// while its assembler runs, a closed pipe for its messages, a file size limit.
// In every mode no temporary file stays beside the output or in $TMPDIR, the
// old output stays as it was, and no assembler outlives the tool.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_tool.hpp"

extern char** environ;

namespace quorvex::testing {
namespace {

const std::string OLD_OUTPUT = "; the output of an earlier run\n";

// What each mode reads: the default mode's input also suits -t.
struct mode_case {
  const char* name;
  std::vector<std::string> options;
  std::string input;
};

const std::string CLASSIC_INPUT = "\tcall _f\n\tret\n";
const std::string MODERN_INPUT = "\t.text\n\t.globl\tf\nf:\n\tcall\tg\n\tret\n";

const mode_case MODES[] = {
    {"default", {}, CLASSIC_INPUT},
    {"-t", {"-t"}, CLASSIC_INPUT},
    {"-f elf32", {"-f", "elf32"}, MODERN_INPUT},
};

std::vector<std::string> names_in(const std::string& path, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

void write_script(const temp_dir& dir, const std::string& name, const std::string& text) {
  std::filesystem::create_directories(dir.file("bin"));
  dir.write("bin/" + name, text);
  chmod(dir.file("bin/" + name).c_str(), 0755);
}

// The run directory: the input, an old output, a TMPDIR of its own, and an
// assembler on PATH (as nasm and tasm) that runs script.
struct run_setup {
  temp_dir dir;
  run_setup(const mode_case& mode, const std::string& script) {
    dir.write("x.s", mode.input);
    dir.write("x.asm", OLD_OUTPUT);
    std::filesystem::create_directories(dir.file("tmp"));
    write_script(dir, "nasm", script);
    write_script(dir, "tasm", script);
  }
  std::vector<std::string> environment() const {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      std::string item = *entry;
      if (item.starts_with("PATH=")) item = "PATH=" + dir.file("bin") + ":" + item.substr(5);
      if (item.starts_with("TMPDIR=")) continue;
      env.push_back(item);
    }
    env.push_back("TMPDIR=" + dir.file("tmp"));
    return env;
  }
  // Nothing of the run is left, and the old output is as it was.
  void expect_nothing_left() const {
    EXPECT_EQ(dir.read("x.asm"), OLD_OUTPUT);
    EXPECT_EQ(names_in(dir.path(), "qvxnew."), std::vector<std::string>{});
    EXPECT_EQ(names_in(dir.file("tmp"), ""), std::vector<std::string>{});
  }
};

// Starts quorvex with args in a process group of its own, the signals at
// their defaults, standard output on out_fd (or /dev/null when negative).
pid_t start_tool(const run_setup& setup, const std::vector<std::string>& args, int out_fd = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  std::string err = setup.dir.file("err.txt");
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, setup.dir.path().c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  std::vector<std::string> env_text = setup.environment();
  std::vector<char*> env;
  for (auto& item : env_text) env.push_back(item.data());
  env.push_back(nullptr);
  std::vector<std::string> argv_text{QUORVEX_EXE};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& item : argv_text) argv.push_back(item.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int failed = posix_spawn(&pid, QUORVEX_EXE, &actions, &attributes, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return failed == 0 ? pid : -1;
}

// Waits until the file holds a line; its text, or "" when it never comes.
std::string wait_for_line(const temp_dir& dir, const std::string& name) {
  for (int tries = 0; tries < 2000; ++tries) {
    std::string text = dir.read(name);
    if (text.ends_with("\n")) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return "";
}

std::vector<std::string> with_input(const mode_case& mode, std::vector<std::string> before = {}) {
  before.insert(before.end(), mode.options.begin(), mode.options.end());
  before.push_back("x.s");
  return before;
}

TEST(EndingSignal, EndsTheAssemblerFirstAndLeavesNothing) {
  struct signal_case {
    const char* mode;
    int signal_number;
  };
  // SIGINT and SIGQUIT reach the default mode's assembler from the terminal
  // and the tool reports its end (failure_safety_test); sent to the -f mode's
  // tool alone they end it like the others.
  const signal_case cases[] = {
      {"default", SIGTERM}, {"default", SIGUSR1}, {"default", SIGALRM}, {"default", SIGHUP},
      {"-t", SIGUSR2},      {"-t", SIGTERM},      {"-f elf32", SIGQUIT}, {"-f elf32", SIGUSR1},
      {"-f elf32", SIGALRM}, {"-f elf32", SIGINT}, {"-f elf32", SIGTERM},
  };
  for (const auto& c : cases) {
    const mode_case* mode = nullptr;
    for (const auto& candidate : MODES) {
      if (std::string(candidate.name) == c.mode) mode = &candidate;
    }
    ASSERT_NE(mode, nullptr);
    SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal_number));
    // The assembler tells its number and waits: it ignores the signal the
    // tool gets, as a hanging one would.
    run_setup setup(*mode, "#!/bin/sh\ntrap '' TERM USR1 USR2 ALRM HUP QUIT INT\necho $$ >assembler.pid\nexec sleep 60\n");
    pid_t pid = start_tool(setup, with_input(*mode));
    ASSERT_GT(pid, 0);
    std::string assembler_text = wait_for_line(setup.dir, "assembler.pid");
    ASSERT_FALSE(assembler_text.empty()) << setup.dir.read("err.txt");
    pid_t assembler = std::stoi(assembler_text);
    kill(pid, c.signal_number);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    // Gone, not a zombie: the tool waited for it before it died.
    bool assembler_gone = kill(assembler, 0) != 0 && errno == ESRCH;
    kill(-pid, SIGKILL);
    EXPECT_TRUE(assembler_gone);
    ASSERT_TRUE(WIFSIGNALED(wait_status)) << setup.dir.read("err.txt");
    EXPECT_EQ(WTERMSIG(wait_status), c.signal_number);
    setup.expect_nothing_left();
  }
}

TEST(FailedWrite, ClosedPipeOrFileSizeLimitIsAFatalNotASignal) {
  for (const mode_case& mode : MODES) {
    SCOPED_TRACE(mode.name);
    {
      SCOPED_TRACE("messages into a closed pipe");
      run_setup setup(mode, "#!/bin/sh\n");
      int ends[2];
      ASSERT_EQ(pipe(ends), 0);
      close(ends[0]);
      pid_t pid = start_tool(setup, with_input(mode, {"-r"}), ends[1]);
      close(ends[1]);
      ASSERT_GT(pid, 0);
      int wait_status = 0;
      waitpid(pid, &wait_status, 0);
      ASSERT_TRUE(WIFEXITED(wait_status)) << WTERMSIG(wait_status);
      EXPECT_EQ(WEXITSTATUS(wait_status), 255);
      EXPECT_NE(setup.dir.read("err.txt").find("FATAL: Error on writing the standard output"), std::string::npos)
          << setup.dir.read("err.txt");
      setup.expect_nothing_left();
    }
    {
      SCOPED_TRACE("past the file size limit");
      run_setup setup(mode, "#!/bin/sh\n");
      std::string big = mode.input;
      for (int i = 0; i < 20000; ++i) big += "\tmovl %eax,%ebx\n";
      setup.dir.write("x.s", big);
      // A clean environment but for the run's own PATH and TMPDIR, so the limit meets only the tool.
      std::vector<std::string> args{"-i"};
      for (const std::string& item : setup.environment()) args.push_back(item);
      for (const char* word : {"/bin/sh", "-c", "ulimit -f 64; exec \"$@\"", "sh", QUORVEX_EXE}) args.push_back(word);
      for (const std::string& arg : with_input(mode)) args.push_back(arg);
      tool_run run = run_program("/usr/bin/env", args, setup.dir.path());
      EXPECT_EQ(run.status, 255) << run.err;
      EXPECT_TRUE(run.err.ends_with(": File too large\n")) << run.err;
      setup.expect_nothing_left();
    }
  }
}

}  // namespace
}  // namespace quorvex::testing
