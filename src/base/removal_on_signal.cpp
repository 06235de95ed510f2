#include "base/removal_on_signal.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <iterator>

namespace quorvex {
namespace {

constexpr int HANDLED_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// A run holds one or two such files at a time.
std::atomic<const char*> names[4];
bool handlers_installed = false;

extern "C" void remove_and_die(int signal_number) {
  for (auto& name : names) {
    if (const char* held = name.load()) unlink(held);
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
  for (int signal_number : HANDLED_SIGNALS) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    // A signal the caller ignores (nohup) stays ignored.
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = remove_and_die;
    sigemptyset(&handler.sa_mask);
    for (int other : HANDLED_SIGNALS) sigaddset(&handler.sa_mask, other);
    sigaction(signal_number, &handler, nullptr);
  }
}

sigset_t handled_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : HANDLED_SIGNALS) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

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

signals_held::signals_held() {
  sigset_t set = handled_set();
  sigprocmask(SIG_BLOCK, &set, &saved_);
}

signals_held::~signals_held() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace quorvex
