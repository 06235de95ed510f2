// The fixed texts the driver prints.
#pragma once

namespace quorvex {

// The name and version, as --version prints it and the banner starts.
#define QUORVEX_VERSION_LINE "Quorvex v0.2.0"

inline constexpr const char VERSION_LINE[] = QUORVEX_VERSION_LINE "\n";

inline constexpr const char BANNER[] =
    "\n" QUORVEX_VERSION_LINE
    "\n"
    "Written by the Quorvex developers\n"
    "Free software: use, change and share it under the terms in the file 'notes.'\n"
    "Home page: the Quorvex developers' source tree, where the file 'notes.' lives\n"
    "Read the file 'notes.'\n"
    "\n";

// Writes the usage text on console_stream, whatever -r says.
void usage();

// Writes the version line on console_stream.
void print_version();

}  // namespace quorvex
