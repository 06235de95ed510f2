// The assembler run of one pass: the header block on top of the output, and the
// assembler started on the work file with its messages sent into the listing.
#pragma once

#include "base/output_header.hpp"
#include "lex/sink.hpp"

namespace quorvex {

// Writes the header block.
void write_header(sink& out);

// Empties the listing, prints the command on msg_stream, starts the assembler
// (found on PATH, no shell) with its standard output into the listing, and
// waits for it. The assembler's own status is not looked at; one that cannot
// be started earns a warning. While it runs, Ctrl-C and Ctrl-\ reach only the
// assembler (as from a shell's command), and any other signal that ends the
// tool ends the assembler first. An assembler that a signal ended (a crash, a
// Ctrl-C), or a work file that is not a regular file, throws fatal_error.
void run_assembler();

}  // namespace quorvex
