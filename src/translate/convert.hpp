// The conversion pass: one call of convert_line per source line, straight from
// the input into the output, with the TASM frame around it.
#pragma once

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

// Converts the whole input. Throws fatal_error for a comment that never ends and
// for the fatal conditions of the instruction and operand paths.
void convert_file(source& in, sink& out);

// Converts one line; 0 when the end of the input has been reached, -1 otherwise.
int convert_line(source& in, sink& out);

}  // namespace quorvex
