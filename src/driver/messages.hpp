// The fixed texts the driver prints.
#pragma once

namespace quorvex {

inline constexpr const char BANNER[] =
    "\n"
    "Quorvex v0.2.0\n"
    "Written by the Quorvex developers\n"
    "Free software: use, change and share it under the terms in the file 'notes.'\n"
    "Home page: the Quorvex developers' source tree, where the file 'notes.' lives\n"
    "Read the file 'notes.'\n"
    "\n";

// Writes the usage text on console_stream, whatever -r says.
void usage();

}  // namespace quorvex
