// The assembler run of one pass: the header block on top of the output, and the
// assembler started on the work file with its messages sent into the listing.
#pragma once

#include "base/output_header.hpp"
#include "lex/sink.hpp"

namespace quorvex {

// Writes the header block.
void write_header(sink& out);

// The command line for the dialect in tasm_mode; fixed text, nothing of the
// user's goes into it.
const char* assembler_command();

// Makes the listing empty, prints the command on msg_stream, runs it through
// the command interpreter and waits for it. The assembler's own status is not
// looked at; a command the interpreter could not start earns a warning. A
// command that a signal ended (a crash, a Ctrl-C), or a work file that is not
// a regular file, throws fatal_error.
void run_assembler(const char* command);

}  // namespace quorvex
