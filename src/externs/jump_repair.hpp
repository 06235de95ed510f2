// The body of the output: the work file copied line by line, with " near "
// after the mnemonic of each conditional jump that the assembler reported as a
// short jump out of range.
#pragma once

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

inline constexpr long NO_REPORT = -1;

// The line number of the next line of the listing that holds "short jump": the
// number after that line's first ':'. A number below 1 names no line and reads
// as 0. NO_REPORT when the listing has no such line left.
long next_short_jump_line(source& listing);

// Copies the work file into out, whole lines of any length. drop_header skips
// the previous pass's header block; reports, when given, is the listing set
// back to its start. Returns the number of jumps rewritten.
int copy_with_repair(source& work, sink& out, bool drop_header, source* reports);

}  // namespace quorvex
