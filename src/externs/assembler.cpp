#include "externs/assembler.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/child_process.hpp"
#include "base/fatal.hpp"
#include "base/file_handle.hpp"
#include "base/output_header.hpp"
#include "base/settings.hpp"

namespace quorvex {
namespace {

// The assembler's command line as the messages show it, and the program and
// arguments it comes to; its standard output is the listing.
constexpr std::size_t MAX_ARGUMENTS = 4;

struct assembler_run {
  const char* command;
  const char* arguments[MAX_ARGUMENTS];  // the unused ones null
};

constexpr assembler_run NASM_RUN = {"nasm -s -fobj qvxtmpfl.asm > qvxtmpfl.lst", {"nasm", "-s", "-fobj", WORK_FILE}};
constexpr assembler_run TASM_RUN = {"tasm /ml qvxtmpfl.asm > qvxtmpfl.lst", {"tasm", "/ml", WORK_FILE, nullptr}};

const assembler_run& current_run() { return tasm_mode ? TASM_RUN : NASM_RUN; }

// The child's files: the listing, opened by the tool (never through a link,
// never a FIFO, emptied so that the scan never reads the listing of an
// earlier run), as its standard output.
class listing_output {
 public:
  listing_output()
      : listing_(open_work_file(LISTING_FILE, O_WRONLY | O_CREAT | O_TRUNC, "w")), files_("the assembler") {
    files_.copy(fileno(listing_.get()), STDOUT_FILENO);
  }

  const posix_spawn_file_actions_t* get() const { return files_.get(); }
  void close() { close_or_throw(listing_, LISTING_FILE); }
  // The assembler's own status says nothing of its listing, so a listing that
  // filled the disk would read as complete: the messages past the cut are lost.
  void check_room() const {
    struct statvfs disk {};
    if (fstatvfs(fileno(listing_.get()), &disk) == 0 && disk.f_bfree == 0) {
      throw fatal_error{255, std::string("FATAL: the disk holding ") + LISTING_FILE +
                                 " is full: the assembler's listing may be cut short\n",
                        0};
    }
  }

 private:
  file_handle listing_;
  child_files files_;
};

[[noreturn]] void throw_stopped(int signal_number, const char* command) {
  throw fatal_error{255,
                    std::string("FATAL: the assembler was stopped by signal ") + std::to_string(signal_number) + " (" +
                        strsignal(signal_number) + "): " + command + "\n",
                    0};
}

}  // namespace

void write_header(sink& out) {
  for (const char* line : HEADER_LINES) {
    out.write(line);
    out.put('\n');
  }
}

void run_assembler() {
  const assembler_run& run = current_run();
  listing_output listing;
  check_work_file(OBJECT_FILE);
  std::fprintf(msg_stream, "\ndo_externs will run:   %s\n", run.command);
  // The child writes to the same terminal or files; our buffered text goes first.
  std::fflush(stdout);
  std::fflush(msg_stream);
  char* argv[MAX_ARGUMENTS + 1] = {};
  std::size_t count = 0;
  for (const char* argument : run.arguments) {
    if (argument != nullptr) argv[count++] = const_cast<char*>(argument);
  }
  int wait_status = 0;
  {
    keyboard_signals_to_child keyboard;
    pid_t child = 0;
    if (start_child(child, argv[0], argv, listing.get()) != 0) {
      std::fprintf(msg_stream, "WARNING: the assembler could not be started: %s\n", run.command);
      listing.close();
      return;
    }
    wait_status = wait_for_child(child, argv[0]);
  }
  if (WIFSIGNALED(wait_status)) throw_stopped(WTERMSIG(wait_status), run.command);
  listing.check_room();
  listing.close();
  check_work_file(LISTING_FILE);
}

}  // namespace quorvex
