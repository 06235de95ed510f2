// One assemble-and-rewrite pass: the header, the assembler run, the extern
// declarations the listing asks for, and the body with its jumps repaired.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "lex/sink.hpp"
#include "lex/source.hpp"

namespace quorvex {

inline constexpr int EXTERN_START_CAPACITY = 2000;
inline constexpr int EXTERN_CAPACITY_STEP = 1000;
// extern_capacity after a failed enlargement: no name is recorded any more.
inline constexpr int EXTERN_LIST_EXHAUSTED = -1;

// The names declared so far in the current scan (empty between scans).
extern std::vector<std::string> extern_names;
extern int extern_count;
// Room in the list; kept from one pass to the next.
extern int extern_capacity;
// Completed passes in the run.
extern int pass_count;

// Puts the pass count and the list back to their start for the run.
void reset_externs();

// 1 when name equals one of the names declared in this scan, else 0; a hash
// lookup, so a listing of many names takes time in step with its length.
int is_declared_extern(const char* name);

struct listing_summary {
  int another_pass = 0;  // the word "Too" was seen
  int short_jump = 0;    // the words "short" "jump" were seen in a row
  int declared = 0;      // declaration lines written
};

// Reads the listing word by word and writes one declaration line per newly
// reported undefined symbol. The listing is left at its end.
listing_summary scan_listing(source& listing, sink& out);

struct pass_report {
  int another_pass = 0;
  int declared = 0;  // declaration lines written in the pass
  int repaired = 0;  // jumps that got " near " in the pass
};

// One pass over the closed, complete work file; writes the whole output, and
// flushes it. Returns 1 when the assembler asks for another pass, else 0.
// report, when given, receives what the pass did; output_name names the
// output in the message of a failed write. A failed read or write, a work file
// that is not a regular file, or an assembler ended by a signal throws.
int do_externs(std::FILE* output, pass_report* report = nullptr, const char* output_name = "the output");

}  // namespace quorvex
