// Directive lines: data, symbols, alignment, sections, and comments for the rest.
#pragma once

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

// word is the directive word (writable, TOKEN_SIZE), delimiter the character that ended it.
// Returns 0 when the end of input has been reached, -1 otherwise.
int translate_directive(source& in, sink& out, char* word, int delimiter);

}  // namespace quorvex
