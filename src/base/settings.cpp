/*
 * Holds the global settings with their start values, and the unconditional writer that debug_msg
 * calls once its level test has passed.
 */
#include "base/settings.hpp"

#include <cstdarg>

namespace quorvex {

int debug_level = 0;
std::FILE* msg_stream = stderr;
std::FILE* console_stream = stdout;
int tasm_mode = 0;

void reset_settings() {
  debug_level = 0;
  msg_stream = stderr;
  console_stream = stdout;
  tasm_mode = 0;
}

void write_debug_msg(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(msg_stream, format, args);
  va_end(args);
}

}  // namespace quorvex
