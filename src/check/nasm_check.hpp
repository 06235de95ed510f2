// The one assembler run of the modern modes: NASM on a finished output file,
// its messages passed on as warnings. It knows assemblers and files, nothing
// of the syntax the file was converted from.
#pragma once

#include <string>
#include <string_view>

namespace quorvex::check {

enum class nasm_verdict {
  accepted,     // NASM assembled the file (warnings, if any, are printed)
  rejected,     // NASM ended with a failure status
  not_started,  // no NASM to run (a warning says why)
};

struct nasm_request {
  std::string_view format;     // NASM's -f argument: "elf32", "win32"
  std::string assembly_file;   // the file NASM reads
  std::string_view unplaced;   // the file that messages naming no file and line are put on
};

// Runs "nasm -f FORMAT -o OBJECT FILE" once, found on PATH and started without
// a shell. The object and NASM's messages go to files of unique names in the
// temporary directory, removed afterwards (and by SIGINT, SIGTERM, SIGHUP), so
// runs side by side never wait on each other. Each message becomes a line
// "FILE:LINE: WARNING: nasm: TEXT" on msg_stream, FILE:LINE as NASM gives it
// (a %line directive names the input), or "UNPLACED: WARNING: nasm: TEXT" for
// a message that names no place. Throws fatal_error (255) when NASM is ended
// by a signal or its messages cannot be read.
nasm_verdict run_nasm(const nasm_request& request);

// The warning line for one line of NASM's messages (no line end in message).
std::string nasm_warning(std::string_view message, std::string_view unplaced);

}  // namespace quorvex::check
