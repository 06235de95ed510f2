// What a signal that ends the run leaves behind: the temporary files of a run
// that has not finished are removed, and a child that runs (an assembler) is
// ended and waited for, before the signal ends the tool. The handler only
// calls unlink, rmdir, kill and waitpid on what was registered beforehand,
// which is safe in a handler.
#pragma once

#include <signal.h>
#include <sys/types.h>

namespace quorvex {

// Installs the handlers (once) and ignores SIGPIPE and SIGXFSZ, so that a
// write to a closed pipe or past the file size limit fails with EPIPE or
// EFBIG and takes the run's checked path to its FATAL.
void take_over_signals();

// Registers name (a file, or a directory its files leave empty; it must stay
// valid until it is dropped) and installs the
// handlers the first time; the slot to drop it with, or -1 when every slot is
// taken (the file is then only removed by its owner).
int remove_on_signal(const char* name);

// The name in slot is no longer removed by a signal.
void drop_removal(int slot);

// The running child that a signal ends first (0: none).
void end_on_signal(pid_t child);

// The signals whose disposition was SIG_IGN when the tool started: a child
// keeps those ignored, and gets every other one at its default.
sigset_t ignored_at_start();

// Holds back the handled signals while a scope runs, for a step that must
// not be cut in two (a rename and the drop of its name).
class signals_held {
 public:
  signals_held();
  ~signals_held();
  signals_held(const signals_held&) = delete;
  signals_held& operator=(const signals_held&) = delete;

  // The mask that was in force before.
  const sigset_t& saved() const { return saved_; }

 private:
  sigset_t saved_;
};

}  // namespace quorvex
