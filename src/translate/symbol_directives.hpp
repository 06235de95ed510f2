// ".comm", ".lcomm", ".globl" and ".align": storage, symbols and alignment.
#pragma once

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

// Each reads its operands from the rest of the line and returns -1. word is the
// directive word; the operand reading may shorten it.

// ".comm" or ".lcomm": the symbol as a label over its size in bytes; ".comm" also
// declares it global. A third operand and what follows it are dropped.
int translate_common_block(source& in, sink& out, char* word);

// ".globl": one declaration line per listed symbol.
int translate_global_symbols(source& in, sink& out, char* word);

// ".align n": "align" with 2 to the n; a fill value and what follows it are dropped.
int translate_alignment(source& in, sink& out, char* word);

}  // namespace quorvex
