// A program the tool runs and waits for (an assembler): started without a
// shell, found on PATH, and ended with the tool when a signal ends the tool.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

namespace quorvex {

// The files a child starts with: each call makes the child's descriptor
// target a copy of one of the tool's, or opens /dev/null for reading on it.
// A step that fails throws fatal_error naming program.
class child_files {
 public:
  explicit child_files(const char* program);
  ~child_files();
  child_files(const child_files&) = delete;
  child_files& operator=(const child_files&) = delete;

  child_files& copy(int fd, int target);
  child_files& no_input();
  // The child starts in directory.
  child_files& in_directory(const char* directory);
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  void check(int result) const;

  const char* program_;
  posix_spawn_file_actions_t actions_;
};

// Starts program with argv and the file actions, its signal mask and
// dispositions as the tool's caller gave them, and registers it to be ended
// by the signal handler. 0, or the error of posix_spawnp (ENOENT: not on PATH).
int start_child(pid_t& child, const char* program, char* const argv[], const posix_spawn_file_actions_t* files);

// Waits for the child that start_child started and drops its registration;
// its wait status. A wait that fails throws fatal_error naming the program.
int wait_for_child(pid_t child, const char* program);

// While it lives, Ctrl-C and Ctrl-\ end only the child, which the terminal
// sends them to as well: the tool waits and reports the child's end.
class keyboard_signals_to_child {
 public:
  keyboard_signals_to_child();
  ~keyboard_signals_to_child();
  keyboard_signals_to_child(const keyboard_signals_to_child&) = delete;
  keyboard_signals_to_child& operator=(const keyboard_signals_to_child&) = delete;

 private:
  struct sigaction saved_interrupt_ {};
  struct sigaction saved_quit_ {};
};

}  // namespace quorvex
