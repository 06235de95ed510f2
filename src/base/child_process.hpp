// A program the tool runs and waits for (an assembler): started without a
// shell, found on PATH, and ended with the tool when a signal ends the tool.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

namespace quorvex {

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
