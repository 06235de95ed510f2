#include "driver/pass_loop.hpp"

namespace quorvex {

// Placeholder until the assembler run lands: the output stays as it is.
void run_extern_passes(file_handle&, const char*) {}

}  // namespace quorvex
