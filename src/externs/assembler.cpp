#include "externs/assembler.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "base/output_header.hpp"
#include "base/settings.hpp"

namespace quorvex {
namespace {

constexpr const char NASM_COMMAND[] = "nasm -s -fobj qvxtmpfl.asm > qvxtmpfl.lst";
constexpr const char TASM_COMMAND[] = "tasm /ml qvxtmpfl.asm > qvxtmpfl.lst";

// The shell's statuses for a command it found but could not run (126) and for
// one it did not find (127).
constexpr int SHELL_CANNOT_RUN = 126;
constexpr int SHELL_NOT_FOUND = 127;

bool shell_could_not_start(int wait_status) {
  if (wait_status == -1) return true;
  if (!WIFEXITED(wait_status)) return false;
  int status = WEXITSTATUS(wait_status);
  return status == SHELL_CANNOT_RUN || status == SHELL_NOT_FOUND;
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
  std::fprintf(msg_stream, "\ndo_externs will run:   %s\n", command);
  // The child writes to the same terminal or files; our buffered text goes first.
  std::fflush(stdout);
  std::fflush(msg_stream);
  int wait_status = std::system(command);
  if (!shell_could_not_start(wait_status)) return;
  std::fprintf(msg_stream, "WARNING: the assembler could not be started: %s\n", command);
}

}  // namespace quorvex
