/*
 * Runs one child program at a time, from its file actions through its start to its wait status. A
 * caller fills a child_files, passes its get() to start_child, then hands the pid to
 * wait_for_child. The two share one registration with the signal handler, which start_child sets
 * and wait_for_child clears.
 */
#include "base/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cerrno>

#include "base/fatal.hpp"
#include "base/removal_on_signal.hpp"

extern char** environ;

namespace quorvex {
namespace {

// Every signal the tool may have changed, back at its default in the child,
// but for those the tool's caller ignored.
sigset_t child_defaults() {
  sigset_t ignored = ignored_at_start();
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (signal_number == SIGKILL || signal_number == SIGSTOP) continue;
    if (sigismember(&ignored, signal_number) == 0) sigaddset(&defaults, signal_number);
  }
  return defaults;
}

class spawn_attributes {
 public:
  explicit spawn_attributes(const sigset_t& mask) {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults = child_defaults();
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setsigmask(&attributes_, &mask);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~spawn_attributes() { posix_spawnattr_destroy(&attributes_); }
  spawn_attributes(const spawn_attributes&) = delete;
  spawn_attributes& operator=(const spawn_attributes&) = delete;

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

}  // namespace

child_files::child_files(const char* program) : program_(program) { posix_spawn_file_actions_init(&actions_); }

child_files::~child_files() { posix_spawn_file_actions_destroy(&actions_); }

void child_files::check(int result) const {
  if (result != 0) throw_file_error("preparing the run of", program_, result);
}

child_files& child_files::copy(int fd, int target) {
  // The step is only recorded here; the child carries out its steps in the order they were added.
  // A dup2 copy has no close-on-exec flag, so target stays open in the program even when fd would
  // not.
  check(posix_spawn_file_actions_adddup2(&actions_, fd, target));
  return *this;
}

child_files& child_files::no_input() {
  check(posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0));
  return *this;
}

child_files& child_files::in_directory(const char* directory) {
  check(posix_spawn_file_actions_addchdir_np(&actions_, directory));
  return *this;
}

int start_child(pid_t& child, const char* program, char* const argv[], const posix_spawn_file_actions_t* files) {
  // No signal between the start and the registration: the handler must know every child it has to end.
  signals_held held;
  // The mask from before the hold: with the current one, the child would start with the handled
  // signals blocked.
  spawn_attributes attributes(held.saved());
  int spawned = posix_spawnp(&child, program, files, attributes.get(), argv, environ);
  if (spawned == 0) end_on_signal(child);
  return spawned;
}

int wait_for_child(pid_t child, const char* program) {
  // Waited for without reaping it, so that the handler never ends a process
  // that took the number of a reaped child.
  siginfo_t info {};
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0) {
    if (errno == EINTR) continue;
    int error_number = errno;
    end_on_signal(0);
    throw_file_error("waiting for", program, error_number);
  }
  signals_held held;
  // Cleared before the reaping, while signals are held: once waitpid returns, the number may
  // belong to another process.
  end_on_signal(0);
  int wait_status = 0;
  while (waitpid(child, &wait_status, 0) < 0) {
    if (errno != EINTR) throw_file_error("waiting for", program, errno);
  }
  // The raw status, to be read with WIFEXITED and its like: on Linux an exit code of 1 arrives as
  // 256.
  return wait_status;
}

// The handlers must be installed before this runs: ignored_at_start reports the dispositions found
// at their installation, and would otherwise count SIGINT and SIGQUIT as ignored by the caller, so
// that the child ignored them too.
keyboard_signals_to_child::keyboard_signals_to_child() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &saved_interrupt_);
  sigaction(SIGQUIT, &ignore, &saved_quit_);
}

keyboard_signals_to_child::~keyboard_signals_to_child() {
  sigaction(SIGINT, &saved_interrupt_, nullptr);
  sigaction(SIGQUIT, &saved_quit_, nullptr);
}

}  // namespace quorvex
