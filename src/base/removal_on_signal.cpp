#include "base/removal_on_signal.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>

namespace quorvex {
namespace {

// Every signal whose default action ends the process and that another
// process sends: the terminal's, kill's, the timers', the resource limits'.
// The faults a bug raises (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS) are left to their default action and to the sanitizers. The
// real-time signals join these at run time.
constexpr int HANDLED_SIGNALS[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2,   SIGALRM,
                                   SIGVTALRM, SIGPROF, SIGIO, SIGPWR,  SIGXCPU, SIGSTKFLT};

// Written past the limit or into a closed pipe, a write fails with an error
// the run reports, rather than ending the tool.
constexpr int IGNORED_SIGNALS[] = {SIGPIPE, SIGXFSZ};

// A run holds up to five such names at a time (the output, the object, the
// text, and a link with its directory).
std::atomic<const char*> names[8];
std::atomic<pid_t> running_child{0};
bool handlers_installed = false;
sigset_t inherited_ignored;

template <typename Visit>
void for_each_handled(Visit visit) {
  for (int signal_number : HANDLED_SIGNALS) visit(signal_number);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) visit(signal_number);
}

sigset_t handled_set() {
  sigset_t set;
  sigemptyset(&set);
  for_each_handled([&](int signal_number) { sigaddset(&set, signal_number); });
  return set;
}

extern "C" void remove_and_die(int signal_number) {
  // The child first: a NASM that still writes its object must not outlive the tool.
  if (pid_t child = running_child.load(); child > 0) {
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  for (auto& name : names) {
    if (const char* held = name.load()) unlink(held);
  }
  // A directory goes once the files in it have gone, whatever its slot.
  for (auto& name : names) {
    if (const char* held = name.load()) rmdir(held);
  }
  // Die of the signal itself, so the parent sees what ended the run.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal_number, &plain, nullptr);
  raise(signal_number);
}

void install_handlers() {
  handlers_installed = true;
  // Every signal the caller ignores, before any is changed.
  sigemptyset(&inherited_ignored);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
      sigaddset(&inherited_ignored, signal_number);
    }
  }
  sigset_t blocked_in_handler = handled_set();
  for_each_handled([&](int signal_number) {
    // A signal the caller ignores (nohup) stays ignored.
    if (sigismember(&inherited_ignored, signal_number) != 0) return;
    struct sigaction handler {};
    handler.sa_handler = remove_and_die;
    handler.sa_mask = blocked_in_handler;
    sigaction(signal_number, &handler, nullptr);
  });
}

}  // namespace

void take_over_signals() {
  if (!handlers_installed) install_handlers();
  for (int signal_number : IGNORED_SIGNALS) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(signal_number, &ignore, nullptr);
  }
}

int remove_on_signal(const char* name) {
  if (!handlers_installed) install_handlers();
  for (std::size_t slot = 0; slot < std::size(names); ++slot) {
    const char* empty = nullptr;
    if (names[slot].compare_exchange_strong(empty, name)) return static_cast<int>(slot);
  }
  return -1;
}

void drop_removal(int slot) {
  if (slot >= 0) names[slot].store(nullptr);
}

void end_on_signal(pid_t child) {
  if (!handlers_installed) install_handlers();
  running_child.store(child);
}

sigset_t ignored_at_start() {
  if (!handlers_installed) install_handlers();
  return inherited_ignored;
}

signals_held::signals_held() {
  sigset_t set = handled_set();
  sigprocmask(SIG_BLOCK, &set, &saved_);
}

signals_held::~signals_held() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace quorvex
