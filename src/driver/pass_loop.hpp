// The extern passes after the conversion: assemble, declare, repair, and again
// while the assembler's messages ask for it.
#pragma once

#include "driver/file_handle.hpp"

namespace quorvex {

// output is open for writing and empty; it may be closed and reopened between
// passes and is open when the call returns.
void run_extern_passes(file_handle& output, const char* output_name);

}  // namespace quorvex
