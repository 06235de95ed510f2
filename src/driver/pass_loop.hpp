// The extern passes after the conversion: assemble, declare, repair, and again
// while the assembler's messages ask for it.
#pragma once

#include "driver/replacement_file.hpp"

namespace quorvex {

// The most passes a run makes, however often the assembler asks for another.
inline constexpr int MAX_EXTERN_PASSES = 64;

// output is empty; each pass writes it from its start, and between passes the
// work file becomes a copy of it. output_name names it in messages. Throws
// fatal_error or open_error when a pass fails.
void run_extern_passes(replacement_file& output, const char* output_name);

}  // namespace quorvex
