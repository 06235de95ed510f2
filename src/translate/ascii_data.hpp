// ".ascii": the rest of the line as a "db " line, the escapes turned into bytes.
#pragma once

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

// Copies the rest of the line one character at a time, up to and including its
// line end or up to the end of input. Returns -1.
int translate_ascii(source& in, sink& out);

}  // namespace quorvex
