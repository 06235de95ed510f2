// The extern passes after the conversion: assemble, declare, repair, and again
// while the assembler's messages ask for it.
#pragma once

#include "base/file_handle.hpp"

namespace quorvex {

// The most passes a run makes, however often the assembler asks for another.
inline constexpr int MAX_EXTERN_PASSES = 64;

// output is open for writing and empty; it may be closed and reopened between
// passes and is open when the call returns. Throws open_error when the output
// or the work file cannot be opened again.
void run_extern_passes(file_handle& output, const char* output_name);

}  // namespace quorvex
