#include "externs/assembler.hpp"

#include <fcntl.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/output_header.hpp"
#include "base/settings.hpp"

namespace quorvex {
namespace {

constexpr const char NASM_COMMAND[] = "nasm -s -fobj qvxtmpfl.asm > qvxtmpfl.lst";
constexpr const char TASM_COMMAND[] = "tasm /ml qvxtmpfl.asm > qvxtmpfl.lst";

// The shell's statuses for a command it found but could not run (126) and for
// one it did not find (127); above 128 it reports a command that a signal ended.
constexpr int SHELL_CANNOT_RUN = 126;
constexpr int SHELL_NOT_FOUND = 127;
constexpr int SHELL_SIGNAL_BASE = 128;

bool shell_could_not_start(int wait_status) {
  if (wait_status == -1) return true;
  if (!WIFEXITED(wait_status)) return false;
  int status = WEXITSTATUS(wait_status);
  return status == SHELL_CANNOT_RUN || status == SHELL_NOT_FOUND;
}

// The signal that ended the shell or the command it ran, or 0. system() holds
// SIGINT and SIGQUIT back from the tool while it waits, so a Ctrl-C shows only here.
int ending_signal(int wait_status) {
  if (wait_status == -1) return 0;
  if (WIFSIGNALED(wait_status)) return WTERMSIG(wait_status);
  int status = WEXITSTATUS(wait_status);
  return status > SHELL_SIGNAL_BASE && status < SHELL_SIGNAL_BASE + NSIG ? status - SHELL_SIGNAL_BASE : 0;
}

// The tool makes the listing empty itself, so that the scan never reads the
// listing of an earlier run when the command writes none.
void empty_listing() {
  file_handle listing(open_work_file(LISTING_FILE, O_WRONLY | O_CREAT | O_TRUNC, "w"));
  close_or_throw(listing, LISTING_FILE);
}

}  // namespace

void write_header(sink& out) {
  for (const char* line : HEADER_LINES) {
    out.write(line);
    out.put('\n');
  }
}

const char* assembler_command() { return tasm_mode ? TASM_COMMAND : NASM_COMMAND; }

void run_assembler(const char* command) {
  empty_listing();
  check_work_file(OBJECT_FILE);
  std::fprintf(msg_stream, "\ndo_externs will run:   %s\n", command);
  // The child writes to the same terminal or files; our buffered text goes first.
  std::fflush(stdout);
  std::fflush(msg_stream);
  int wait_status = std::system(command);
  if (int signal_number = ending_signal(wait_status)) {
    throw fatal_error{255,
                      std::string("FATAL: the assembler was stopped by signal ") + std::to_string(signal_number) +
                          " (" + strsignal(signal_number) + "): " + command + "\n",
                      0};
  }
  check_work_file(LISTING_FILE);
  if (!shell_could_not_start(wait_status)) return;
  std::fprintf(msg_stream, "WARNING: the assembler could not be started: %s\n", command);
}

}  // namespace quorvex
