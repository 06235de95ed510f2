// The run's settings. The driver sets them from the command line; every other
// piece only reads them. Tests and fuzzers point the streams elsewhere.
#pragma once

#include <cstdio>

namespace quorvex {

// Trace threshold: debug_msg(level, ...) prints when debug_level >= level.
extern int debug_level;
// Status, warning, fatal and trace messages: standard error, or standard output after -r.
extern std::FILE* msg_stream;
// The usage text, "symbol too long" and "Too many arguments in line!" always go here
// (standard output), whatever -r says.
extern std::FILE* console_stream;
// 0: write NASM syntax, 1: write TASM syntax (-t).
extern int tasm_mode;

// Puts every setting back to its start value.
void reset_settings();

// Formats like printf and writes to msg_stream when debug_level is at least level.
void debug_msg(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace quorvex
