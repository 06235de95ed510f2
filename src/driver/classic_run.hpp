// The default mode's run: one conversion pass into the work file, then the
// assembler loop that adds the externs and repairs the short jumps.
#pragma once

#include <string>

namespace quorvex {

// Converts input_name into output_name; the exit status of a run that ends normally.
int run_classic(const char* input_name, const std::string& output_name);

}  // namespace quorvex
