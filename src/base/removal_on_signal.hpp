// Files that a SIGINT, SIGTERM or SIGHUP removes before the signal ends the
// run: the temporary files of a run that has not finished. The handler only
// calls unlink on names registered beforehand, which is safe in a handler.
#pragma once

#include <signal.h>

namespace quorvex {

// Registers name (which must stay valid until it is dropped) and installs the
// handlers the first time; the slot to drop it with, or -1 when every slot is
// taken (the file is then only removed by its owner).
int remove_on_signal(const char* name);

// The name in slot is no longer removed by a signal.
void drop_removal(int slot);

// Holds back the three signals while a scope runs, for a step that must not
// be cut in two (a rename and the drop of its name).
class signals_held {
 public:
  signals_held();
  ~signals_held();
  signals_held(const signals_held&) = delete;
  signals_held& operator=(const signals_held&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace quorvex
