// Conditions that end the run. They are thrown where they are found and caught
// only by the entry point (or a test, or a fuzzer), which prints them and exits.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace quorvex {

struct fatal_error {
  int status;              // the process exit status
  std::string message;     // printed on msg_stream as it stands (but see print_fatal), no line end added
  int trace_level;         // 0: no trace; N: trace is printed first, through debug_msg(N, ...)
  std::string trace = {};  // what the trace of the pass says about its end
};

// The longest message printed whole; the rest of a longer one is cut, and marked so.
inline constexpr std::size_t FATAL_MESSAGE_LIMIT = 4096;

// Prints the trace where it belongs, then the message: a NUL or another
// control character (a quoted statement may hold any) is written as an
// escape such as \0 or \x1b, never raw, the tab and a final line end
// excepted; the message is cut at FATAL_MESSAGE_LIMIT characters.
void print_fatal(const fatal_error& fatal);

// A file that could not be opened: the run ends with status -1 (255).
struct open_error {
  std::string name;  // owned: the run's names are gone by the time main prints it
  int error_number;  // errno of the failed open
};

// "FATAL: Error on opening NAME; " on msg_stream, the system's report for
// "fopen" on standard error.
void print_open_error(const open_error& failure);

// Opens a file like fopen and throws open_error when it cannot be opened
// (a directory counts as a file that cannot be opened for reading).
std::FILE* open_or_throw(const char* name, const char* mode);

// A read, write, flush or close of a file that failed: "FATAL: Error on ACTION NAME: REASON\n"
// on msg_stream, status 255. action is a verb such as "writing"; error_number is the errno.
[[noreturn]] void throw_file_error(const char* action, const char* name, int error_number);

// Flushes standard output and throws fatal_error (255) when a write to it
// failed (a closed pipe, a full disk), with msg_stream moved to standard
// error so that the message is not lost the same way.
void check_standard_output();

}  // namespace quorvex
